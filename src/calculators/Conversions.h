// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/PageOutcome.h"

#include <QLocale>
#include <QStringList>

namespace nimbrel::calculators {

// The unit list of the Conversions page, in list order.
const QStringList& conversionUnits();

// The Convert button: `input` exactly as typed, `unit` the selected item text (empty when no item
// is selected). Writes lblOut1, lblOut2 and lblOut3.
widgets::PageOutcome convert(const QString& input, const QString& unit,
                             const QLocale& locale = QLocale());

// The name of the compass point a bearing falls in, or an empty text outside every sector.
QString compassPoint(double bearing);

} // namespace nimbrel::calculators
