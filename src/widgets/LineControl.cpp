// SPDX-License-Identifier: MIT
#include "widgets/LineControl.h"

#include "geometry/Twips.h"
#include "widgets/AccessibleRoles.h"
#include "widgets/PaletteShades.h"

#include <QPainter>

namespace nimbrel::widgets {

LineControl::LineControl(const QString& name, Shade shade, int x1, int x2, int y, QWidget* parent)
    : QWidget(parent), m_shade(shade), m_x1(x1), m_x2(x2), m_y(y) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    installAccessibleRoles();
    setX2(x2);
}

// The row is rounded, not cut: lines a few twips apart, as the two of an etched rule are, then
// fall on rows of their own instead of one covering the other.
void LineControl::setX2(int twips) {
    m_x2 = twips;
    setGeometry(geometry::twipsToPixels(m_x1), geometry::twipsToPixels(m_y),
                std::max(0, geometry::twipsToPixels(m_x2 - m_x1)), 1);
}

QColor LineControl::colour() const {
    if (isDarkPalette(palette()))
        return palette().color(m_shade == Shadow ? QPalette::Dark : QPalette::Light);
    return m_shade == Shadow ? QColor(0x80, 0x80, 0x80) : QColor(Qt::white);
}

void LineControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), colour());
}

} // namespace nimbrel::widgets
