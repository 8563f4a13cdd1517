// SPDX-License-Identifier: MIT
#include "observations/DerivedValues.h"

#include <gtest/gtest.h>

using namespace nimbrel::observations;

TEST(DerivedValues, WindChillAndHeatIndexOnlyWhereTheyApply) {
    EXPECT_NEAR(*windChill2001(50, 3), 49.7, 0.05); // at both bounds
    EXPECT_FALSE(windChill2001(50.1, 10));
    EXPECT_FALSE(windChill2001(30, 2.9));
    EXPECT_NEAR(*windChill2001(0, 15), -19.4, 0.05); // NWS table: -19
    EXPECT_FALSE(heatIndexNws(79.9, 90));
    EXPECT_NEAR(*heatIndexNws(80, 0), 77.7, 0.05);   // the simple formula
    EXPECT_NEAR(*heatIndexNws(90, 50), 94.6, 0.05);  // the regression, as the Heat Index page
    EXPECT_NEAR(*heatIndexNws(95, 10), 89.4, 0.05);  // with the dry adjustment
    EXPECT_NEAR(*heatIndexNws(85, 90), 101.8, 0.05); // with the humid adjustment
}

TEST(DerivedValues, FlightCategoryTakesTheWorseOfCeilingAndVisibility) {
    auto conditions = [](std::optional<double> miles, std::vector<Cloud> clouds,
                         std::optional<Bound> bound = std::nullopt) {
        Conditions c;
        if (miles) {
            Visibility v;
            v.statuteMiles = *miles;
            v.metres = *miles * 1609.344;
            v.bound = bound;
            c.visibility = v;
        }
        c.clouds = QList<Cloud>(clouds.begin(), clouds.end());
        return c;
    };
    const Cloud clear{CloudCover::Clear, std::nullopt, {}};
    const struct {
        Conditions conditions;
        std::optional<FlightCategory> category;
    } cases[] = {
        {conditions(10, {clear}), FlightCategory::VFR},
        {conditions(5, {clear}), FlightCategory::MVFR},
        {conditions(5, {clear}, Bound::More), FlightCategory::VFR},
        {conditions(3, {{CloudCover::Scattered, 500, {}}}), FlightCategory::MVFR},
        {conditions(2.75, {clear}), FlightCategory::IFR},
        {conditions(1, {clear}), FlightCategory::IFR},
        {conditions(1, {clear}, Bound::Less), FlightCategory::LIFR},
        {conditions(10, {{CloudCover::Few, 200, {}}, {CloudCover::Broken, 3100, {}}}),
         FlightCategory::VFR},
        {conditions(10, {{CloudCover::Broken, 3000, {}}}), FlightCategory::MVFR},
        {conditions(10, {{CloudCover::Overcast, 999, {}}}), FlightCategory::IFR},
        {conditions(10, {{CloudCover::Overcast, 400, {}}}), FlightCategory::LIFR},
        // What is unknown leaves the category open, unless what is known is already the worst.
        {conditions(std::nullopt, {{CloudCover::Overcast, 400, {}}}), FlightCategory::LIFR},
        {conditions(std::nullopt, {clear}), std::nullopt},
        {conditions(10, {}), std::nullopt},
        {conditions(10, {{CloudCover::Broken, std::nullopt, {}}}), std::nullopt},
        {conditions(0.5, {{CloudCover::Broken, std::nullopt, {}}}), FlightCategory::LIFR},
    };
    for (const auto& c : cases)
        EXPECT_EQ(flightCategory(c.conditions), c.category)
            << (c.conditions.visibility ? *c.conditions.visibility->statuteMiles : -1);
}
