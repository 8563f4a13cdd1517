// SPDX-License-Identifier: MIT
#pragma once

namespace nimbrel::calculators {

// The pages' own rounded factors, with the figures the pages were given: not the units' exact
// definitions (numbers/UnitFactors.h), and their last digits show in the results.
inline constexpr double inchesOfMercuryPerMillibar = 0.02953;
inline constexpr double inchesPerCentimetre = 0.394;
inline constexpr double inchesPerMillimetre = 0.0394;
inline constexpr double mphPerKnot = 1.15;
inline constexpr double kmhPerMph = 1.61;
inline constexpr double mphPerKmh = 0.6214;
inline constexpr double metresPerSecondPerMph = 0.44704;
inline constexpr double metresPerSecondPerKnot = 0.514791;
inline constexpr double mphPerMetrePerSecond = 2.23694;

} // namespace nimbrel::calculators
