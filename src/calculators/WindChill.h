// SPDX-License-Identifier: MIT
#pragma once

#include "calculators/UnitFamily.h"
#include "numbers/NumberFormat.h"
#include "widgets/PageProblem.h"

#include <QLocale>

namespace nimbrel::calculators {

// The wind-chill temperature, in the units the values were entered in.
struct WindChill {
    double temperature;
    UnitFamily units;
};

enum class WindChillBox { Speed, Temperature };

// The Calculate button of the Wind Chill page: wind speed and temperature exactly as typed, in MPH
// and °F or in km/h and °C.
widgets::PageResult<WindChill, WindChillBox> windChill(const QString& speed,
                                                       const QString& temperature, UnitFamily units,
                                                       const QLocale& locale = QLocale());

// The wind chill as the page shows it: one decimal and the unit.
numbers::ShownNumber shownWindChill(const WindChill& chill);

} // namespace nimbrel::calculators
