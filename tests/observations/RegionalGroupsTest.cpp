// SPDX-License-Identifier: MIT
// Groups some services add to the body: each shape read into its values, and words of almost
// that shape read as nothing.
#include "observations/RegionalGroups.h"
#include "QtPrinting.h"

#include <gtest/gtest.h>

using namespace nimbrel::observations;

TEST(RegionalGroups, TheSeaSurface) {
    struct Row {
        const char* group;
        // An empty optional means the group was accepted but gave no value for that part, either
        // because it holds slashes or because the other part was reported.
        std::optional<int> temperature, state, waves;
    };
    // M makes the temperature negative, so WM01 gives -1. In W///S4 the first two slashes fill the
    // temperature and the third separates, leaving only state 4.
    const Row read[] = {
        {"W19/S3", 19, 3, {}},     {"WM01/S4", -1, 4, {}},  {"W///S4", {}, 4, {}},
        {"W15/S/", 15, {}, {}},    {"W12/H17", 12, {}, 17}, {"W12/H///", 12, {}, {}},
        {"W///H123", {}, {}, 123},
    };
    for (const Row& row : read) {
        const auto sea = readSeaSurface(QString::fromUtf8(row.group));
        ASSERT_TRUE(sea) << row.group;
        EXPECT_EQ(sea->temperatureC, row.temperature) << row.group;
        EXPECT_EQ(sea->state, row.state) << row.group;
        EXPECT_EQ(sea->waveHeightDm, row.waves) << row.group;
    }
    // The temperature takes exactly two characters, the state one and the wave height at most
    // three; a missing temperature takes no M.
    for (const char* group : {"W", "WS", "X19/S3", "W190S3", "W19/S", "W19/S33", "W19/H1234",
                              "WM//S3", "WXX/S3", "W1/S3", "W123/S3", "W19/SX", "W19/X3"})
        EXPECT_FALSE(readSeaSurface(QString::fromUtf8(group))) << group;
}

TEST(RegionalGroups, IcingAndTurbulenceLayers) {
    // Read digit by digit: 6 is icing, 1 the figure, 035 hundreds of feet (3500) and 3 thousands
    // of feet (3000).
    const auto icing = readHazardLayer(u"610353");
    ASSERT_TRUE(icing);
    EXPECT_EQ(icing->hazard, LayerHazard::Icing);
    EXPECT_EQ(icing->figure, 1);
    EXPECT_EQ(icing->baseFt, 3500);
    EXPECT_EQ(icing->thicknessFt, 3000);
    // X in the figure's place counts as 10 for turbulence; with icing, as in 6X0304 below, it is
    // refused.
    const auto extreme = readHazardLayer(u"5X0002");
    ASSERT_TRUE(extreme);
    EXPECT_EQ(extreme->hazard, LayerHazard::Turbulence);
    EXPECT_EQ(extreme->figure, 10);
    EXPECT_EQ(extreme->thicknessFt, 2000);
    for (const char* group : {"6X0304", "61X304", "61030X", "710353", "61035", "6103531"})
        EXPECT_FALSE(readHazardLayer(QString::fromUtf8(group))) << group;
}

TEST(RegionalGroups, ColourStates) {
    const auto black = readColour(u"BLACKAMB");
    ASSERT_TRUE(black);
    EXPECT_EQ(black->state, ColourState::Amber);
    EXPECT_TRUE(black->black);
    EXPECT_EQ(readColour(u"BLU+")->state, ColourState::BluePlus);
    EXPECT_FALSE(readColour(u"YLO2")->black);
    // BLACK only prefixes a colour and is refused alone.
    for (const char* group : {"BLACK", "BLUE", "YLO3", "GRNX"})
        EXPECT_FALSE(readColour(QString::fromUtf8(group))) << group;
}
