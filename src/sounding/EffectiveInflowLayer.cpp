// SPDX-License-Identifier: MIT
#include "sounding/EffectiveInflowLayer.h"

#include "sounding/LiftedParcel.h"

namespace nimbrel::sounding {
namespace {

constexpr double leastCape = 100;    // J/kg
constexpr double leastCin = -250;    // J/kg
constexpr double highestBase = 4000; // m

// Whether the parcel of the level at `pressure` could feed a storm; nothing for a level
// without a dewpoint, which neither begins nor ends the layer.
std::optional<bool> feedsStorm(const Profile& profile, double pressure) {
    const std::optional<ParcelStart> start = parcelAt(profile, pressure);
    if (!start)
        return std::nullopt;
    const LiftedParcel parcel = liftParcelSpc(profile, *start);
    return parcel.cape >= leastCape && parcel.cin >= leastCin;
}

} // namespace

std::optional<EffectiveInflowLayer> effectiveInflowLayerThompson2007(const Profile& profile) {
    const std::vector<double>& pressures = profile.levelPressures();
    size_t base = 0;
    while (base < pressures.size() && feedsStorm(profile, pressures[base]) != true) {
        if (*profile.heightAboveGround(pressures[base]) > highestBase)
            return std::nullopt;
        ++base;
    }
    if (base == pressures.size() || *profile.heightAboveGround(pressures[base]) > highestBase)
        return std::nullopt;
    size_t top = base;
    for (size_t i = base + 1; i < pressures.size(); ++i) {
        const std::optional<bool> feeds = feedsStorm(profile, pressures[i]);
        if (feeds == false)
            break;
        if (feeds)
            top = i;
    }
    return EffectiveInflowLayer{pressures[base], pressures[top],
                                *profile.heightAboveGround(pressures[base]),
                                *profile.heightAboveGround(pressures[top])};
}

} // namespace nimbrel::sounding
