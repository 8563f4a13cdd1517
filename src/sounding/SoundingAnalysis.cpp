// SPDX-License-Identifier: MIT
#include "sounding/SoundingAnalysis.h"

#include "sounding/Buoyancy.h"
#include "sounding/ColumnParameters.h"
#include "sounding/LevelIndices.h"
#include "sounding/Parcel.h"
#include "sounding/Thermodynamics.h"

#include <QCoreApplication>
#include <algorithm>

namespace nimbrel::sounding {
namespace {

QString text(const char* source) {
    return QCoreApplication::translate("Sounding", source);
}

// The lifted index of a parcel: T500 − Tparcel at 500 hPa, of the temperatures or of the virtual
// temperatures.
void addLiftedIndex(const Profile& profile, const Parcel& parcel, SoundingIndices& indices) {
    const std::optional<double> air = profile.temperature(500);
    if (!air || parcel.start().pressure <= 500)
        return;
    indices.liftedIndex = *air - parcel.temperatureAt(500);
    indices.liftedIndexVirtual =
        *profile.virtualTemperature(500) - parcel.virtualTemperatureAt(500);
}

void addShowalter(const Profile& profile, SoundingIndices& indices) {
    const std::optional<double> air = profile.temperature(500);
    const std::optional<ParcelStart> at850 = parcelAt(profile, 850);
    if (air && at850)
        indices.showalter = *air - Parcel(*at850).temperatureAt(500);
}

// The parcel chosen, and where its inhibition is counted from: the top of the mixed layer for
// the mixed parcel, as the public pages count it, otherwise where the parcel starts.
struct ChosenParcel {
    ParcelStart start;
    double inhibitionFrom;
};

std::optional<ChosenParcel> chosenParcel(const Profile& profile, ParcelKind kind,
                                         const std::optional<MixedLayer>& layer) {
    switch (kind) {
    case ParcelKind::MixedLayer:
        if (!layer)
            return std::nullopt;
        return ChosenParcel{mixedLayerParcel(profile, *layer), layer->topPressure};
    case ParcelKind::Surface:
        if (const std::optional<ParcelStart> start = surfaceParcel(profile))
            return ChosenParcel{*start, start->pressure};
        return std::nullopt;
    case ParcelKind::MostUnstable:
        if (const std::optional<ParcelStart> start = mostUnstableParcel(profile))
            return ChosenParcel{*start, start->pressure};
        return std::nullopt;
    }
    return std::nullopt;
}

void addParcelEnergy(const Profile& profile, const ChosenParcel& chosen,
                     SoundingAnalysis& analysis) {
    const Parcel parcel(chosen.start);
    SoundingIndices& indices = analysis.indices;
    indices.lclPressure = parcel.lclPressure();
    indices.lclTemperature = parcel.lclTemperature();
    const std::vector<LiftSample> lift = liftThrough(profile, parcel);
    const BuoyantEnergy plain =
        buoyantEnergy(lift, parcel.lclPressure(), chosen.inhibitionFrom, false);
    const BuoyantEnergy virtualEnergy =
        buoyantEnergy(lift, parcel.lclPressure(), chosen.inhibitionFrom, true);
    indices.cape = plain.cape;
    indices.cin = plain.cin;
    indices.freeConvectionPressure = plain.freeConvection;
    indices.equilibriumPressure = plain.equilibrium;
    indices.capeVirtual = virtualEnergy.cape;
    indices.cinVirtual = virtualEnergy.cin;
    if (plain.buoyantAtTop)
        analysis.notes << text(QT_TRANSLATE_NOOP(
            "Sounding", "The parcel is still warmer than the air at the top of the "
                        "sounding: CAPE is counted up to there, and there is no "
                        "equilibrium level."));
    for (const LiftSample& sample : lift)
        analysis.parcelPath.push_back({sample.pressure, sample.parcel - thermo::zeroCelsius,
                                       sample.environment - thermo::zeroCelsius});
}

void addColumnIndices(const Sounding& sounding, const Profile& profile, SoundingIndices& indices) {
    const std::optional<double> z1000 = profile.height(1000), z500 = profile.height(500);
    if (z1000 && z500)
        indices.thickness = *z500 - *z1000;
    indices.precipitableWater = sounding::precipitableWaterMixingRatio(sounding.levels);
}

void noteMissingLevels(const Profile& profile, const SoundingIndices& indices, QStringList& notes) {
    if (profile.topPressure() > 500)
        notes << text(QT_TRANSLATE_NOOP(
            "Sounding", "The sounding ends below 500 hPa: there are no lifted and Showalter "
                        "indices, totals or SWEAT."));
    else if (profile.surfacePressure() < 850)
        notes << text(QT_TRANSLATE_NOOP(
            "Sounding", "850 hPa lies below the ground: there is no Showalter index, K index, "
                        "totals or SWEAT."));
    else if (indices.totalTotals && !indices.sweat)
        notes << text(QT_TRANSLATE_NOOP(
            "Sounding", "The sounding has no wind at 850 or 500 hPa: there is no SWEAT index."));
    if (!indices.thickness && profile.topPressure() <= 500)
        notes << text(QT_TRANSLATE_NOOP(
            "Sounding", "The sounding gives no height at 1000 hPa: there is no 1000-500 hPa "
                        "thickness."));
}

} // namespace

SoundingAnalysis analyseSounding(const Sounding& sounding, ParcelKind parcel) {
    SoundingAnalysis analysis;
    analysis.parcel = parcel;
    if (std::count_if(sounding.levels.begin(), sounding.levels.end(),
                      [](const SoundingLevel& level) { return level.temperature.has_value(); }) < 2)
        return analysis;
    const Profile profile(sounding.levels);
    SoundingIndices& indices = analysis.indices;
    addLevelIndices(profile, indices);
    addShowalter(profile, indices);
    const std::optional<MixedLayer> layer = mixedLayer(profile);
    if (layer) {
        indices.mixedLayerTheta = layer->theta;
        indices.mixedLayerMixingRatio = 1000 * layer->mixingRatio;
        addLiftedIndex(profile, Parcel(mixedLayerParcel(profile, *layer)), indices);
    } else {
        analysis.notes << text(QT_TRANSLATE_NOOP(
            "Sounding", "The lowest 500 m have no dewpoint, or the sounding ends below "
                        "them: there is no mean mixed layer and no lifted index."));
    }
    if (const std::optional<ChosenParcel> chosen = chosenParcel(profile, parcel, layer))
        addParcelEnergy(profile, *chosen, analysis);
    else if (parcel != ParcelKind::MixedLayer)
        analysis.notes << text(QT_TRANSLATE_NOOP(
            "Sounding", "The chosen parcel has no dewpoint: there is no CAPE or CIN."));
    addColumnIndices(sounding, profile, indices);
    noteMissingLevels(profile, indices, analysis.notes);
    return analysis;
}

} // namespace nimbrel::sounding
