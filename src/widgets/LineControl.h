// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

namespace nimbrel::widgets {

// A horizontal line from (x1, y) to (x2, y), in twips, one pixel thick. Two of them, a shadow line
// with a highlight line just below, draw an etched rule: grey and white as designed on a light
// palette, the palette's own dark and light shades on a dark one.
class LineControl : public QWidget {
    Q_OBJECT

public:
    enum Shade { Shadow, Highlight };

    LineControl(const QString& name, Shade shade, int x1, int x2, int y, QWidget* parent);

    int x2() const { return m_x2; }
    void setX2(int twips);
    QColor colour() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shade m_shade;
    int m_x1;
    int m_x2;
    int m_y;
};

} // namespace nimbrel::widgets
