// SPDX-License-Identifier: MIT
#include "numbers/NumberFormat.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

namespace nimbrel::numbers {
namespace {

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

// |value| × 10^decimals rounded to a whole number, to nearest with an exact half going to the even
// neighbour, computed exactly from the binary value; none when it does not fit 64 bits.
std::optional<std::uint64_t> scaledMagnitude(double value, int decimals) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biasedExponent = static_cast<int>((bits >> 52) & 0x7FF);
    if (biasedExponent == 0x7FF)
        return std::nullopt;
    std::uint64_t scaled = bits & ((std::uint64_t(1) << 52) - 1);
    if (biasedExponent != 0)
        scaled |= std::uint64_t(1) << 52;
    // |value| = scaled × 2^exponent; scaled × 100 stays below 2^60.
    const int exponent = std::max(biasedExponent, 1) - 1075;
    for (int i = 0; i < decimals; ++i)
        scaled *= 10;
    if (exponent >= 0) {
        if (exponent >= 64 || scaled > (~std::uint64_t(0) >> exponent))
            return std::nullopt;
        return scaled << exponent;
    }
    const int shift = -exponent;
    if (shift >= 62) // below 2^60 / 2^62: less than a quarter, which rounds to 0
        return 0;
    const std::uint64_t whole = scaled >> shift;
    const std::uint64_t rest = scaled & ((std::uint64_t(1) << shift) - 1);
    const std::uint64_t half = std::uint64_t(1) << (shift - 1);
    return whole + (rest > half || (rest == half && (whole & 1) != 0));
}

// Writes the digits of a magnitude scaled by 10^decimals backwards from `end`, with `point`
// before the decimals and at least `leastDigits` digits before it.
void writeBackwards(QChar* end, std::uint64_t magnitude, int decimals, int leastDigits,
                    QStringView point) {
    QChar* at = end;
    for (int i = 0; i < decimals; ++i, magnitude /= 10)
        *--at = QLatin1Char(static_cast<char>('0' + magnitude % 10));
    if (decimals > 0) {
        at -= point.size();
        std::copy(point.begin(), point.end(), at);
    }
    for (int i = 0; i < leastDigits || magnitude != 0; ++i, magnitude /= 10)
        *--at = QLatin1Char(static_cast<char>('0' + magnitude % 10));
}

int digitCount(std::uint64_t magnitude, int leastDigits) {
    int count = 1;
    for (; magnitude >= 10; magnitude /= 10)
        ++count;
    return std::max(count, leastDigits);
}

// Beyond 64 bits: the library's exact conversion, then the locale's symbols.
QString formatLarge(double value, int decimals, const NumberSigns& signs, QStringView unit) {
    // Room for the longest double written in full: 309 digits, a point and two decimals.
    char buffer[400];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::fixed, decimals)
                          .ptr;
    QString text = value < 0 ? signs.negativeSign : QString();
    for (const char* c = buffer; c != end; ++c) {
        if (*c == '.')
            text += signs.decimalPoint;
        else
            text += QLatin1Char(*c);
    }
    return text + unit;
}

} // namespace

NumberSigns::NumberSigns(const QLocale& locale)
    : decimalPoint(locale.decimalPoint()), negativeSign(locale.negativeSign()) {}

qsizetype writeNumber(QChar* out, qsizetype room, const ShownNumber& number,
                      const NumberSigns& signs) {
    const auto [value, pattern, unit] = number;
    const int decimals = decimalsOf(pattern);
    const std::optional<std::uint64_t> magnitude = scaledMagnitude(value, decimals);
    if (!magnitude) {
        const QString large = formatLarge(value, decimals, signs, unit);
        if (large.size() <= room)
            std::copy(large.begin(), large.end(), out);
        return large.size();
    }
    const int leastDigits = pattern == NumberPattern::TwoDigits ? 2 : 1;
    // A value that rounds to zero is shown without a minus sign.
    const QStringView minus =
        std::signbit(value) && *magnitude != 0 ? QStringView(signs.negativeSign) : QStringView();
    const QStringView point = decimals > 0 ? QStringView(signs.decimalPoint) : QStringView();
    const int digits = digitCount(*magnitude, decimals + leastDigits);
    const qsizetype size = minus.size() + digits + point.size() + unit.size();
    if (size > room)
        return size;
    out = std::copy(minus.begin(), minus.end(), out);
    std::copy(unit.begin(), unit.end(), out + digits + point.size());
    writeBackwards(out + digits + point.size(), *magnitude, decimals, leastDigits, point);
    return size;
}

QString formatNumber(double value, NumberPattern pattern, const QLocale& locale, QStringView unit) {
    QChar usual[32];
    const ShownNumber number{value, pattern, unit};
    const NumberSigns signs(locale);
    const qsizetype size = writeNumber(usual, std::size(usual), number, signs);
    if (size <= qsizetype(std::size(usual)))
        return QString(usual, size);
    QString text(size, Qt::Uninitialized);
    writeNumber(text.data(), size, number, signs);
    return text;
}

// The default rounding mode rounds an exact half to the even neighbour, exactly from the binary
// value.
double roundedWhole(double value) {
    return std::nearbyint(value);
}

} // namespace nimbrel::numbers
