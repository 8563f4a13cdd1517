// SPDX-License-Identifier: MIT
#pragma once

#include "calculators/UnitFamily.h"
#include "numbers/NumberFormat.h"
#include "widgets/PageProblem.h"

#include <QLocale>

namespace nimbrel::calculators {

// The dewpoint in the units the values were entered in, and the relative humidity in percent.
struct Moisture {
    double dewpoint;
    UnitFamily units;
    double humidity;
};

// The Calculate button of the Moisture page: dry bulb, wet bulb and station pressure exactly as
// typed, in °F and inches of mercury or in °C and millibars. Its problems leave the focus alone.
widgets::PageResult<Moisture> psychrometric(const QString& dryBulb, const QString& wetBulb,
                                            const QString& pressure, UnitFamily units,
                                            const QLocale& locale = QLocale());

// The dewpoint as the page shows it: one decimal and the unit.
numbers::ShownNumber shownDewpoint(const Moisture& moisture);

// The relative humidity as the page shows it: one decimal and a percent sign.
numbers::ShownNumber shownMoistureHumidity(double humidity);

} // namespace nimbrel::calculators
