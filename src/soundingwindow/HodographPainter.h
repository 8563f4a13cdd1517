// SPDX-License-Identifier: MIT
#pragma once

#include "soundingwindow/HodographContent.h"

#include <QRectF>

class QPainter;
class QPalette;

namespace nimbrel::soundingwindow {

// Draws a hodograph into `area`: rings of equal speed with their knots, the wind trace in one
// colour per height band, its bounds marked with their heights, and the right- and left-moving
// storms and the 0–6 km mean wind as marks of their own shapes with their names; a legend says
// what each colour and mark is, so that no colour alone tells it. Colours come from `palette`.
void paintHodograph(QPainter& painter, const QRectF& area, const HodographContent& content,
                    const QPalette& palette);

} // namespace nimbrel::soundingwindow
