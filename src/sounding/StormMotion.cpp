// SPDX-License-Identifier: MIT
#include "sounding/StormMotion.h"

#include "sounding/Units.h"

#include <cmath>

namespace nimbrel::sounding {
namespace {

// Estimates the two supercell motions by shifting a mean wind at right angles to a shear vector.
// The effective inflow layer is tried first, and the fixed layers serve whenever that gives no
// motion. Both ways end in deviated, which yields nothing if a wind is missing or the shear is
// zero and so has no direction.
constexpr double deviation = 7.5 / metresPerSecondPerKnot; // 7.5 m/s in knots
constexpr double elFraction = 0.65;
constexpr double lowestTop = 3000; // m

std::optional<StormMotion> deviated(const std::optional<WindVector>& mean,
                                    const std::optional<WindVector>& shear,
                                    StormMotionMethod method) {
    if (!mean || !shear)
        return std::nullopt;
    const double magnitude = std::hypot(shear->u, shear->v);
    if (magnitude == 0)
        return std::nullopt;
    // The shear's unit vector turned 90° clockwise: shear of u = 20, v = 0 gives du = 0 and dv =
    // -deviation, so the right mover goes south of the mean.
    const double du = deviation * shear->v / magnitude, dv = -deviation * shear->u / magnitude;
    return StormMotion{{mean->u + du, mean->v + dv}, {mean->u - du, mean->v - dv}, method};
}

std::optional<StormMotion> bunkers2000(const WindProfile& winds) {
    const std::optional<WindVector> low = winds.meanWind(0, 500, true);
    const std::optional<WindVector> high = winds.meanWind(5500, 6000, true);
    std::optional<WindVector> shear;
    if (low && high)
        shear = WindVector{high->u - low->u, high->v - low->v};
    return deviated(winds.meanWind(0, 6000, true), shear, StormMotionMethod::Bunkers2000);
}

} // namespace

std::optional<StormMotion> bunkersStormMotion(const WindProfile& winds,
                                              const std::optional<EffectiveInflowLayer>& layer,
                                              std::optional<double> mostUnstableElHeight) {
    if (layer && mostUnstableElHeight) {
        // A base at 500 m and an equilibrium level at 12000 m give 500 + 0.65 × 11500 = 7975 m.
        const double top = layer->bottom + elFraction * (*mostUnstableElHeight - layer->bottom);
        if (top >= lowestTop)
            if (const std::optional<StormMotion> motion =
                    deviated(winds.meanWind(layer->bottom, top, true),
                             winds.bulkShear(layer->bottom, top), StormMotionMethod::Bunkers2014))
                return motion;
    }
    return bunkers2000(winds);
}

} // namespace nimbrel::sounding
