// SPDX-License-Identifier: MIT
#pragma once

#include "numbers/UnitFactors.h"

namespace nimbrel::sounding {

// Converts speeds from metres per second to knots, a knot being one nautical mile (1852 m) an
// hour.
inline constexpr double metresPerSecondPerKnot =
    numbers::metresPerNauticalMile / numbers::secondsPerHour;

constexpr double knotsFromMetresPerSecond(double speed) {
    return speed / metresPerSecondPerKnot;
}

} // namespace nimbrel::sounding
