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

// A number as a page shows it: the value, its pattern and the unit written after it.
struct ShownNumber {
    double value;
    NumberPattern pattern;
    QStringView unit = {};
};

inline QString formatNumber(const ShownNumber& number, const QLocale& locale = QLocale()) {
    return formatNumber(number.value, number.pattern, locale, number.unit);
}

// The signs a locale writes numbers with, looked up once for a caller that writes many.
struct NumberSigns {
    explicit NumberSigns(const QLocale& locale);

    QString decimalPoint;
    QString negativeSign;
};

// Writes the number as formatNumber does, unit and all, from `out` when it needs at most `room`
// units, for a caller that writes many numbers without building a string for each. Returns how
// many units it needs; more than `room` means nothing was written.
qsizetype writeNumber(QChar* out, qsizetype room, const ShownNumber& number,
                      const NumberSigns& signs);

// Appends the number as formatNumber writes it to `units`, a growable array of QChar.
template <typename Units>
void appendNumber(Units& units, const ShownNumber& number, const NumberSigns& signs) {
    constexpr qsizetype usual = 32;
    const qsizetype at = units.size();
    units.resize(at + usual);
    qsizetype size = writeNumber(units.data() + at, usual, number, signs);
    if (size > usual) {
        units.resize(at + size);
        writeNumber(units.data() + at, size, number, signs);
    }
    units.resize(at + size);
}

// The number the pattern "0" shows for `value`: rounded as formatNumber rounds it.
double roundedWhole(double value);

} // namespace nimbrel::numbers
