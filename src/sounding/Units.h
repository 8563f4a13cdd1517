// SPDX-License-Identifier: MIT
#pragma once

namespace nimbrel::sounding {

// One knot is 1852 m an hour.
inline constexpr double metresPerSecondPerKnot = 1852.0 / 3600.0;

constexpr double knotsFromMetresPerSecond(double speed) {
    return speed / metresPerSecondPerKnot;
}

} // namespace nimbrel::sounding
