// SPDX-License-Identifier: MIT
#pragma once

#include "calculators/Severe.h"
#include "sounding/SoundingAnalysis.h"

#include <QLocale>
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

// The Severe page's band for a value, as the page names it once the value is sent there (rounded
// to a whole number, written in `locale`); empty when the value lies in no band.
QString severeBand(calculators::SevereIndex index, double value, const QLocale& locale = QLocale());

} // namespace nimbrel::sounding
