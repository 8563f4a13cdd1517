// SPDX-License-Identifier: MIT
#include "numbers/NumberFormat.h"
#include "numbers/NumberReader.h"

#include "QtPrinting.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace nimbrel::numbers;

using nimbrel::numbers::formatNumber;
using nimbrel::numbers::NumberPattern;
using nimbrel::numbers::readNumber;

TEST(NumberReader, AcceptsWholeNumbersOnly) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"12.5", 12.5},
        {" 7 ", 7},
        {"-5", -5},
        {"1e3", 1000},
        {"1,000", 1000},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e999", std::nullopt},
        {"-1e999", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

// The reader's quick path for plain digits must agree with the locale's own parser, in every
// locale Qt knows.
TEST(NumberReader, AgreesWithTheLocalesParser) {
    const char* texts[] = {"0",
                           "-0",
                           "10",
                           "-5",
                           "007",
                           "1.",
                           ".5",
                           "-.5",
                           "1.2.3",
                           "+5",
                           "-",
                           "--5",
                           "5-",
                           "1,5",
                           "1.25",
                           "3,75",
                           "1e5",
                           "0.1",
                           "123456.789",
                           "9007199254740993",
                           "1,234.5",
                           "1.234,5",
                           "12 345",
                           "0.3",
                           "2.675",
                           "999999999999999",
                           "-0.000000000000001",
                           "1.000000000000001",
                           "12345678901234.5"};
    for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                          QLocale::AnyTerritory)) {
        for (const char* text : texts) {
            bool ok = false;
            const double expected = locale.toDouble(QString::fromUtf8(text), &ok);
            const std::optional<double> read = readNumber(QString::fromUtf8(text), locale);
            EXPECT_EQ(read.has_value(), ok) << text << ' ' << locale.name().toStdString();
            if (read && ok) {
                EXPECT_EQ(*read, expected) << text << ' ' << locale.name().toStdString();
            }
        }
    }
}

TEST(NumberReader, FollowsTheRegionalDecimalSeparator) {
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(readNumber("12,5", german), 12.5);
    EXPECT_EQ(readNumber("12.5", german), std::nullopt);
}

TEST(NumberFormat, Patterns) {
    const struct {
        double value;
        NumberPattern pattern;
        const char* text;
        QLocale locale = QLocale();
    } cases[] = {
        {37.777, NumberPattern::OneDecimal, "37.8"},
        {101325, NumberPattern::TwoDecimals, "101325.00"},
        {1013.24, NumberPattern::Whole, "1013"},
        {5, NumberPattern::TwoDigits, "05"},
        {123, NumberPattern::TwoDigits, "123"},
        {0.4, NumberPattern::Whole, "0"},
        {1234567.891, NumberPattern::TwoDecimals, "1234567.89"},
        // Halfway in decimal, but the binary value decides: 273.15 lies just below its half.
        // An exact half goes to the even neighbour.
        {0 + 273.15, NumberPattern::OneDecimal, "273.1"},
        {0.125, NumberPattern::TwoDecimals, "0.12"},
        {0.375, NumberPattern::TwoDecimals, "0.38"},
        {2.5, NumberPattern::Whole, "2"},
        {3.5, NumberPattern::Whole, "4"},
        {-2.5, NumberPattern::Whole, "-2"},
        {1e20, NumberPattern::Whole, "100000000000000000000"},
        // A negative value that rounds to zero loses its sign.
        {-0.04, NumberPattern::OneDecimal, "0.0"},
        {-0.4, NumberPattern::TwoDigits, "00"},
        {-0.06, NumberPattern::OneDecimal, "-0.1"},
        {-7, NumberPattern::TwoDigits, "-07"},
        // The locale's own minus sign, here U+2212.
        {-3.25, NumberPattern::OneDecimal, "−3,2", QLocale(QLocale::Swedish, QLocale::Sweden)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatNumber(c.value, c.pattern, c.locale), QString::fromUtf8(c.text)) << c.value;
}

// The formatter rounds in whole numbers where the value allows: it must agree with the library's
// exact conversion everywhere, halves and the edges of 64 bits included.
TEST(NumberFormat, AgreesWithTheExactDecimalConversion) {
    std::vector<double> values{0.0,
                               -0.0,
                               5e-324,
                               0.005,
                               0.015,
                               0.025,
                               0.045,
                               1e15 + 0.5,
                               std::ldexp(1.0, 63),
                               std::ldexp(1.0, 64) - 2048,
                               std::ldexp(1.0, 64),
                               1.8e17,
                               1.9e17,
                               1e300};
    for (int k = -3000; k <= 3000; ++k) {
        values.push_back(k / 1000.0);
        values.push_back(k / 8.0);
        values.push_back(k * 1234.5678);
    }
    const struct {
        NumberPattern pattern;
        int decimals;
    } patterns[] = {
        {NumberPattern::OneDecimal, 1}, {NumberPattern::TwoDecimals, 2}, {NumberPattern::Whole, 0}};
    for (const double value : values) {
        for (const auto& p : patterns) {
            char buffer[400];
            const char* end = std::to_chars(buffer, buffer + sizeof buffer, value,
                                            std::chars_format::fixed, p.decimals)
                                  .ptr;
            QString exact = QString::fromLatin1(buffer, end - buffer);
            if (!exact.contains(QRegularExpression("[1-9]")))
                exact.remove(u'-');
            EXPECT_EQ(formatNumber(value, p.pattern, QLocale::c()), exact) << value;
        }
    }
}

// Every text the formatter writes reads back as the number it shows, in every locale Qt knows:
// the Conversions page reads its first result back to compute the next.
TEST(NumberFormat, ReadsBackInEveryLocale) {
    const double values[] = {-0.394, 0.05, -7, 1234567.891, -1234567.891, 1e20, -1e20};
    const NumberPattern patterns[] = {NumberPattern::OneDecimal, NumberPattern::TwoDecimals,
                                      NumberPattern::Whole, NumberPattern::TwoDigits};
    for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                          QLocale::AnyTerritory)) {
        for (const double value : values) {
            for (const NumberPattern pattern : patterns) {
                const QString text = formatNumber(value, pattern, locale);
                const std::optional<double> shown =
                    readNumber(formatNumber(value, pattern, QLocale::c()), QLocale::c());
                EXPECT_EQ(readNumber(text, locale), shown)
                    << locale.name().toStdString() << ' ' << text.toStdString();
            }
        }
    }
}

TEST(NumberFormat, UsesTheRegionalDecimalSeparatorWithoutGrouping) {
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(formatNumber(1234.5, NumberPattern::TwoDecimals, german), "1234,50");
}
