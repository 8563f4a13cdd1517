// SPDX-License-Identifier: MIT
#include "numbers/NumberReader.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace nimbrel::numbers {
namespace {

constexpr qsizetype longestPlainNumber = 64;

// Digits with at most one decimal separator between digits, and an optional leading minus: the
// common case, converted without the locale's full parser. The result is the same, as both round
// the decimal value correctly, and every locale's parser takes ASCII digits and a hyphen-minus.
// Every other text takes the full parser. The locale is asked for its decimal separator only when
// the text needs it: the answer costs more than converting the digits.
bool readPlainNumber(QStringView text, const QLocale& locale, double& value) {
    static constexpr double powersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (text.isEmpty() || text.size() > longestPlainNumber)
        return false;
    char ascii[longestPlainNumber];
    std::uint64_t digits = 0;
    int count = 0;
    int decimals = 0;
    qsizetype pointAt = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9') {
            ascii[i] = static_cast<char>(c);
            digits = digits * 10 + (c - u'0');
            ++count;
            decimals += pointAt >= 0;
        } else if (c == u'-' && i == 0) {
            ascii[i] = '-';
        } else if (pointAt < 0 && count > 0 && locale.decimalPoint() == QChar(c)) {
            ascii[i] = '.';
            pointAt = i;
        } else {
            return false;
        }
    }
    if (count == 0 || pointAt == text.size() - 1)
        return false;
    // Up to 15 digits convert exactly: the digits as a whole number and the power of ten are both
    // exact doubles, and one division rounds correctly.
    if (count <= 15) {
        const double magnitude = static_cast<double>(digits) / powersOfTen[decimals];
        value = text[0] == u'-' ? -magnitude : magnitude;
        return true;
    }
    const auto [end, error] = std::from_chars(ascii, ascii + text.size(), value);
    return error == std::errc() && end == ascii + text.size();
}

bool finite(double value, bool ok, double& into) {
    if (!ok || !std::isfinite(value))
        return false;
    into = value;
    return true;
}

// Some locales write their minus sign with a direction mark (U+200E, U+200F or U+061C) that the
// locale's parser refuses, though it takes a plain minus: the formatter writes that sign, so a
// number it wrote must read back.
bool readWithMarkedMinus(const QString& text, const QLocale& locale, double& into) {
    const QString minus = locale.negativeSign();
    const QStringView number = QStringView(text).trimmed();
    if (minus.size() < 2 || !number.startsWith(minus))
        return false;
    bool ok = false;
    const double value = locale.toDouble(u'-' + number.sliced(minus.size()), &ok);
    return finite(value, ok, into);
}

bool readByLocale(const QString& text, const QLocale& locale, double& into) {
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    if (!ok)
        return readWithMarkedMinus(text, locale, into);
    return finite(value, ok, into);
}

} // namespace

bool readNumberInto(const QString& text, const QLocale& locale, double& value) {
    return readPlainNumber(text, locale, value) || readByLocale(text, locale, value);
}

} // namespace nimbrel::numbers
