// SPDX-License-Identifier: MIT
#pragma once

#include "observations/ReportValues.h"

#include <optional>

namespace nimbrel::observations {

// What follows from an observation. The temperature and dewpoint to the tenth of the remarks are
// used where given, the body's whole degrees otherwise.
DerivedValues deriveValues(const Report& report);

// The temperature and dewpoint the derived values use, and whether they are the remarks' tenths.
struct AirTemperatures {
    std::optional<double> temperatureC;
    std::optional<double> dewpointC;
    bool precise = false;
};
AirTemperatures airTemperatures(const Report& report);

// Wind chill by the 2001 NWS formula, in °F from °F and mph; only at 50 °F or less and a wind of
// 3 mph or more.
std::optional<double> windChill2001(double fahrenheit, double mph);

// Heat index by the NWS algorithm in °F: Steadman's simple formula, and where its mean with the
// temperature reaches 80 °F the Rothfusz regression with the dry and humid adjustments; only from
// 80 °F.
std::optional<double> heatIndexNws(double fahrenheit, double humidityPct);

// The ceiling in feet: the lowest broken or overcast layer or vertical visibility, none (an empty
// inner optional) for a sky without one. Unknown (an empty outer optional) where the sky is not
// reported or a layer that could be the ceiling has no height or no amount.
std::optional<std::optional<int>> ceiling(const Conditions& conditions);

// The FAA's category from the ceiling (lowest broken or overcast layer, or vertical visibility)
// and the visibility; none where what is unknown could still change it.
std::optional<FlightCategory> flightCategory(const Conditions& conditions);

} // namespace nimbrel::observations
