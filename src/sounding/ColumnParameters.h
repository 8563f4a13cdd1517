// SPDX-License-Identifier: MIT
#pragma once

#include "sounding/Profile.h"

#include <optional>
#include <vector>

namespace nimbrel::sounding {

// The lapse rate (°C/km) of the virtual temperature between two pressures, as SPC's display
// takes it: (Tv(bottom) − Tv(top)) / (z(top) − z(bottom)).
std::optional<double> virtualLapseRate(const Profile& profile, double bottomPressure,
                                       double topPressure);

// The wet-bulb temperature (K) of air at `pressure`, by Normand's rule: lifted dry-adiabatically
// to its condensation level and brought back down the pseudo-adiabat through it.
double wetBulbTemperatureNormand(double pressure, double kelvin, double dewpointKelvin);

// The height (m above the ground) where the temperature, or the wet-bulb temperature, first
// crosses 0 °C from the ground up; nothing where it never does.
std::optional<double> freezingLevel(const Profile& profile);
std::optional<double> wetBulbZeroHeight(const Profile& profile);

// Precipitable water (mm), (1/g) ∫ r dp with r the mixing ratio, as the public upper-air pages
// and SPC integrate it, over the levels with a dewpoint from the ground up to `topPressure`.
std::optional<double> precipitableWaterMixingRatio(const std::vector<SoundingLevel>& levels,
                                                   double topPressure = 0);

} // namespace nimbrel::sounding
