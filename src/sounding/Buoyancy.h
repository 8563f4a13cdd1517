// SPDX-License-Identifier: MIT
#pragma once

#include "sounding/Parcel.h"

#include <optional>
#include <vector>

namespace nimbrel {

// A parcel beside the air around it at one pressure (hPa); temperatures in kelvin.
struct LiftSample {
    double pressure;
    double parcel;
    double parcelVirtual;
    double environment;
    double environmentVirtual;
};

// The air a parcel is followed through: at every level of the sounding and between them at
// steps of at most 2 % in pressure, so that the curved pseudo-adiabat is followed closely;
// worked out once for all the parcels lifted through one sounding.
class LiftGrid {
public:
    explicit LiftGrid(const Profile& profile);

    struct Air {
        double pressure;
        double temperature;
        double virtualTemperature;
    };
    const Profile& profile() const { return m_profile; }
    const std::vector<Air>& air() const { return m_air; }

private:
    const Profile& m_profile;
    std::vector<Air> m_air; // from the ground up
};

// The parcel lifted from where it starts to the top of the sounding, through the grid's
// pressures and its condensation level.
std::vector<LiftSample> liftThrough(const LiftGrid& grid, const Parcel& parcel);
std::vector<LiftSample> liftThrough(const Profile& profile, const Parcel& parcel);

// The energy of a lifted parcel, from its buoyancy b = (Tp − Te) / Te (or with virtual
// temperatures): CAPE = ∫ g b dz over the positive buoyancy between the level of free convection
// and the equilibrium level, CIN = ∫ g b dz over the negative buoyancy from `inhibitionFrom`
// (hPa) up to the level of free convection, with g dz = Rd Tv d(ln p) from the hypsometric
// equation. CAPE sums every positively buoyant layer above the condensation level. Where the
// level of free convection lies depends on `rule`; without one both energies are 0.
enum class FreeConvectionRule {
    // The first level at or above the condensation level where the parcel turns warmer than the
    // air; the equilibrium level the last one above it where it turns colder.
    FirstAboveCondensation,
    // The bottom and top of the positively buoyant layer with the most CAPE, so that a sliver of
    // buoyancy just above the condensation level does not hide the cap above it.
    LargestBuoyantLayer,
};
struct BuoyantEnergy {
    double cape = 0;                      // J/kg
    double cin = 0;                       // J/kg, 0 or below
    std::optional<double> freeConvection; // hPa
    std::optional<double> equilibrium;    // hPa; none while the parcel is buoyant at the top
    bool buoyantAtTop = false;
};
BuoyantEnergy buoyantEnergy(const std::vector<LiftSample>& lift, double lclPressure,
                            double inhibitionFrom, bool virtualTemperature,
                            FreeConvectionRule rule = FreeConvectionRule::FirstAboveCondensation);

} // namespace nimbrel
