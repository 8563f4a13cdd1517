// SPDX-License-Identifier: MIT
#pragma once

#include "calculators/UnitFamily.h"
#include "widgets/PageOutcome.h"

#include <QLocale>

namespace nimbrel::calculators {

// The humidity box of the Heat Index page, which the Moisture page fills in.
inline const QString heatIndexHumidityBox = QStringLiteral("RH");

// The Calculate button of the Moisture page: dry bulb, wet bulb and station pressure exactly as
// typed, in °F and inches of mercury or in °C and millibars. Writes lblDew1, the humidity into
// heatIndexHumidityBox, then lblRel.
widgets::PageOutcome psychrometric(const QString& dryBulb, const QString& wetBulb,
                                   const QString& pressure, UnitFamily units,
                                   const QLocale& locale = QLocale());

} // namespace nimbrel::calculators
