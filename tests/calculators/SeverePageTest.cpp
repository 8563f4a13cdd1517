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
