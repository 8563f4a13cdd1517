// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/PageProblem.h"

#include <QLocale>
#include <QStringList>
#include <QVarLengthArray>

namespace nimbrel::calculators {

// The unit list of the Conversions page, in list order.
const QStringList& conversionUnits();

// The sentences of a conversion, one a result line, in order; none when the unit is not known or
// a bearing lies in no sector.
using ConvertedLines = QVarLengthArray<QString, 3>;

enum class ConversionsBox { Input };

// The Convert button: `input` exactly as typed, `unit` the selected item text (empty when no item
// is selected). The page empties its three result lines first, whatever the outcome.
widgets::PageResult<ConvertedLines, ConversionsBox>
convert(const QString& input, const QString& unit, const QLocale& locale = QLocale());

// The name of the compass point a bearing falls in, or an empty text outside every sector.
QString compassPoint(double bearing);

} // namespace nimbrel::calculators
