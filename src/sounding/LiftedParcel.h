// SPDX-License-Identifier: MIT
#pragma once

#include "sounding/Buoyancy.h"
#include "sounding/Parcel.h"
#include "sounding/Profile.h"

#include <optional>
#include <utility>
#include <vector>

namespace nimbrel::sounding {

// The parcels of the Storm Prediction Center's sounding analysis: the air at the ground, the
// mean of the lowest 100 hPa, the air of highest equivalent potential temperature in the lowest
// 300 hPa, and the mean of the lowest 500 m that the public upper-air pages lift.
enum class LiftedParcelKind { Surface, MixedLayer100hPa, MostUnstable300hPa, MixedLayer500m };

std::optional<ParcelStart> parcelStart(const Profile& profile, LiftedParcelKind kind);

// A parcel lifted as SPC lifts it: along the Wobus moist adiabats, with the virtual-temperature
// correction; the level of free convection and the equilibrium level bound the positively
// buoyant layer with the most CAPE; CIN is all the negative area from where the parcel starts up
// to that level of free convection. A parcel that is nowhere buoyant has CAPE 0 and CIN 0, and
// no LFC or EL. Heights are metres above the ground.
struct LiftedParcel {
    ParcelStart start;
    double cape = 0; // J/kg
    double cin = 0;  // J/kg, 0 or below
    double lclPressure = 0;
    std::optional<double> lclHeight;
    std::optional<double> lfcPressure;
    std::optional<double> lfcHeight;
    std::optional<double> elPressure;
    std::optional<double> elHeight;
};

// Lifts parcels through one sounding, whose air it works out once for them all; each start
// once, for the air at the ground is often also the most unstable and the effective inflow
// layer's base.
class SpcParcelLifter {
public:
    explicit SpcParcelLifter(const Profile& profile) : m_grid(profile) {}

    const Profile& profile() const { return m_grid.profile(); }
    LiftedParcel lift(const ParcelStart& start);

private:
    LiftGrid m_grid;
    std::vector<std::pair<ParcelStart, LiftedParcel>> m_lifted;
};

} // namespace nimbrel::sounding
