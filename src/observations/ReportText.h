// SPDX-License-Identifier: MIT
#pragma once

#include "observations/ReportValues.h"

#include <QStringList>

namespace nimbrel::observations {

// What a line of what follows from a report gives.
enum class DerivedQuantity {
    Basis, // which temperature and dewpoint the values follow from
    RelativeHumidity,
    DewpointDepression,
    WindChill,
    HeatIndex,
    FlightCategory,
    Altimeter
};

struct DerivedLine {
    DerivedQuantity quantity;
    QString text;
};

// What follows from the report, one line each, each naming its formula; empty for a TAF.
QList<DerivedLine> derivedValueLines(const Report& report);

// The same lines' texts.
QStringList derivedLines(const Report& report);

// The report as readable text: the report itself, then each group and its meaning, the groups
// not understood and the derived values.
QStringList reportLines(const Report& report);

// What a TAF forecasts for `time`: the periods in force, the prevailing conditions and the worst
// flight category, or that the time lies outside the validity.
QStringList forecastAtLines(const Report& report, const DayTime& time);

} // namespace nimbrel::observations
