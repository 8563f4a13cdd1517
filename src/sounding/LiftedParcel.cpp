// SPDX-License-Identifier: MIT
#include "sounding/LiftedParcel.h"

namespace nimbrel::sounding {
namespace {

// Chooses the air a parcel starts from and lifts it through one sounding. parcelStart() turns a
// kind of parcel into a start, or none if the profile lacks the data; SpcParcelLifter::lift()
// takes that start, works out its energies and levels on the shared grid, and remembers the
// result.
constexpr double mixedLayerDepth = 100;   // hPa
constexpr double mostUnstableDepth = 300; // hPa

std::optional<double> heightOf(const Profile& profile, std::optional<double> pressure) {
    return pressure ? profile.heightAboveGround(*pressure) : std::nullopt;
}

} // namespace

std::optional<ParcelStart> parcelStart(const Profile& profile, LiftedParcelKind kind) {
    std::optional<MixedLayer> layer;
    switch (kind) {
    case LiftedParcelKind::Surface:
        return surfaceParcel(profile);
    case LiftedParcelKind::MostUnstable300hPa:
        return mostUnstableParcel(profile, mostUnstableDepth);
    case LiftedParcelKind::MixedLayer100hPa:
        // With 965 hPa at the ground the layer ends at 865 hPa.
        layer = mixedLayerSpc(profile, profile.surfacePressure() - mixedLayerDepth);
        break;
    case LiftedParcelKind::MixedLayer500m:
        layer = mixedLayer(profile);
        break;
    }
    if (!layer)
        return std::nullopt;
    return mixedLayerParcel(profile, *layer);
}

LiftedParcel SpcParcelLifter::lift(const ParcelStart& start) {
    // Starts are matched exactly, with no tolerance, against the start as the caller gave it,
    // which is also what is stored below.
    for (const auto& [from, lifted] : m_lifted)
        if (from.pressure == start.pressure && from.temperature == start.temperature &&
            from.dewpoint == start.dewpoint)
            return lifted;
    const Profile& profile = m_grid.profile();
    const Parcel parcel(start, MoistAdiabat::Wobus);
    const BuoyantEnergy energy =
        buoyantEnergy(liftThrough(m_grid, parcel), parcel.lclPressure(), start.pressure, true);
    LiftedParcel lifted;
    // Taken from the parcel and not from the argument, because Parcel lowers a dewpoint that lies
    // above the temperature.
    lifted.start = parcel.start();
    lifted.cape = energy.cape;
    lifted.cin = energy.cin;
    lifted.lclPressure = parcel.lclPressure();
    lifted.lclHeight = heightOf(profile, lifted.lclPressure);
    lifted.lfcPressure = energy.freeConvection;
    lifted.lfcHeight = heightOf(profile, energy.freeConvection);
    lifted.elPressure = energy.equilibrium;
    lifted.elHeight = heightOf(profile, energy.equilibrium);
    m_lifted.emplace_back(start, lifted);
    return lifted;
}

} // namespace nimbrel::sounding
