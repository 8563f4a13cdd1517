// SPDX-License-Identifier: MIT
#include "calculators/SeverePage.h"
#include "PageHarness.h"
#include "QtPrinting.h"

using namespace nimbrel::calculators;

using SeverePageTest = PageHarness<SeverePage>;

TEST_F(SeverePageTest, NothingHappensUntilAnIndexIsChosen) {
    for (const char* name : {"TT", "KI", "LI", "Sweat", "Cape"})
        EXPECT_FALSE(isChecked(name)) << name;
    type("severein", "3000");
    click("Cmd_Severe");
    EXPECT_TRUE(sink.shown.isEmpty());
}

TEST_F(SeverePageTest, AnswerIsCaptionedWithTheIndexAndThePageStaysAsItWas) {
    click("LI");
    click("Cape");
    type("severein", "3000");
    click("Cmd_Severe");
    ASSERT_EQ(sink.shown.size(), 1);
    EXPECT_EQ(sink.shown[0].caption, "Cape");
    EXPECT_EQ(sink.shown[0].text, "Very Unstable");
    EXPECT_EQ(text("severein"), "3000");
    EXPECT_TRUE(isChecked("Cape"));
    EXPECT_FALSE(isChecked("LI"));
}

TEST_F(SeverePageTest, ANonNumberIsFocusedAndSelected) {
    click("TT");
    type("severein", "high");
    click("Cmd_Severe");
    ASSERT_EQ(sink.shown.size(), 1);
    EXPECT_EQ(sink.shown[0].text, "Please enter a valid number!");
    EXPECT_EQ(page.focusWidget(), box("severein"));
    EXPECT_EQ(box("severein")->selectedText(), "high");
}

// A value from elsewhere is typed as a whole number, and the answer names the band of the number
// the box shows, not of the value before it was rounded.
TEST_F(SeverePageTest, AValueFromElsewhereIsAnsweredAsTheBoxShowsIt) {
    const struct {
        SevereIndex index;
        double value;
        const char* shown;
        const char* band; // nullptr: no message
    } cases[] = {
        {SevereIndex::LI, 0.4, "0", nullptr},
        {SevereIndex::LI, 0.6, "1", "Stable"},
        {SevereIndex::LI, -0.5, "0", nullptr},
        {SevereIndex::Cape, 2499.5, "2500", "Very Unstable"},
        {SevereIndex::TT, 50.5, "50", "Thunderstorms Possible"},
        {SevereIndex::TT, 51.5, "52", "Strong to Severe Thunderstorms more Likely"},
    };
    for (const auto& c : cases) {
        sink.shown.clear();
        page.enterValue(c.index, c.value);
        EXPECT_EQ(text("severein"), c.shown) << c.value;
        if (!c.band) {
            EXPECT_TRUE(sink.shown.isEmpty()) << c.value;
            continue;
        }
        ASSERT_EQ(sink.shown.size(), 1) << c.value;
        EXPECT_EQ(sink.shown[0].text, c.band) << c.value;
    }
}
