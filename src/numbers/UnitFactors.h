// SPDX-License-Identifier: MIT
#pragma once

namespace nimbrel::numbers {

// Units by their definitions, each named once.
inline constexpr double metresPerKilometre = 1000;
inline constexpr double metresPerNauticalMile = 1852; // a knot is a nautical mile an hour
inline constexpr double metresPerStatuteMile = 1609.344;
inline constexpr double centimetresPerInch = 2.54;
inline constexpr double millimetresPerInch = 25.4;
inline constexpr double secondsPerHour = 3600;
inline constexpr double pascalsPerHectopascal = 100; // a hectopascal is a millibar
inline constexpr double hectopascalsPerPascal = 0.01;
// An inch of mercury at 0 °C under standard gravity, as altimeters are set.
inline constexpr double hectopascalsPerInchOfMercury = 33.8638866667;

} // namespace nimbrel::numbers
