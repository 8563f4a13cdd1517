// SPDX-License-Identifier: MIT
#include "sounding/IndexCatalogue.h"

#include <QtGlobal>

namespace nimbrel::sounding {

const std::array<IndexEntry, 20>& indexCatalogue() {
    static const std::array<IndexEntry, 20> entries{{
        {"showalter", QT_TRANSLATE_NOOP("Sounding", "Showalter index"), "°C",
         &SoundingIndices::showalter, std::nullopt},
        {"lifted_index", QT_TRANSLATE_NOOP("Sounding", "Lifted index"), "°C",
         &SoundingIndices::liftedIndex, calculators::SevereIndex::LI},
        {"lifted_index_virtual", QT_TRANSLATE_NOOP("Sounding", "Lifted index, virtual temperature"),
         "°C", &SoundingIndices::liftedIndexVirtual, std::nullopt},
        {"k_index", QT_TRANSLATE_NOOP("Sounding", "K index"), "", &SoundingIndices::kIndex,
         calculators::SevereIndex::KI},
        {"cross_totals", QT_TRANSLATE_NOOP("Sounding", "Cross totals"), "",
         &SoundingIndices::crossTotals, std::nullopt},
        {"vertical_totals", QT_TRANSLATE_NOOP("Sounding", "Vertical totals"), "",
         &SoundingIndices::verticalTotals, std::nullopt},
        {"total_totals", QT_TRANSLATE_NOOP("Sounding", "Total totals"), "",
         &SoundingIndices::totalTotals, calculators::SevereIndex::TT},
        {"sweat", QT_TRANSLATE_NOOP("Sounding", "SWEAT index"), "", &SoundingIndices::sweat,
         calculators::SevereIndex::Sweat},
        {"cape_jkg", QT_TRANSLATE_NOOP("Sounding", "CAPE"), "J/kg", &SoundingIndices::cape,
         calculators::SevereIndex::Cape},
        {"cin_jkg", QT_TRANSLATE_NOOP("Sounding", "CIN"), "J/kg", &SoundingIndices::cin,
         std::nullopt},
        {"cape_virtual_jkg", QT_TRANSLATE_NOOP("Sounding", "CAPE, virtual temperature"), "J/kg",
         &SoundingIndices::capeVirtual, std::nullopt},
        {"cin_virtual_jkg", QT_TRANSLATE_NOOP("Sounding", "CIN, virtual temperature"), "J/kg",
         &SoundingIndices::cinVirtual, std::nullopt},
        {"lfc_hpa", QT_TRANSLATE_NOOP("Sounding", "Level of free convection"), "hPa",
         &SoundingIndices::freeConvectionPressure, std::nullopt},
        {"el_hpa", QT_TRANSLATE_NOOP("Sounding", "Equilibrium level"), "hPa",
         &SoundingIndices::equilibriumPressure, std::nullopt},
        {"lcl_hpa", QT_TRANSLATE_NOOP("Sounding", "Lifted condensation level"), "hPa",
         &SoundingIndices::lclPressure, std::nullopt},
        {"lcl_temperature_k", QT_TRANSLATE_NOOP("Sounding", "LCL temperature"), "K",
         &SoundingIndices::lclTemperature, std::nullopt},
        {"mixed_layer_theta_k", QT_TRANSLATE_NOOP("Sounding", "Mixed-layer potential temperature"),
         "K", &SoundingIndices::mixedLayerTheta, std::nullopt},
        {"mixed_layer_mixing_ratio_gkg", QT_TRANSLATE_NOOP("Sounding", "Mixed-layer mixing ratio"),
         "g/kg", &SoundingIndices::mixedLayerMixingRatio, std::nullopt},
        {"thickness_1000_500_m", QT_TRANSLATE_NOOP("Sounding", "1000–500 hPa thickness"), "m",
         &SoundingIndices::thickness, std::nullopt},
        {"precipitable_water_mm", QT_TRANSLATE_NOOP("Sounding", "Precipitable water"), "mm",
         &SoundingIndices::precipitableWater, std::nullopt},
    }};
    return entries;
}

} // namespace nimbrel::sounding
