// SPDX-License-Identifier: MIT
#pragma once

#include "sounding/EffectiveInflowLayer.h"
#include "sounding/WindProfile.h"

#include <optional>

namespace nimbrel::sounding {

enum class StormMotionMethod { Bunkers2014, Bunkers2000 };

// The motions of right- and left-moving supercells, 7.5 m/s either side of a mean wind,
// across the shear of the layer it is taken over. The right mover is the one right of the shear
// in both hemispheres.
struct StormMotion {
    WindVector right;
    WindVector left;
    StormMotionMethod method;
};

// Bunkers et al. (2014): the pressure-weighted mean wind and the bulk shear from the base of
// the effective inflow layer to 65 % of the most unstable parcel's equilibrium level height
// above it; where there is no such layer, no such level or the layer's top is below 3 km,
// Bunkers et al. (2000): the 0–6 km pressure-weighted mean wind, and the shear from the mean
// wind of the lowest 0.5 km to that of 5.5–6 km.
std::optional<StormMotion> bunkersStormMotion(const WindProfile& winds,
                                              const std::optional<EffectiveInflowLayer>& layer,
                                              std::optional<double> mostUnstableElHeight);

} // namespace nimbrel::sounding
