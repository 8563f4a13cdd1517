// SPDX-License-Identifier: MIT
#include "sounding/SevereCatalogue.h"

#include <QtGlobal>

namespace nimbrel::sounding {

// Describes the severe-weather parameters as a constant table, so that code showing or exporting
// them can loop over it instead of naming each field. An entry pairs its key, label and unit with
// a function that reads the value out of a finished SevereParameters. A number or a wind is read
// through its own pointer and the other is null; for the storm-motion method both are null, and
// its text comes from stormMotionMethodKey. A reader must therefore test the pointer before
// calling it, and then test the optional it returns.
const std::array<SevereEntry, 34>& severeCatalogue() {
    // Built once, on the first call. The size must be kept in step with the rows: one row too many
    // does not compile, but one too few compiles and leaves a last entry whose key, name, unit and
    // functions are all null. QT_TRANSLATE_NOOP leaves the English text as it is and marks it for
    // the translation tools, so its context must stay the one used when the name is translated.
    // The lambdas capture nothing, which is what lets them become plain function pointers.
    static const std::array<SevereEntry, 34> entries{{
        {"sb_cape", QT_TRANSLATE_NOOP("Sounding", "Surface-based CAPE"), "J/kg",
         [](const SevereParameters& s) {
             // The cast to an optional is needed because a double and nullopt have no common type
             // for the two branches. A parcel without buoyancy still gives its CAPE of 0, while a
             // missing parcel gives nothing, so the two cases stay apart for the reader.
             return s.surface ? std::optional<double>(s.surface->cape) : std::nullopt;
         },
         nullptr},
        {"sb_cin", QT_TRANSLATE_NOOP("Sounding", "Surface-based CIN"), "J/kg",
         [](const SevereParameters& s) {
             return s.surface ? std::optional<double>(s.surface->cin) : std::nullopt;
         },
         nullptr},
        {"sb_lcl_m_agl", QT_TRANSLATE_NOOP("Sounding", "Surface-based LCL"), "m",
         [](const SevereParameters& s) { return s.surface ? s.surface->lclHeight : std::nullopt; },
         nullptr},
        {"sb_lfc_m_agl", QT_TRANSLATE_NOOP("Sounding", "Surface-based LFC"), "m",
         [](const SevereParameters& s) { return s.surface ? s.surface->lfcHeight : std::nullopt; },
         nullptr},
        {"sb_el_m_agl", QT_TRANSLATE_NOOP("Sounding", "Surface-based EL"), "m",
         [](const SevereParameters& s) { return s.surface ? s.surface->elHeight : std::nullopt; },
         nullptr},
        {"ml_cape", QT_TRANSLATE_NOOP("Sounding", "Mixed-layer CAPE"), "J/kg",
         [](const SevereParameters& s) {
             // Which mixed layer this is depends on the kind passed to analyseSevere, the lowest
             // 100 hPa or 500 m. The key and the label are the same for both.
             return s.mixedLayer ? std::optional<double>(s.mixedLayer->cape) : std::nullopt;
         },
         nullptr},
        {"ml_cin", QT_TRANSLATE_NOOP("Sounding", "Mixed-layer CIN"), "J/kg",
         [](const SevereParameters& s) {
             return s.mixedLayer ? std::optional<double>(s.mixedLayer->cin) : std::nullopt;
         },
         nullptr},
        {"ml_lcl_m_agl", QT_TRANSLATE_NOOP("Sounding", "Mixed-layer LCL"), "m",
         [](const SevereParameters& s) {
             // The height is an optional already, so no cast is needed. It is empty in two cases:
             // there is no mixed-layer parcel, or there is one whose condensation level has no
             // height.
             return s.mixedLayer ? s.mixedLayer->lclHeight : std::nullopt;
         },
         nullptr},
        {"mu_cape", QT_TRANSLATE_NOOP("Sounding", "Most-unstable CAPE"), "J/kg",
         [](const SevereParameters& s) {
             return s.mostUnstable ? std::optional<double>(s.mostUnstable->cape) : std::nullopt;
         },
         nullptr},
        {"mu_cin", QT_TRANSLATE_NOOP("Sounding", "Most-unstable CIN"), "J/kg",
         [](const SevereParameters& s) {
             return s.mostUnstable ? std::optional<double>(s.mostUnstable->cin) : std::nullopt;
         },
         nullptr},
        {"mu_lpl_hpa", QT_TRANSLATE_NOOP("Sounding", "Most-unstable parcel's level"), "hPa",
         [](const SevereParameters& s) {
             // This is the pressure the parcel starts from, not a height, so unlike the other
             // levels in the table it is in hPa. addHail takes the parcel's moisture from the same
             // start.
             return s.mostUnstable ? std::optional<double>(s.mostUnstable->start.pressure)
                                   : std::nullopt;
         },
         nullptr},
        {"shear_0_1km_kt", QT_TRANSLATE_NOOP("Sounding", "0–1 km bulk shear"), "kt",
         [](const SevereParameters& s) { return s.shear01; }, nullptr},
        {"shear_0_3km_kt", QT_TRANSLATE_NOOP("Sounding", "0–3 km bulk shear"), "kt",
         [](const SevereParameters& s) { return s.shear03; }, nullptr},
        {"shear_0_6km_kt", QT_TRANSLATE_NOOP("Sounding", "0–6 km bulk shear"), "kt",
         [](const SevereParameters& s) { return s.shear06; }, nullptr},
        {"mean_wind_0_6km", QT_TRANSLATE_NOOP("Sounding", "0–6 km mean wind"), "kt", nullptr,
         [](const SevereParameters& s) { return s.meanWind06; }},
        {"storm_motion_right", QT_TRANSLATE_NOOP("Sounding", "Right-moving storm motion"), "kt",
         nullptr, [](const SevereParameters& s) { return s.stormRight; }},
        {"storm_motion_left", QT_TRANSLATE_NOOP("Sounding", "Left-moving storm motion"), "kt",
         nullptr, [](const SevereParameters& s) { return s.stormLeft; }},
        {"storm_motion_method", QT_TRANSLATE_NOOP("Sounding", "Storm-motion method"), "", nullptr,
         nullptr},
        {"srh_0_1km", QT_TRANSLATE_NOOP("Sounding", "0–1 km storm-relative helicity"), "m²/s²",
         [](const SevereParameters& s) { return s.srh01; }, nullptr},
        {"srh_0_3km", QT_TRANSLATE_NOOP("Sounding", "0–3 km storm-relative helicity"), "m²/s²",
         [](const SevereParameters& s) { return s.srh03; }, nullptr},
        {"effective_inflow_base_m_agl", QT_TRANSLATE_NOOP("Sounding", "Effective inflow base"), "m",
         [](const SevereParameters& s) { return s.effectiveInflowBase; }, nullptr},
        {"effective_inflow_top_m_agl", QT_TRANSLATE_NOOP("Sounding", "Effective inflow top"), "m",
         [](const SevereParameters& s) { return s.effectiveInflowTop; }, nullptr},
        {"effective_srh", QT_TRANSLATE_NOOP("Sounding", "Effective storm-relative helicity"),
         "m²/s²", [](const SevereParameters& s) { return s.effectiveSrh; }, nullptr},
        {"effective_shear_kt", QT_TRANSLATE_NOOP("Sounding", "Effective bulk shear"), "kt",
         [](const SevereParameters& s) { return s.effectiveShear; }, nullptr},
        {"stp_fixed", QT_TRANSLATE_NOOP("Sounding", "Significant tornado parameter, fixed layer"),
         "", [](const SevereParameters& s) { return s.stpFixed; }, nullptr},
        {"stp_effective",
         QT_TRANSLATE_NOOP("Sounding", "Significant tornado parameter, effective layer"), "",
         [](const SevereParameters& s) { return s.stpEffective; }, nullptr},
        {"scp", QT_TRANSLATE_NOOP("Sounding", "Supercell composite parameter"), "",
         [](const SevereParameters& s) { return s.scp; }, nullptr},
        {"ship", QT_TRANSLATE_NOOP("Sounding", "Significant hail parameter"), "",
         [](const SevereParameters& s) { return s.ship; }, nullptr},
        {"dcape", QT_TRANSLATE_NOOP("Sounding", "Downdraft CAPE"), "J/kg",
         [](const SevereParameters& s) { return s.dcape; }, nullptr},
        {"lapse_rate_0_3km", QT_TRANSLATE_NOOP("Sounding", "0–3 km lapse rate"), "°C/km",
         [](const SevereParameters& s) { return s.lapseRate03; }, nullptr},
        {"lapse_rate_700_500", QT_TRANSLATE_NOOP("Sounding", "700–500 hPa lapse rate"), "°C/km",
         [](const SevereParameters& s) { return s.lapseRate700500; }, nullptr},
        {"freezing_level_m_agl", QT_TRANSLATE_NOOP("Sounding", "Freezing level"), "m",
         [](const SevereParameters& s) { return s.freezingLevel; }, nullptr},
        {"wet_bulb_zero_m_agl", QT_TRANSLATE_NOOP("Sounding", "Wet-bulb zero height"), "m",
         [](const SevereParameters& s) { return s.wetBulbZero; }, nullptr},
        {"precipitable_water_in",
         QT_TRANSLATE_NOOP("Sounding", "Precipitable water, ground to 400 hPa"), "in",
         [](const SevereParameters& s) { return s.precipitableWater; }, nullptr},
    }};
    // The table lives until the program ends, so references and pointers to its entries stay
    // valid.
    return entries;
}

const char* stormMotionMethodKey(StormMotionMethod method) {
    // Every method but Bunkers2014 gets the second name, so a new method needs a branch of its own
    // here. The result is a string literal that the caller must not free.
    return method == StormMotionMethod::Bunkers2014 ? "bunkers2014" : "bunkers2000";
}

} // namespace nimbrel::sounding
