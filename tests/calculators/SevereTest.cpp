// SPDX-License-Identifier: MIT
#include "calculators/Severe.h"
#include "OutcomeSummary.h"
#include "QtPrinting.h"

#include <gtest/gtest.h>

using namespace nimbrel::calculators;
using namespace nimbrel::widgets;

TEST(Severe, BandsIncludeBothBoundsAndGapsNameNothing) {
    using I = SevereIndex;
    const struct {
        I index;
        const char* title;
        std::vector<const char*> values;
        const char* message; // nullptr: no message at all
    } cases[] = {
        {I::TT, "Total Totals (TT)", {"45", "50"}, "Thunderstorms Possible"},
        {I::TT, "Total Totals (TT)", {"51", "55"}, "Strong to Severe Thunderstorms more Likely"},
        {I::TT, "Total Totals (TT)", {"56", "60"}, "Severe Thunderstorms Likely"},
        {I::TT, "", {"44", "44.99", "50.5", "55.01", "60.01", "61"}, nullptr},
        {I::KI, "K Index (KI)", {"30", "-40"}, "Isolated to Scattered Thunderstorms Possible"},
        {I::KI,
         "K Index (KI)",
         {"31", "40"},
         "Scattered to Numerous Thunderstorms with Heavy Rain Possible"},
        {I::KI,
         "K Index (KI)",
         {"41", "100"},
         "Potential for Strong Thunderstorms with Very Heavy Rain"},
        {I::KI, "", {"30.5", "40.5"}, nullptr},
        {I::LI, "Lifted Index (LI)", {"0.5", "1e-300"}, "Stable"},
        {I::LI, "Lifted Index (LI)", {"-1", "-2"}, "Slightly Unstable"},
        {I::LI, "Lifted Index (LI)", {"-3", "-6"}, "Moderately Unstable"},
        {I::LI, "Lifted Index (LI)", {"-7", "-9"}, "Very Unstable"},
        {I::LI, "Lifted Index (LI)", {"-10", "-15"}, "Extremely Unstable"},
        {I::LI, "", {"0", "-0", "-0.5", "-2.5", "-6.5", "-9.5"}, nullptr},
        {I::Sweat, "Sweat", {"300", "399"}, "Potential for Severe Thunderstorms"},
        {I::Sweat, "Sweat", {"400", "1000"}, "Potential for Tornadoes"},
        {I::Sweat, "", {"299", "399.5"}, nullptr},
        {I::Cape, "Cape", {"1", "999"}, "Marginally Unstable"},
        {I::Cape, "Cape", {"1000", "2499"}, "Moderately Unstable"},
        {I::Cape, "Cape", {"2500", "3000", "3499"}, "Very Unstable"},
        {I::Cape, "Cape", {"3500", "6000"}, "Extremely Unstable"},
        {I::Cape, "", {"0", "0.5", "999.5", "2499.5", "3499.5"}, nullptr},
    };
    for (const auto& c : cases) {
        for (const char* value : c.values) {
            const SevereResult result = interpretSevereIndex(c.index, value);
            if (!c.message) {
                EXPECT_EQ(summary(result), "") << value;
                continue;
            }
            EXPECT_EQ(summary(result), c.title + QString(": ") + c.message) << value;
            EXPECT_TRUE(valuesOf(result) && *valuesOf(result)) << value;
        }
    }
}

TEST(Severe, NoIndexGivesNothingAndABadValueAProblem) {
    for (const char* value : {"", "45", "abc"})
        EXPECT_EQ(summary(interpretSevereIndex(std::nullopt, value)), "") << value;
    for (const char* value : {"", "abc", " "}) {
        const SevereResult result = interpretSevereIndex(SevereIndex::Cape, value);
        EXPECT_EQ(summary(result), "Nimbrel: Please enter a valid number! | focus severein+select");
        EXPECT_TRUE(problemOf(result));
    }
}

// The sounding's band column names bands with severeBand, the page with its answer: the two agree
// on every value, and a value the page answers nothing for has no band.
TEST(Severe, TheBandOfAValueIsThePagesAnswer) {
    for (const SevereIndex index : {SevereIndex::TT, SevereIndex::KI, SevereIndex::LI,
                                    SevereIndex::Sweat, SevereIndex::Cape}) {
        for (const double value : {-12.0, -10.0, -9.5, -2.0, -0.0, 0.0, 1e-300, 1.0, 30.0, 30.5,
                                   45.0, 55.5, 60.0, 300.0, 399.5, 999.0, 2500.0, 3500.0}) {
            const std::optional<QString> band = severeBand(index, value);
            const std::optional<SevereAnswer> answer = interpretSevereValue(index, value);
            ASSERT_EQ(band.has_value(), answer.has_value()) << value;
            if (band) {
                EXPECT_EQ(*band, answer->band) << value;
            }
        }
    }
    EXPECT_EQ(severeBand(SevereIndex::LI, 0), std::nullopt);
    EXPECT_EQ(severeBand(SevereIndex::LI, 1e-300), "Stable");
    EXPECT_EQ(severeBand(SevereIndex::Cape, 999.5), std::nullopt);
    EXPECT_EQ(interpretSevereValue(SevereIndex::Cape, 1000)->title, "Cape");
}
