// SPDX-License-Identifier: MIT
#pragma once

#include "calculators/UnitFamily.h"
#include "numbers/NumberFormat.h"
#include "widgets/PageProblem.h"

#include <QLocale>

namespace nimbrel::calculators {

// The heat index in both units, and the unit the temperature was entered in, beside whose row the
// page puts its "->" marker.
struct HeatIndex {
    double fahrenheit;
    double celsius;
    UnitFamily entered;
};

enum class HeatIndexBox { Humidity, Temperature };

// The Calculate button of the Heat Index page: relative humidity in percent and temperature
// exactly as typed, the temperature in °F or °C.
widgets::PageResult<HeatIndex, HeatIndexBox> heatIndex(const QString& humidity,
                                                       const QString& temperature, UnitFamily unit,
                                                       const QLocale& locale = QLocale());

// A heat index as the page shows it, with one decimal.
numbers::ShownNumber shownHeatIndex(double index);

// The marker the page shows beside the row of the unit entered.
inline const QString heatIndexMarker = QStringLiteral("->");

} // namespace nimbrel::calculators
