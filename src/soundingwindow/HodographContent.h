// SPDX-License-Identifier: MIT
#pragma once

#include "sounding/SevereParameters.h"
#include "sounding/Sounding.h"
#include "sounding/WindProfile.h"

#include <array>
#include <optional>
#include <vector>

namespace nimbrel::soundingwindow {

// The layers the hodograph tells apart by colour, each this deep, from the ground up.
inline constexpr double hodographBandDepth = 3000; // m
inline constexpr int hodographBands = 4;

// One reported wind with its height above the ground.
struct HodographPoint {
    double height; // m
    sounding::WindVector wind;
};

// What a hodograph shows: the winds from the ground to the top of its last band, rising, and
// the motions the severe-weather analysis found.
struct HodographContent {
    std::vector<HodographPoint> trace;
    std::optional<sounding::Wind> stormRight;
    std::optional<sounding::Wind> stormLeft;
    std::optional<sounding::Wind> meanWind; // 0–6 km

    bool empty() const { return trace.size() < 2; }
};

// The winds of `sounding` at the heights its analysis takes them (a level whose height does not
// rise above the one below is left out, as the analysis leaves it out) and the motions in
// `severe`.
HodographContent hodographContent(const sounding::Sounding& sounding,
                                  const sounding::SevereParameters& severe);

// The trace in one line per band, cut where it crosses a band's bounds at a wind interpolated
// in height, so that neighbouring bands meet. A band the trace does not reach has no points.
std::array<std::vector<sounding::WindVector>, hodographBands>
traceByBand(const std::vector<HodographPoint>& trace);

} // namespace nimbrel::soundingwindow
