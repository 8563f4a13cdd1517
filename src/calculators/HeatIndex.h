// SPDX-License-Identifier: MIT
#pragma once

#include "calculators/UnitFamily.h"
#include "widgets/PageOutcome.h"

#include <QLocale>

namespace nimbrel::calculators {

// The Calculate button of the Heat Index page: relative humidity in percent and temperature
// exactly as typed, the temperature in °F or °C. Writes outf, outc and the "->" markers optf and
// optc beside the row of the unit entered.
widgets::PageOutcome heatIndex(const QString& humidity, const QString& temperature, UnitFamily unit,
                               const QLocale& locale = QLocale());

} // namespace nimbrel::calculators
