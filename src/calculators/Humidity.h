// SPDX-License-Identifier: MIT
#pragma once

#include "calculators/UnitFamily.h"
#include "widgets/PageOutcome.h"

#include <QLocale>
#include <optional>

namespace nimbrel::calculators {

// The Calculate button of the Humidity page: temperature and dewpoint exactly as typed, both in
// °F or both in °C. Writes lblRH.
widgets::PageOutcome relativeHumidity(const QString& temperature, const QString& dewpoint,
                                      UnitFamily units, const QLocale& locale = QLocale());

// The page's formula on numbers in °C: e(dewpoint) / e(temperature) × 100, where e is the
// Magnus–Tetens saturation vapour pressure in base 10. None where the formula means nothing
// (-237.7 °C and below) or the arithmetic overflows.
std::optional<double> relativeHumidityPercent(double temperatureC, double dewpointC);

} // namespace nimbrel::calculators
