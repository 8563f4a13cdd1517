// SPDX-License-Identifier: MIT
#pragma once

#include "sounding/Profile.h"

#include <optional>

namespace nimbrel::sounding {

// Where a parcel of air starts: pressure (hPa), temperature and dewpoint (K).
struct ParcelStart {
    double pressure;
    double temperature;
    double dewpoint;
};

// The saturated ascent a parcel follows: the pseudo-adiabat of Bolton's eq. 39, or the moist
// adiabat of SPC's sounding analysis.
enum class MoistAdiabat { Bolton, Wobus };

// A parcel lifted dry-adiabatically to its lifted condensation level (Bolton's eq. 15) and along
// the moist adiabat through that level above it.
class Parcel {
public:
    explicit Parcel(const ParcelStart& start, MoistAdiabat adiabat = MoistAdiabat::Bolton);

    const ParcelStart& start() const { return m_start; }
    double lclPressure() const { return m_lclPressure; }
    double lclTemperature() const { return m_lclTemperature; }

    // The parcel's temperature and virtual temperature (K) when lifted to `pressure`.
    double temperatureAt(double pressure) const;
    double virtualTemperatureAt(double pressure) const;
    // The same from `guess`, the parcel's temperature at a pressure near `pressure`, whose
    // logarithm a lift knows already; and the virtual temperature of the parcel at
    // `temperature` there.
    double temperatureAt(double pressure, double logPressure, double guess) const;
    double virtualTemperatureOf(double pressure, double temperature) const;

private:
    ParcelStart m_start;
    double m_theta;
    double m_mixingRatio;
    double m_lclTemperature;
    double m_lclPressure;
    MoistAdiabat m_adiabat;
    double m_thetaE; // of the saturated parcel at its condensation level, or its Wobus θm
};

// The mean potential temperature (K) and mixing ratio (kg/kg) of the lowest `depth` metres,
// weighted by pressure, as the public upper-air pages average their lowest 500 m.
struct MixedLayer {
    double topPressure;
    double theta;
    double mixingRatio;
};
std::optional<MixedLayer> mixedLayer(const Profile& profile, double depth = 500);

// The same over the layer from the ground up to `topPressure` (hPa).
std::optional<MixedLayer> mixedLayerTo(const Profile& profile, double topPressure);

// The same as SPC's sounding analysis averages it: the mean potential temperature of the layer's
// points (the ground, the levels and its top), each stretch between two neighbouring points
// counting alike, and the mixing ratio of the mean dewpoint at the mean pressure of the points
// with a dewpoint. It is drier than the mean mixing ratio, which grows faster than linearly with
// the dewpoint.
std::optional<MixedLayer> mixedLayerSpc(const Profile& profile, double topPressure);

// The mixed layer as a parcel at the ground.
ParcelStart mixedLayerParcel(const Profile& profile, const MixedLayer& layer);

// The lowest level, if it has a dewpoint.
std::optional<ParcelStart> surfaceParcel(const Profile& profile);

// The level of highest equivalent potential temperature within `depth` hPa of the ground.
std::optional<ParcelStart> mostUnstableParcel(const Profile& profile, double depth = 300);

// The parcel at a level of the sounding (850 hPa for the Showalter index), if there is one.
std::optional<ParcelStart> parcelAt(const Profile& profile, double pressure);

} // namespace nimbrel::sounding
