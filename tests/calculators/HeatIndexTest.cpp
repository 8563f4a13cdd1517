// SPDX-License-Identifier: MIT
#include "calculators/HeatIndex.h"
#include "OutcomeSummary.h"
#include "QtPrinting.h"

#include <gtest/gtest.h>

using namespace nimbrel::calculators;

namespace {

constexpr auto F = UnitFamily::Fahrenheit;
constexpr auto C = UnitFamily::Celsius;
const QString missing = "Nimbrel: Oops!  You must enter a Relative Humidity Value and Temperature "
                        "to calculate Heat Index!";
const QString notANumber = "Nimbrel: Please enter a valid number!";
const QString unrealistic = "Nimbrel: Please enter a realistic humidity value!";

QString enteredInF(const char* f, const char* c) {
    return QString("outf=%1 | outc=%2 | optf=-> | optc=").arg(f, c);
}

} // namespace

TEST(HeatIndex, ResultsMarkersAndValidationOrder) {
    const struct {
        const char* humidity;
        const char* temperature;
        UnitFamily unit;
        QString expected;
    } cases[] = {
        {"50", "90", F, enteredInF("94.6", "34.8")},
        {"40", "100", F, enteredInF("109.3", "42.9")},
        {"0", "80", F, enteredInF("77.8", "25.4")},
        {"100", "80", F, enteredInF("87.2", "30.7")},
        {"50", "0", F, enteredInF("327.7", "164.3")},
        {"50", "32", C, "outc=34.4 | outf=93.9 | optf= | optc=->"},
        {"", "", F, missing + " | focus RH"},
        {"abc", "", F, notANumber},
        {"50", "", F, missing + " | focus temp"},
        {"50", "hot", C, notANumber},
        {"100.5", "90", F, unrealistic},
        {"-1", "90", F, unrealistic},
        {"-1", "x", F, notANumber},
        // The squares of a huge temperature overflow.
        {"50", "1e200", F, "Nimbrel: Please enter a realistic temperature value!"},
        {"50", "-1e200", C, "Nimbrel: Please enter a realistic temperature value!"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(summary(heatIndex(c.humidity, c.temperature, c.unit)), c.expected)
            << c.humidity << " / " << c.temperature;
}
