// SPDX-License-Identifier: MIT
#include "calculators/Humidity.h"
#include "OutcomeSummary.h"
#include "QtPrinting.h"

#include <gtest/gtest.h>

using namespace nimbrel::calculators;

namespace {

constexpr auto F = UnitFamily::Fahrenheit;
constexpr auto C = UnitFamily::Celsius;
const QString rare = "Nimbrel: It is extremely rare to see the air temperature less than the "
                     "dewpoint temperature. Please enter another value. | focus txtRHDew+select";
const QString temperatureOut = "Nimbrel: The temperature is out of range for this calculation. "
                               "Please enter another value. | focus txtRHTemp+select";
const QString dewpointOut = "Nimbrel: The dewpoint is out of range for this calculation. Please "
                            "enter another value. | focus txtRHDew+select";

} // namespace

TEST(Humidity, ResultsAndValidationOrder) {
    const struct {
        const char* temperature;
        const char* dewpoint;
        UnitFamily units;
        QString expected;
    } cases[] = {
        {"70", "50", F, "lblRH=49%"},
        {"20", "10", C, "lblRH=53%"},
        {"-20", "-30", C, "lblRH=40%"},
        {"-5", "-5", C, "lblRH=100%"},
        {"25", "24.99", C, "lblRH=100%"},
        {"30", "-10", C, "lblRH=07%"},
        {"100", "0", F, "lblRH=02%"},
        {"", "", F, "Nimbrel: Please enter a number | focus txtRHTemp+select"},
        {"warm", "50", C, "Nimbrel: Please enter a number | focus txtRHTemp+select"},
        {"70", "", F, "Nimbrel: Please enter a number | focus txtRHDew+select"},
        // Compared as entered, before any conversion.
        {"70", "71", F, rare},
        {"70", "71", C, rare},
        // At -237.7 °C the exponent's divisor is zero; below it the formula means nothing, and
        // just above it the temperature's saturation pressure underflows to zero.
        {"-237.7", "-237.7", C, temperatureOut},
        {"-395.86", "-400", F, temperatureOut},
        {"-300", "-400", C, temperatureOut},
        {"-235", "-236", C, temperatureOut},
        {"20", "-237.7", C, dewpointOut},
        {"20", "-500", F, dewpointOut},
        {"20", "-237.6", C, "lblRH=00%"},
        {"1e308", "20", C, temperatureOut},
    };
    for (const auto& c : cases)
        EXPECT_EQ(summary(relativeHumidity(c.temperature, c.dewpoint, c.units)), c.expected)
            << c.temperature << " / " << c.dewpoint;
}
