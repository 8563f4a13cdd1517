// SPDX-License-Identifier: MIT
#pragma once

#include "sounding/LiftedParcel.h"
#include "sounding/Sounding.h"
#include "sounding/StormMotion.h"

#include <QStringList>
#include <optional>

namespace nimbrel::sounding {

// What a sounding tells a severe-weather forecaster, as SPC's sounding analysis works it out.
// Heights are metres above the lowest level with pressure, height and temperature; winds and
// shears in knots; helicity in m²/s²; lapse rates in °C/km. Each value is empty where the
// sounding cannot give it, and `notes` say why.
struct SevereParameters {
    std::optional<LiftedParcel> surface;
    std::optional<LiftedParcel> mixedLayer;
    std::optional<LiftedParcel> mostUnstable;
    std::optional<double> shear01;
    std::optional<double> shear03;
    std::optional<double> shear06;
    std::optional<Wind> meanWind06;
    std::optional<Wind> stormRight;
    std::optional<Wind> stormLeft;
    std::optional<StormMotionMethod> stormMotionMethod;
    std::optional<double> srh01;
    std::optional<double> srh03;
    std::optional<double> effectiveInflowBase;
    std::optional<double> effectiveInflowTop;
    std::optional<double> effectiveSrh;
    std::optional<double> effectiveShear;
    std::optional<double> stpFixed;
    std::optional<double> stpEffective;
    std::optional<double> scp;
    std::optional<double> ship;
    std::optional<double> dcape; // J/kg
    std::optional<double> lapseRate03;
    std::optional<double> lapseRate700500;
    std::optional<double> freezingLevel;
    std::optional<double> wetBulbZero;
    std::optional<double> precipitableWater; // inches, from the ground to 400 hPa
    QStringList notes;
};

// `mixedLayer` is the mean of the lowest 100 hPa, as SPC lifts it, or the 500 m mean of the
// public upper-air pages.
SevereParameters analyseSevere(const Sounding& sounding,
                               LiftedParcelKind mixedLayer = LiftedParcelKind::MixedLayer100hPa);

} // namespace nimbrel::sounding
