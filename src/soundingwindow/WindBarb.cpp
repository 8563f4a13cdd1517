// SPDX-License-Identifier: MIT
#include "soundingwindow/WindBarb.h"

#include <QPainter>
#include <QPolygonF>
#include <cmath>
#include <numbers>

namespace nimbrel::soundingwindow {

void drawWindBarb(QPainter& painter, QPointF station, double direction, double knots,
                  double length) {
    if (knots < 2.5) {
        painter.drawEllipse(station, length / 6, length / 6);
        return;
    }
    const double angle = direction * std::numbers::pi / 180;
    // Up the screen is north: the staff towards the wind's source, the barbs at right angles.
    const QPointF along(std::sin(angle), -std::cos(angle));
    const QPointF across(std::cos(angle), std::sin(angle));
    const QPointF tip = station + along * length;
    painter.drawLine(station, tip);
    const double spacing = length / 6, barb = length * 0.4;
    int fives = static_cast<int>(std::lround(knots / 5));
    QPointF at = tip;
    for (; fives >= 10; fives -= 10, at -= along * spacing * 1.5)
        painter.drawPolygon(QPolygonF{at, at + across * barb, at - along * spacing * 1.2});
    for (; fives >= 2; fives -= 2, at -= along * spacing)
        painter.drawLine(at, at + across * barb + along * spacing * 0.5);
    if (fives == 1) {
        if (at == tip) // a lone half barb stands back from the tip, to tell it from a full one
            at -= along * spacing;
        painter.drawLine(at, at + across * barb * 0.5 + along * spacing * 0.25);
    }
}

} // namespace nimbrel::soundingwindow
