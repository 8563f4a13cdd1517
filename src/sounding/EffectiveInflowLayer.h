// SPDX-License-Identifier: MIT
#pragma once

#include "sounding/LiftedParcel.h"

#include <optional>

namespace nimbrel::sounding {

// The effective inflow layer of Thompson, Mead and Edwards (2007): from the lowest level whose
// parcel, lifted as SPC lifts it, has CAPE ≥ 100 J/kg and CIN ≥ −250 J/kg (that base searched
// no higher than 4 km above the ground) up to the last level above it that still does.
struct EffectiveInflowLayer {
    double bottomPressure; // hPa
    double topPressure;
    double bottom; // m above the ground
    double top;
};

std::optional<EffectiveInflowLayer> effectiveInflowLayerThompson2007(SpcParcelLifter& lifter);

} // namespace nimbrel::sounding
