// SPDX-License-Identifier: MIT
#pragma once

#include "calculators/Severe.h"
#include "sounding/SoundingAnalysis.h"

#include <QString>
#include <array>
#include <optional>

namespace nimbrel::sounding {

// One index as the window and nimbrel-calc show it.
struct IndexEntry {
    const char* key;  // its name in nimbrel-calc's JSON
    const char* name; // in English; QCoreApplication::translate("Sounding", name) shows it
    const char* unit;
    std::optional<double> SoundingIndices::*value;
    std::optional<calculators::SevereIndex> severe; // the Severe page's index it is, if any
};

// Every index, in the order the public upper-air pages print them.
const std::array<IndexEntry, 20>& indexCatalogue();

} // namespace nimbrel::sounding
