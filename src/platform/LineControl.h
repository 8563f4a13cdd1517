// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QWidget>

namespace nimbrel {

// A horizontal line from (x1, y) to (x2, y), in twips, one pixel thick.
class LineControl : public QWidget {
    Q_OBJECT

public:
    LineControl(const QString& name, QColor colour, int x1, int x2, int y, QWidget* parent);

    int x2() const { return m_x2; }
    void setX2(int twips);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour;
    int m_x1;
    int m_x2;
    int m_y;
};

} // namespace nimbrel
