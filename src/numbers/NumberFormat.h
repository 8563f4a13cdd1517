// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

namespace nimbrel::numbers {

// The display patterns of the pages: "0.0", "0.00", "0" and "00".
enum class NumberPattern { OneDecimal, TwoDecimals, Whole, TwoDigits };

// Formats with the locale's decimal separator and minus sign and no grouping, followed by `unit`.
// The exact binary value is rounded to nearest, an exact half to the even neighbour; a value that
// rounds to zero is shown without a minus sign.
QString formatNumber(double value, NumberPattern pattern, const QLocale& locale = QLocale(),
                     QStringView unit = {});

// The number the pattern "0" shows for `value`: rounded as formatNumber rounds it.
double roundedWhole(double value);

} // namespace nimbrel::numbers
