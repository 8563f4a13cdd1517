// SPDX-License-Identifier: MIT
#pragma once

#include "observations/ReportValues.h"

#include <QStringView>
#include <optional>

namespace nimbrel::observations {

// A remark of the times weather began and ended: RAB50, TSB00E15, RAB12E46RAB56E57,
// PLE1754SNB1754E03. None unless the whole group is such times.
std::optional<QList<WeatherSpell>> readWeatherSpells(QStringView group);

} // namespace nimbrel::observations
