// SPDX-License-Identifier: MIT
#pragma once

#include "calculators/UnitFamily.h"
#include "numbers/NumberFormat.h"
#include "widgets/PageProblem.h"

#include <QLocale>
#include <optional>

namespace nimbrel::calculators {

enum class HumidityBox { Temperature, Dewpoint };

// The relative humidity in percent, or why there is none.
using HumidityResult = widgets::PageResult<double, HumidityBox>;

// The Calculate button of the Humidity page: temperature and dewpoint exactly as typed, both in
// °F or both in °C.
HumidityResult relativeHumidity(const QString& temperature, const QString& dewpoint,
                                UnitFamily units, const QLocale& locale = QLocale());

// The same on values already read, as the page checks them once they are numbers.
HumidityResult relativeHumidity(double temperature, double dewpoint, UnitFamily units);

// A relative humidity as the page shows it: whole percent in at least two digits.
numbers::ShownNumber shownHumidity(double percent);

// The page's formula on numbers in °C: e(dewpoint) / e(temperature) × 100, where e is the
// Magnus–Tetens saturation vapour pressure in base 10. None where the formula means nothing
// (-237.7 °C and below) or the arithmetic overflows.
std::optional<double> relativeHumidityPercent(double temperatureC, double dewpointC);

} // namespace nimbrel::calculators
