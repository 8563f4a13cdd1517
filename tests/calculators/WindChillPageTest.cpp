// SPDX-License-Identifier: MIT
#include "calculators/WindChillPage.h"
#include "PageHarness.h"
#include "QtPrinting.h"

#include <QAccessible>
#include <QTest>

using namespace nimbrel::calculators;

using WindChillPageTest = PageHarness<WindChillPage>;

TEST_F(WindChillPageTest, UnitOptionRelabelsAndClearsOnlyTheResult) {
    type("windspeed", "16");
    type("temperature", "-7");
    click("Command4");
    EXPECT_EQ(text("windchill"), "-42.5 °F");
    click("COption");
    EXPECT_EQ(texts({"windunit", "tunit", "windchill"}), QStringList({"km/h", "°C", ""}));
    EXPECT_EQ(texts({"windspeed", "temperature"}), QStringList({"16", "-7"}));
    click("Command4");
    EXPECT_EQ(text("windchill"), "-16.1 °C");
    click("FOption");
    EXPECT_EQ(texts({"windunit", "tunit", "windchill"}), QStringList({"MPH", "°F", ""}));
}

TEST_F(WindChillPageTest, FailureKeepsTheResultAndResetKeepsTheUnits) {
    click("COption");
    type("windspeed", "0");
    type("temperature", "0");
    click("Command4");
    type("windspeed", "abc");
    type("temperature", "");
    click("Command4");
    EXPECT_EQ(text("windchill"), "17.3 °C");
    ASSERT_EQ(sink.shown.size(), 1);
    EXPECT_EQ(page.focusWidget(), box("temperature"));
    click("Command5");
    EXPECT_EQ(texts({"windspeed", "temperature", "windchill"}), QStringList({"", "", ""}));
    EXPECT_EQ(texts({"windunit", "tunit"}), QStringList({"km/h", "°C"}));
    EXPECT_TRUE(isChecked("COption"));
}

TEST_F(WindChillPageTest, ArrowKeyBetweenTheOptionsRunsTheOptionsAction) {
    page.show();
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    auto* fOption = page.findChild<QAbstractButton*>("FOption");
    fOption->setFocus();
    QTest::keyClick(fOption, Qt::Key_Down);
    EXPECT_TRUE(isChecked("COption"));
    EXPECT_EQ(text("windunit"), "km/h");
}

TEST_F(WindChillPageTest, AssistiveToolsReadTheResultItself) {
    type("windspeed", "10");
    type("temperature", "20");
    click("Command4");
    QAccessibleInterface* result =
        QAccessible::queryAccessibleInterface(page.findChild<QLabel*>("windchill"));
    EXPECT_EQ(result->text(QAccessible::Name), "3.7 °F");
    EXPECT_EQ(result->text(QAccessible::Description), "Wind chill");
}

// The logic names the box a problem belongs to; the page must focus that very box.
TEST_F(WindChillPageTest, EachMissingValueFocusesItsOwnBox) {
    const struct {
        const char* speed;
        const char* temperature;
        const char* focused;
    } cases[] = {{"", "20", "windspeed"}, {"10", "", "temperature"}, {"", "", "windspeed"}};
    for (const auto& c : cases) {
        type("windspeed", c.speed);
        type("temperature", c.temperature);
        click("Command4");
        EXPECT_EQ(page.focusWidget(), box(c.focused)) << c.speed << " / " << c.temperature;
    }
}
