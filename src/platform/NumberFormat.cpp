// SPDX-License-Identifier: MIT
#include "platform/NumberFormat.h"

#include <charconv>

namespace nimbrel {
namespace {

// Writes a double with the pattern's fixed number of decimals, then rebuilds the text with the
// locale's minus sign and decimal point. No group separators are added, and the digits stay ASCII.
int decimalsOf(NumberPattern pattern) {
    switch (pattern) {
    case NumberPattern::OneDecimal:
        return 1;
    case NumberPattern::TwoDecimals:
        return 2;
    case NumberPattern::Whole:
    case NumberPattern::TwoDigits:
        return 0;
    }
    return 0;
}

bool isAllZeroDigits(const char* begin, const char* end) {
    for (const char* c = begin; c != end; ++c)
        if (*c >= '1' && *c <= '9')
            return false;
    return true;
}

} // namespace

QString formatNumber(double value, NumberPattern pattern, const QLocale& locale) {
    // Room for the longest double written in full: 309 digits, a sign, a point and two decimals.
    char buffer[400];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                            std::chars_format::fixed, decimalsOf(pattern));
    if (error != std::errc())
        return QString::number(value, 'f', decimalsOf(pattern));
    const char* digits = buffer;
    // A value that rounds to zero loses its sign: -0.04 with one decimal converts to "-0.0" and is
    // shown as "0.0".
    const bool negative = *digits == '-' && !isAllZeroDigits(digits + 1, end);
    digits += *digits == '-';
    const QString point = locale.decimalPoint();
    // The extra room is for a locale whose sign or point takes more than one UTF-16 unit.
    char16_t text[sizeof buffer + 8];
    qsizetype length = 0;
    const auto append = [&](QStringView part) {
        for (const QChar c : part)
            text[length++] = c.unicode();
    };
    if (negative)
        append(locale.negativeSign());
    // The sign is already written and is not counted as a digit, so -7 becomes "-07" and 12 stays
    // as it is.
    if (pattern == NumberPattern::TwoDigits && end - digits < 2)
        text[length++] = u'0';
    for (const char* c = digits; c != end; ++c)
        if (*c == '.')
            append(point);
        else
            text[length++] = static_cast<char16_t>(*c);
    return QString(reinterpret_cast<const QChar*>(text), length);
}

} // namespace nimbrel
