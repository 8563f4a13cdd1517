// SPDX-License-Identifier: MIT
#include "calculators/Moisture.h"
#include "OutcomeSummary.h"
#include "QtPrinting.h"

#include <gtest/gtest.h>

using namespace nimbrel::calculators;

namespace {

constexpr auto F = UnitFamily::Fahrenheit;
constexpr auto C = UnitFamily::Celsius;

QString results(const char* dewpoint, const char* humidity) {
    return QString("lblDew1=%1 | RH=%2 | lblRel=%2%").arg(dewpoint, humidity);
}

} // namespace

TEST(Moisture, ResultsAndValidationOrder) {
    const struct {
        const char* dry;
        const char* wet;
        const char* pressure;
        UnitFamily units;
        QString expected;
    } cases[] = {
        {"75", "65", "29.92", F, results("59.6°F", "58.7")},
        {"24", "18", "1013", C, results("14.7°C", "55.9")},
        {"70", "70", "29.92", F, results("70.0°F", "100.0")},
        {"100", "60", "29.92", F, results("15.4°F", "4.7")},
        {"", "", "", F, "Nimbrel: Please enter a valid Dry Bulb Temperature!"},
        {"75", "wet", "", F, "Nimbrel: Please enter a valid Wet Bulb Temperature!"},
        {"75", "65", "", F, "Nimbrel: Please enter a valid Station Pressure!"},
        {"65", "66", "29.92", F,
         "Nimbrel: Sorry, the Wet Bulb Temperature can not be greater then the Dry Bulb "
         "Temperature!"},
        // The psychrometer equation gives no vapour pressure above zero: no dewpoint exists.
        {"100", "40", "29.92", F,
         "Nimbrel: Sorry, the Wet Bulb Temperature is too far below the Dry Bulb Temperature to "
         "calculate a dewpoint!"},
        // At or near absolute zero the saturation pressure is zero or means nothing.
        {"-273.15", "-273.15", "1013", C,
         "Nimbrel: Sorry, the Wet Bulb Temperature is too low for this calculation!"},
        {"20", "-273.15", "1013", C,
         "Nimbrel: Sorry, the Wet Bulb Temperature is too low for this calculation!"},
        {"-300", "-400", "1013", C,
         "Nimbrel: Sorry, the Wet Bulb Temperature is too low for this calculation!"},
        {"-268", "-269", "0", C,
         "Nimbrel: Sorry, the Wet Bulb Temperature is too low for this calculation!"},
        {"70", "60", "1e308", F,
         "Nimbrel: Sorry, these values are out of range for this "
         "calculation!"},
        {"70", "70", "1e308", F,
         "Nimbrel: Sorry, these values are out of range for this "
         "calculation!"},
        {"70", "60", "-1e308", F,
         "Nimbrel: Sorry, these values are out of range for this "
         "calculation!"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(summary(psychrometric(c.dry, c.wet, c.pressure, c.units)), c.expected)
            << c.dry << " / " << c.wet << " / " << c.pressure;
}
