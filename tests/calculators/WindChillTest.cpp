// SPDX-License-Identifier: MIT
#include "calculators/WindChill.h"
#include "OutcomeSummary.h"
#include "QtPrinting.h"

#include <gtest/gtest.h>

using namespace nimbrel::calculators;

namespace {

constexpr auto F = UnitFamily::Fahrenheit;
constexpr auto C = UnitFamily::Celsius;
const char* const missing = "Nimbrel: Oops!  You must enter both a Wind Speed and Temperature "
                            "value to calculate Wind Chill!";

} // namespace

TEST(WindChill, ResultsAndValidationOrder) {
    const struct {
        const char* speed;
        const char* temperature;
        UnitFamily units;
        QString expected;
    } cases[] = {
        {"10", "20", F, "windchill=3.7 °F"},
        {"20", "0", F, "windchill=-38.5 °F"},
        {"30", "-10", F, "windchill=-62.9 °F"},
        {"0", "20", F, "windchill=57.5 °F"},
        {"16", "-7", C, "windchill=-16.1 °C"},
        {"0", "0", C, "windchill=17.3 °C"},
        // Fast and cold: here a km/h factor a little below or above 0.6214 changes the tenth.
        {"31", "-58", C, "windchill=-95.5 °C"},
        {"40", "-38", C, "windchill=-71.9 °C"},
        {"", "", F, missing + QString(" | focus windspeed")},
        {"", "abc", C, missing + QString(" | focus windspeed")},
        {"abc", "", F, missing + QString(" | focus temperature")},
        {"abc", "20", F, "Nimbrel: Please enter a valid number!"},
        {"10", "cold", F, "Nimbrel: Please enter a valid number!"},
        {" ", "20", F, "Nimbrel: Please enter a valid number!"},
        // A negative speed has no square root; huge values overflow.
        {"-5", "20", F, "Nimbrel: Please enter a Wind Speed of zero or more!"},
        {"-5", "-7", C, "Nimbrel: Please enter a Wind Speed of zero or more!"},
        {"1e308", "1e308", F, "Nimbrel: Please enter realistic Wind Speed and Temperature values!"},
        {"10", "1e308", C, "Nimbrel: Please enter realistic Wind Speed and Temperature values!"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(summary(windChill(c.speed, c.temperature, c.units)), c.expected)
            << c.speed << " / " << c.temperature;
}
