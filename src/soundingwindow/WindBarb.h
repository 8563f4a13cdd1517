// SPDX-License-Identifier: MIT
#pragma once

#include <QPointF>

class QPainter;

namespace nimbrel::soundingwindow {

// Draws a wind barb at `station`: its staff points to where the wind blows from (`direction`,
// degrees), with a pennant for each 50 knots, a full barb for each 10 and a half barb for 5
// more, on the left of the staff looking downwind, as the northern hemisphere draws them; a calm
// (under 2.5 knots) is a circle. `length` is the staff's in the painter's units.
void drawWindBarb(QPainter& painter, QPointF station, double direction, double knots,
                  double length);

} // namespace nimbrel::soundingwindow
