// SPDX-License-Identifier: MIT
#pragma once

#include "soundingwindow/HodographContent.h"

#include <QWidget>

namespace nimbrel::soundingwindow {

// The hodograph of a sounding, drawn to the widget's size and kept square by its layout's
// choice.
class Hodograph : public QWidget {
    Q_OBJECT

public:
    explicit Hodograph(QWidget* parent = nullptr);

    void setContent(HodographContent content);
    const HodographContent& content() const { return m_content; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    HodographContent m_content;
};

} // namespace nimbrel::soundingwindow
