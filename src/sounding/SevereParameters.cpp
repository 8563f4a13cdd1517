// SPDX-License-Identifier: MIT
#include "sounding/SevereParameters.h"

#include "sounding/ColumnParameters.h"
#include "sounding/CompositeParameters.h"
#include "sounding/DowndraftCape.h"
#include "sounding/EffectiveInflowLayer.h"
#include "sounding/Thermodynamics.h"
#include "sounding/Units.h"
#include "sounding/WindProfile.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace nimbrel::sounding {
namespace {

// Works out the severe-weather parameters of one sounding by filling a single SevereParameters
// step by step. analyseSevere builds the profile and the parcel lifter, and each helper adds its
// group of values, reading those that earlier helpers left. A value that cannot be had stays
// empty, and later steps that need it leave theirs empty too; several of the gaps also add a
// translated note. The order therefore matters: parcels come before the winds, and both of these
// and the column come before the composites built on them.
QString text(const char* source) {
    return QCoreApplication::translate("Sounding", source);
}

std::optional<double> speedOf(const std::optional<WindVector>& vector) {
    // Components of 30 and 40 give a speed of 50; a missing vector stays missing instead of
    // becoming a calm.
    return vector ? std::optional<double>(std::hypot(vector->u, vector->v)) : std::nullopt;
}

std::optional<double> inMetresPerSecond(std::optional<double> knots) {
    return knots ? std::optional<double>(*knots * metresPerSecondPerKnot) : std::nullopt;
}

std::optional<LiftedParcel> lifted(SpcParcelLifter& lifter, LiftedParcelKind kind) {
    // Without a start for this kind of parcel, such as a ground level with no dewpoint, nothing is
    // lifted and the parcel stays empty.
    const std::optional<ParcelStart> start = parcelStart(lifter.profile(), kind);
    return start ? std::optional<LiftedParcel>(lifter.lift(*start)) : std::nullopt;
}

void addParcels(SpcParcelLifter& lifter, LiftedParcelKind mixedLayer, SevereParameters& severe) {
    severe.surface = lifted(lifter, LiftedParcelKind::Surface);
    severe.mixedLayer = lifted(lifter, mixedLayer);
    severe.mostUnstable = lifted(lifter, LiftedParcelKind::MostUnstable300hPa);
    if (!severe.surface)
        severe.notes << text(QT_TRANSLATE_NOOP(
            "Sounding", "The ground has no dewpoint: there is no surface-based parcel."));
    if (!severe.mixedLayer)
        severe.notes << text(QT_TRANSLATE_NOOP(
            "Sounding", "The lowest layer has no dewpoint, or the sounding ends inside it: "
                        "there is no mixed-layer parcel."));
}

std::optional<double> elHeightOf(const std::optional<LiftedParcel>& parcel) {
    return parcel ? parcel->elHeight : std::nullopt;
}

void addEffectiveLayer(const WindProfile& winds, const std::optional<EffectiveInflowLayer>& layer,
                       const WindVector& storm, const std::optional<double> elHeight,
                       SevereParameters& severe) {
    // Having no layer is a result, not a gap: helicity and shear become 0, while base and top stay
    // empty. addEffectiveComposites recognises the case by the empty base.
    if (!layer) {
        severe.effectiveSrh = 0;
        severe.effectiveShear = 0;
        severe.notes << text(QT_TRANSLATE_NOOP(
            "Sounding", "No level has a parcel with CAPE of 100 J/kg and CIN of −250 J/kg "
                        "or more: there is no effective inflow layer."));
        return;
    }
    severe.effectiveInflowBase = layer->bottom;
    severe.effectiveInflowTop = layer->top;
    severe.effectiveSrh = winds.stormRelativeHelicity(layer->bottom, layer->top, storm);
    // The shear reaches halfway from the layer's base to the equilibrium level. With a base at 200
    // m and the level at 10200 m it is taken from 200 to 5200 m.
    if (elHeight)
        severe.effectiveShear = speedOf(
            winds.bulkShear(layer->bottom, layer->bottom + 0.5 * (*elHeight - layer->bottom)));
    else
        severe.notes << text(QT_TRANSLATE_NOOP(
            "Sounding", "The most unstable parcel has no equilibrium level: there is no "
                        "effective bulk shear."));
}

void addKinematics(const Sounding& sounding, SpcParcelLifter& lifter, SevereParameters& severe) {
    const WindProfile winds(sounding.levels, lifter.profile());
    // The layers below all start at the ground, so without a wind there the whole group is left
    // empty.
    if (winds.empty() || !winds.at(0)) {
        severe.notes << text(QT_TRANSLATE_NOOP(
            "Sounding", "The sounding has no wind at the ground: there is no shear, storm "
                        "motion or helicity."));
        return;
    }
    severe.shear01 = speedOf(winds.bulkShear(0, 1000));
    severe.shear03 = speedOf(winds.bulkShear(0, 3000));
    severe.shear06 = speedOf(winds.bulkShear(0, 6000));
    if (const std::optional<WindVector> mean = winds.meanWind(0, 6000, false))
        severe.meanWind06 = windOf(*mean);
    if (!severe.shear06)
        severe.notes << text(QT_TRANSLATE_NOOP(
            "Sounding", "The winds do not reach 6 km: there is no 0–6 km shear, mean wind "
                        "or storm motion."));
    const std::optional<EffectiveInflowLayer> layer = effectiveInflowLayerThompson2007(lifter);
    // Needs the most unstable parcel, so addParcels must have run. Without that parcel or its
    // equilibrium level this is empty.
    const std::optional<double> elHeight = elHeightOf(severe.mostUnstable);
    const std::optional<StormMotion> motion = bunkersStormMotion(winds, layer, elHeight);
    // The helicities are relative to the right-moving storm, so without a motion they stay empty,
    // and so do the effective values, which are then not set to 0.
    if (!motion)
        return;
    severe.stormRight = windOf(motion->right);
    severe.stormLeft = windOf(motion->left);
    severe.stormMotionMethod = motion->method;
    severe.srh01 = winds.stormRelativeHelicity(0, 1000, motion->right);
    severe.srh03 = winds.stormRelativeHelicity(0, 3000, motion->right);
    addEffectiveLayer(winds, layer, motion->right, elHeight, severe);
}

void addColumn(const Sounding& sounding, const Profile& profile, SevereParameters& severe) {
    // A sounding that ends below 3 km has no pressure there, and the lapse rate stays empty.
    if (const std::optional<double> top = profile.pressureAboveGround(3000))
        severe.lapseRate03 = virtualLapseRate(profile, profile.surfacePressure(), *top);
    severe.lapseRate700500 = virtualLapseRate(profile, 700, 500);
    severe.freezingLevel = freezingLevel(profile);
    severe.wetBulbZero = wetBulbZeroHeight(profile);
    // The water comes in millimetres and is kept in inches: 25.4 mm become 1.
    if (const std::optional<double> water = precipitableWaterMixingRatio(sounding.levels, 400))
        severe.precipitableWater = *water / numbers::millimetresPerInch;
    severe.dcape = downdraftCapeSpc(profile);
}

void addFixedTornado(SevereParameters& severe) {
    // The shears are kept in knots but the composites take metres per second: 40 kt become about
    // 20.6.
    const std::optional<double> shear = inMetresPerSecond(severe.shear06);
    if (severe.surface && severe.surface->lclHeight && severe.srh01 && shear)
        severe.stpFixed = significantTornadoFixedThompson2003(
            severe.surface->cape, *severe.surface->lclHeight, *severe.srh01, *shear);
}

void addEffectiveComposites(SevereParameters& severe) {
    // Without a storm motion addEffectiveLayer has not run, and the empty base tested next would
    // not mean that there is no layer. This test must stay first, or the composites would be 0
    // instead of empty.
    if (!severe.stormRight)
        return;
    if (!severe.effectiveInflowBase) {
        severe.stpEffective = 0;
        severe.scp = 0;
        return;
    }
    const std::optional<double> shear = inMetresPerSecond(severe.effectiveShear);
    if (!shear || !severe.effectiveSrh)
        return;
    // The tornado parameter uses the mixed-layer parcel and the supercell one the most unstable
    // parcel, so either can be given without the other.
    const std::optional<LiftedParcel>& ml = severe.mixedLayer;
    if (ml && ml->lclHeight)
        severe.stpEffective = significantTornadoEffectiveThompson2012(
            ml->cape, *ml->lclHeight, ml->cin, *severe.effectiveSrh, *shear);
    if (severe.mostUnstable)
        severe.scp =
            supercellCompositeThompson2004(severe.mostUnstable->cape, *severe.effectiveSrh, *shear);
}

void addHail(const Profile& profile, SevereParameters& severe) {
    const std::optional<double> t500 = profile.temperature(500);
    const std::optional<double> shear = inMetresPerSecond(severe.shear06);
    // The lapse rate and the freezing level come from addColumn and the shear from addKinematics,
    // so both must have run.
    if (!severe.mostUnstable || !t500 || !shear || !severe.lapseRate700500 || !severe.freezingLevel)
        return;
    const ParcelStart& start = severe.mostUnstable->start;
    // Saturation at the dewpoint gives the vapour the parcel really holds. The factor of 1000
    // below turns the ratio into grams per kilogram: 0.014 becomes 14.
    const double mixingRatio = thermo::mixingRatio(
        thermo::saturationVapourPressure(start.dewpoint - thermo::zeroCelsius), start.pressure);
    severe.ship = significantHailSpc2014({severe.mostUnstable->cape, 1000 * mixingRatio,
                                          *severe.lapseRate700500, *t500 - thermo::zeroCelsius,
                                          *shear, *severe.freezingLevel});
}

} // namespace

SevereParameters analyseSevere(const Sounding& sounding, LiftedParcelKind mixedLayer) {
    SevereParameters severe;
    // Profile reads the first and last level with a temperature unchecked and needs two of them,
    // so this test must come before it is built.
    if (std::count_if(sounding.levels.begin(), sounding.levels.end(),
                      [](const SoundingLevel& l) { return l.temperature.has_value(); }) < 2) {
        severe.notes << text(QT_TRANSLATE_NOOP(
            "Sounding", "The sounding has fewer than two levels with a temperature: there "
                        "are no severe-weather parameters."));
        return severe;
    }
    const Profile profile(sounding.levels);
    SpcParcelLifter lifter(profile);
    addParcels(lifter, mixedLayer, severe);
    addColumn(sounding, profile, severe);
    addKinematics(sounding, lifter, severe);
    addFixedTornado(severe);
    addEffectiveComposites(severe);
    addHail(profile, severe);
    return severe;
}

} // namespace nimbrel::sounding
