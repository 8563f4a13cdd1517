// SPDX-License-Identifier: MIT
#pragma once

#include "sounding/Sounding.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace nimbrel::sounding {

// The parcel lifted for CAPE, CIN and their levels: the mean of the lowest 500 m (as the public
// upper-air pages lift it), the air at the ground, or the air of highest equivalent potential
// temperature in the lowest 300 hPa.
enum class ParcelKind { MixedLayer, Surface, MostUnstable };

// What a sounding tells of stability; each is empty where the sounding cannot give it.
struct SoundingIndices {
    std::optional<double> showalter;          // °C
    std::optional<double> liftedIndex;        // °C
    std::optional<double> liftedIndexVirtual; // °C
    std::optional<double> kIndex;
    std::optional<double> crossTotals;
    std::optional<double> verticalTotals;
    std::optional<double> totalTotals;
    std::optional<double> sweat;
    std::optional<double> cape;                   // J/kg
    std::optional<double> cin;                    // J/kg, 0 or below
    std::optional<double> capeVirtual;            // J/kg
    std::optional<double> cinVirtual;             // J/kg
    std::optional<double> freeConvectionPressure; // hPa
    std::optional<double> equilibriumPressure;    // hPa
    std::optional<double> lclPressure;            // hPa
    std::optional<double> lclTemperature;         // K
    std::optional<double> mixedLayerTheta;        // K
    std::optional<double> mixedLayerMixingRatio;  // g/kg
    std::optional<double> thickness;              // m, 1000 to 500 hPa
    std::optional<double> precipitableWater;      // mm
};

// The chosen parcel beside the air around it, from where it starts to the top: pressure (hPa)
// and temperatures (°C), for drawing.
struct ParcelPathPoint {
    double pressure;
    double parcel;
    double environment;
};

struct SoundingAnalysis {
    ParcelKind parcel = ParcelKind::MixedLayer;
    SoundingIndices indices;
    std::vector<ParcelPathPoint> parcelPath;
    QStringList notes; // why an index is missing, or what it rests on
};

// Works out every index of a sounding as read. The lifted and Showalter indices keep their
// usual parcels (the 500 m mean, the 850 hPa air) whatever `parcel` is.
SoundingAnalysis analyseSounding(const Sounding& sounding,
                                 ParcelKind parcel = ParcelKind::MixedLayer);

} // namespace nimbrel::sounding
