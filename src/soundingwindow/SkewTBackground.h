// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

class QPainter;
class QPalette;

namespace nimbrel::soundingwindow {

class SkewTGeometry;

// The diagram's lines behind a sounding: isobars, isotherms leaning 45° (0 °C bolder), dry
// adiabats labelled with their potential temperature (K), moist adiabats with their wet-bulb
// potential temperature (°C) and lines of equal mixing ratio with their grams per kilogram, each
// label where its line leaves the plot at the top. Mid tones that show on white and on black.
void drawSkewTBackground(QPainter& painter, const SkewTGeometry& geometry, const QPalette& palette);

} // namespace nimbrel::soundingwindow
