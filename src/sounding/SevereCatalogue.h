// SPDX-License-Identifier: MIT
#pragma once

#include "sounding/SevereParameters.h"

#include <QString>
#include <array>
#include <optional>

namespace nimbrel::sounding {

// One severe-weather parameter as nimbrel-calc shows it: a number, a wind (direction and speed)
// or, with neither, the name of the storm-motion method.
struct SevereEntry {
    const char* key;  // its name in nimbrel-calc's JSON
    const char* name; // in English; QCoreApplication::translate("Sounding", name) shows it
    const char* unit;
    std::optional<double> (*number)(const SevereParameters&);
    std::optional<Wind> (*wind)(const SevereParameters&);
};

// Every parameter, parcels first, then the winds, the composites and the column.
const std::array<SevereEntry, 34>& severeCatalogue();

// "bunkers2014" or "bunkers2000".
const char* stormMotionMethodKey(StormMotionMethod method);

} // namespace nimbrel::sounding
