// SPDX-License-Identifier: MIT
#pragma once

#include "calculators/UnitFamily.h"
#include "widgets/PageOutcome.h"

#include <QLocale>

namespace nimbrel::calculators {

// The Calculate button of the Wind Chill page: wind speed and temperature exactly as typed, in MPH
// and °F or in km/h and °C. Writes windchill.
widgets::PageOutcome windChill(const QString& speed, const QString& temperature, UnitFamily units,
                               const QLocale& locale = QLocale());

} // namespace nimbrel::calculators
