// SPDX-License-Identifier: MIT
#pragma once

#include "sounding/Parcel.h"

#include <optional>
#include <vector>

namespace nimbrel::sounding {

// A parcel beside the air around it at one pressure (hPa) and its logarithm; temperatures in
// kelvin.
struct LiftSample {
    double pressure;
    double logPressure;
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
        double logPressure;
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
// temperatures), with g dz = Rd Tv d(ln p) from the hypsometric equation: CAPE = ∫ g b dz over
// every positively buoyant layer at or above the condensation level; the level of free
// convection and the equilibrium level the bottom and top of the one of them with the most CAPE,
// so that a sliver of buoyancy just above the condensation level does not hide a cap above it;
// CIN = ∫ g b dz over the negative buoyancy from `inhibitionFrom` (hPa) up to that level of free
// convection. Without a buoyant layer both energies are 0.
struct BuoyantEnergy {
    double cape = 0;                      // J/kg
    double cin = 0;                       // J/kg, 0 or below
    std::optional<double> freeConvection; // hPa
    std::optional<double> equilibrium;    // hPa; none while that layer reaches the top
    bool buoyantAtTop = false;
};
BuoyantEnergy buoyantEnergy(const std::vector<LiftSample>& lift, double lclPressure,
                            double inhibitionFrom, bool virtualTemperature);

} // namespace nimbrel::sounding
