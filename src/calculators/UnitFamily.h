// SPDX-License-Identifier: MIT
#pragma once

namespace nimbrel::calculators {

// The two unit options of the Wind Chill, Heat Index, Humidity and Moisture pages: the Fahrenheit
// family (°F, MPH, inches of mercury) or the Celsius family (°C, km/h, millibars).
enum class UnitFamily { Fahrenheit, Celsius };

} // namespace nimbrel::calculators
