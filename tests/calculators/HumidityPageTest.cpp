// SPDX-License-Identifier: MIT
#include "calculators/HumidityPage.h"
#include "PageHarness.h"
#include "QtPrinting.h"

using namespace nimbrel::calculators;

using HumidityPageTest = PageHarness<HumidityPage>;

TEST_F(HumidityPageTest, ABadValueIsFocusedAndSelectedSoTypingReplacesIt) {
    type("txtRHTemp", "70");
    type("txtRHDew", "50");
    click("ResetRH");
    EXPECT_EQ(text("lblRH"), "49%");
    type("txtRHDew", "71");
    box("txtRHTemp")->setFocus();
    click("ResetRH");
    EXPECT_EQ(page.focusWidget(), box("txtRHDew"));
    EXPECT_EQ(box("txtRHDew")->selectedText(), "71");
    EXPECT_EQ(text("lblRH"), "49%");
    type("txtRHTemp", "");
    click("ResetRH");
    EXPECT_EQ(page.focusWidget(), box("txtRHTemp"));
    ASSERT_EQ(sink.shown.size(), 2);
    EXPECT_EQ(sink.shown[1].text, "Please enter a number");
}

TEST_F(HumidityPageTest, UnitOptionKeepsTheResultAndResetKeepsTheUnit) {
    type("txtRHTemp", "70");
    type("txtRHDew", "50");
    click("ResetRH");
    click("optC1");
    EXPECT_EQ(texts({"lbltemp", "lbldew", "lblRH"}), QStringList({"°C", "°C", "49%"}));
    click("Command_RH");
    EXPECT_EQ(texts({"txtRHTemp", "txtRHDew", "lblRH"}), QStringList({"", "", ""}));
    EXPECT_EQ(texts({"lbltemp", "lbldew"}), QStringList({"°C", "°C"}));
    EXPECT_TRUE(isChecked("optC1"));
}

// Values from elsewhere arrive as numbers in °C: the page shows them as typed numbers and works
// out the humidity from them, with the page's own checks.
TEST_F(HumidityPageTest, ValuesFromElsewhereAreShownAndCalculatedInCelsius) {
    page.calculateInCelsius(20, 10);
    EXPECT_TRUE(isChecked("optC1"));
    EXPECT_EQ(texts({"txtRHTemp", "txtRHDew", "lblRH"}), QStringList({"20", "10", "53%"}));
    page.calculateInCelsius(-2.5, -7.25);
    EXPECT_EQ(texts({"txtRHTemp", "txtRHDew", "lblRH"}), QStringList({"-2.5", "-7.2", "70%"}));
    EXPECT_TRUE(sink.shown.isEmpty());
    page.calculateInCelsius(5, 6);
    ASSERT_EQ(sink.shown.size(), 1);
    EXPECT_EQ(page.focusWidget(), box("txtRHDew"));
    EXPECT_EQ(text("lblRH"), "70%");
}
