// SPDX-License-Identifier: MIT
#include "calculators/MoisturePage.h"
#include "PageHarness.h"
#include "QtPrinting.h"
#include "numbers/NumberFormat.h"

#include <QSignalSpy>

using namespace nimbrel::calculators;
using namespace nimbrel::numbers;

class MoisturePageTest : public PageHarness<MoisturePage> {
protected:
    QSignalSpy handedOver{&page, &MoisturePage::humidityCalculated};
};

TEST_F(MoisturePageTest, HandsTheHumidityOnOnlyWhenItCalculates) {
    type("txtDry", "75");
    type("txtWet", "65");
    type("txtPressure", "29.92");
    click("Command6");
    EXPECT_EQ(texts({"lblDew1", "lblRel"}), QStringList({"59.6°F", "58.7%"}));
    ASSERT_EQ(handedOver.size(), 1);
    EXPECT_EQ(formatNumber(handedOver[0][0].toDouble(), NumberPattern::OneDecimal), "58.7");
    type("txtWet", "76");
    click("Command6");
    EXPECT_EQ(handedOver.size(), 1);
    EXPECT_EQ(texts({"lblDew1", "lblRel"}), QStringList({"59.6°F", "58.7%"}));
}

TEST_F(MoisturePageTest, UnitOptionKeepsResultsAndResetKeepsTheUnits) {
    type("txtDry", "24");
    type("txtWet", "18");
    type("txtPressure", "1013");
    click("optC2");
    click("Command6");
    click("optF2");
    EXPECT_EQ(texts({"dryunit", "wetunit", "pressunit"}), QStringList({"°F", "°F", "In. Hg"}));
    EXPECT_EQ(texts({"lblDew1", "lblRel"}), QStringList({"14.7°C", "55.9%"}));
    click("optC2");
    click("Command1");
    EXPECT_EQ(texts({"txtDry", "txtWet", "txtPressure", "lblDew1", "lblRel"}),
              QStringList({"", "", "", "", ""}));
    EXPECT_EQ(texts({"dryunit", "wetunit", "pressunit"}), QStringList({"°C", "°C", "millibars"}));
}
