// SPDX-License-Identifier: MIT
#include "platform/LineControl.h"

#include "platform/Twips.h"

#include <QPainter>

namespace nimbrel {

LineControl::LineControl(const QString& name, QColor colour, int x1, int x2, int y, QWidget* parent)
    : QWidget(parent), m_colour(colour), m_x1(x1), m_x2(x2), m_y(y) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setX2(x2);
}

void LineControl::setX2(int twips) {
    m_x2 = twips;
    // A twip is a fraction of a pixel: the line's row is the pixel row its y falls in.
    const int row = static_cast<int>(m_y / twipsPerPixel);
    setGeometry(twipsToPixels(m_x1), row, std::max(0, twipsToPixels(m_x2 - m_x1)), 1);
}

void LineControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), m_colour);
}

} // namespace nimbrel
