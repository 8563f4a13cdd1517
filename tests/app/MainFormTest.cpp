// SPDX-License-Identifier: MIT
#include "app/MainForm.h"
#include "ButtonClick.h"
#include "MainFormHarness.h"
#include "QtPrinting.h"
#include "TabFocus.h"
#include "geometry/Twips.h"
#include "widgets/LineControl.h"
#include "widgets/TabStrip.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace nimbrel::app;
using namespace nimbrel::desktop;
using namespace nimbrel::geometry;
using namespace nimbrel::widgets;

class MainFormTest : public ::testing::Test, protected MainFormHarness {
protected:
    QAction* action(const char* name) { return form.findChild<QAction*>(name); }
    QWidget* frontPage() {
        for (int i = 1; i <= MainForm::pageCount; ++i)
            if (form.tabstrips(i)->isVisibleTo(&form))
                return form.tabstrips(i);
        return nullptr;
    }
    void clickTab(int index) {
        QTest::mouseClick(form.tabs(), Qt::LeftButton, {}, form.tabs()->tabRect(index).center());
    }
    // The window on screen and active, as a user finds it after start-up.
    void showActive() {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    QWidget* focused() const { return QApplication::focusWidget(); }
    QString text(const char* label) { return form.findChild<QLabel*>(label)->text(); }
};

TEST_F(MainFormTest, StartsOnTheConversionsPageWithFahrenheitAndConvertAsDefault) {
    EXPECT_EQ(form.windowTitle(), "Nimbrel");
    EXPECT_EQ(form.tabs()->selectedIndex(), 1);
    EXPECT_EQ(frontPage(), form.tabstrips(1));
    EXPECT_EQ(form.defaultButton()->objectName(), "TempConv");
    EXPECT_TRUE(form.defaultButton()->isDefault());
    EXPECT_EQ(form.findChild<QComboBox*>("Conversions")->currentText(), "Fahrenheit");
    EXPECT_EQ(form.pos(), QPoint(twipsToPixels(3945), twipsToPixels(4245)));
}

TEST_F(MainFormTest, TabsShowAllSevenPagesWithCaptionsAndToolTips) {
    const char* captions[] = {"Conversions", "Wind Chill", "Heat Index", "Time",
                              "Humidity",    "Moisture",   "Severe"};
    ASSERT_EQ(form.tabs()->count(), 7);
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(form.tabs()->caption(i), captions[i - 1]);
        EXPECT_EQ(form.tabstrips(i)->objectName(), QStringLiteral("tabstrips(%1)").arg(i));
        EXPECT_TRUE(form.tabs()->rect().contains(form.tabs()->tabRect(i))) << i;
    }
    EXPECT_EQ(form.tabs()->toolTip(7), "Severe Tools");
    EXPECT_EQ(form.tabs()->toolTip(4), "Time Conversions");
    EXPECT_GE(form.tabs()->rowCount(), 2);
}

TEST_F(MainFormTest, ClickingATabBringsItsPageForward) {
    for (int i : {5, 2, 7, 1}) {
        clickTab(i);
        EXPECT_EQ(form.tabs()->selectedIndex(), i);
        EXPECT_EQ(frontPage(), form.tabstrips(i));
    }
    EXPECT_EQ(form.defaultButton()->objectName(), "TempConv");
}

TEST_F(MainFormTest, EnterInTheInputBoxRunsTheFrontPagesDefaultButton) {
    auto* input = form.findChild<QLineEdit*>("txtInput");
    input->setText("1013.25");
    form.findChild<QComboBox*>("Conversions")->setCurrentText("Millibars");
    QTest::keyClick(input, Qt::Key_Return);
    EXPECT_EQ(form.findChild<QLabel*>("lblOut1")->text(),
              "1013.25 millibars converts to 29.92 Inches of Hg.");
}

TEST_F(MainFormTest, TypingAtOnceGoesIntoTheInputBoxAndEnterConverts) {
    showActive();
    EXPECT_EQ(focused(), form.findChild<QLineEdit*>("txtInput"));
    QTest::keyClicks(focused(), "100");
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(text("lblOut1"), "100°F converted to Celsius: 37.8°C");
    EXPECT_TRUE(sink.shown.isEmpty());
}

// Enter presses the command button that has the focus; anywhere else it presses the page's
// default button.
TEST_F(MainFormTest, EnterPressesTheFocusedButtonOrElseThePagesDefault) {
    showActive();
    auto* input = form.findChild<QLineEdit*>("txtInput");
    QTest::keyClicks(input, "100");
    tabTo(form.findChild<QPushButton*>("Command11"));
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(input->text(), "");
    EXPECT_TRUE(sink.shown.isEmpty());

    QTest::keyClicks(input, "212");
    tabTo(form.findChild<QComboBox*>("Conversions"));
    QTest::keyClick(focused(), Qt::Key_Enter);
    EXPECT_EQ(text("lblOut1"), "212°F converted to Celsius: 100.0°C");

    tabTo(form.findChild<QPushButton*>("Command11"));
    QTest::keyClick(focused(), Qt::Key_Enter);
    EXPECT_EQ(text("lblOut1"), "");
    EXPECT_TRUE(sink.shown.isEmpty());
}

TEST_F(MainFormTest, AMessageBelongsToTheMainWindow) {
    showActive();
    QTest::keyClick(focused(), Qt::Key_Return);
    ASSERT_EQ(sink.shown.size(), 1);
    EXPECT_EQ(sink.shown[0].text, "Please enter a value before hitting the Convert Button!");
    ASSERT_NE(sink.shown[0].owner, nullptr);
    EXPECT_EQ(sink.shown[0].owner->window(), &form);
}

// The keys of any tabbed window, wherever the focus is; a unit list would take Ctrl+PageUp for
// itself.
TEST_F(MainFormTest, ControlKeysSwitchPagesAsAClickOnTheTabDoes) {
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int page;
    } cases[] = {
        {Qt::Key_Tab, Qt::ControlModifier, 2},
        {Qt::Key_PageDown, Qt::ControlModifier, 2},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 7},
        {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, 7},
        {Qt::Key_PageUp, Qt::ControlModifier, 7},
    };
    const char* defaults[] = {"TempConv", "Command4", "Command7",  "Command9",
                              "ResetRH",  "Command6", "Cmd_Severe"};
    showActive();
    for (const auto& c : cases) {
        for (QWidget* start : std::initializer_list<QWidget*>{
                 form.findChild<QLineEdit*>("txtInput"), form.findChild<QComboBox*>("Conversions"),
                 form.tabs()}) {
            clickTab(1);
            tabTo(start);
            QTest::keyClick(focused(), c.key, c.modifiers);
            EXPECT_EQ(form.tabs()->selectedIndex(), c.page)
                << c.key << " from " << start->objectName().toStdString();
            EXPECT_EQ(frontPage(), form.tabstrips(c.page));
            EXPECT_EQ(form.defaultButton()->objectName(), defaults[c.page - 1]);
            // The focus goes along into the new page, but stays on the tab strip.
            EXPECT_EQ(form.tabstrips(c.page)->isAncestorOf(focused()), start != form.tabs());
        }
    }
    for (int i = 0; i < MainForm::pageCount; ++i)
        QTest::keyClick(focused(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(form.tabs()->selectedIndex(), 7);
}

// Typing after a change of page goes into the new page, and coming back finds the box left.
TEST_F(MainFormTest, TheFocusFollowsIntoTheNewPage) {
    showActive();
    QTest::keyClick(focused(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(focused(), form.findChild<QLineEdit*>("windspeed"));
    QTest::keyClicks(focused(), "10");
    tabTo(form.findChild<QLineEdit*>("temperature"));
    clickTab(1);
    EXPECT_EQ(focused(), form.findChild<QLineEdit*>("txtInput"));
    QTest::keyClick(focused(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(focused(), form.findChild<QLineEdit*>("temperature"));
    EXPECT_EQ(form.findChild<QLineEdit*>("windspeed")->text(), "10");
}

TEST_F(MainFormTest, SeparatorLinesFollowTheWindowWidth) {
    form.show();
    for (int width : {200, 480}) {
        form.resize(width, form.height());
        const int twips = pixelsToTwips(form.frameGeometry().width());
        EXPECT_EQ(form.findChild<LineControl*>("Line2")->x2(), twips);
        EXPECT_EQ(form.findChild<LineControl*>("Line3")->x2(), twips);
    }
}

TEST_F(MainFormTest, EveryWayOutRunsTheExitRoutineOnce) {
    form.show();
    action("mnuExit")->trigger();
    form.close();
    action("mnuExit")->trigger();
    EXPECT_EQ(processEnds, 1);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(MainFormTest, CloseRequestEndsTheProgram) {
    form.show();
    EXPECT_TRUE(form.close());
    EXPECT_EQ(processEnds, 1);
}

TEST_F(MainFormTest, PopupExitEndsTheProcessWithoutTheExitRoutine) {
    form.show();
    action("mnuPopExit")->trigger();
    EXPECT_EQ(processEnds, 1);
    EXPECT_TRUE(form.isVisible());
}

TEST_F(MainFormTest, MenuBarShowsFourMenusAndThePopupMenuIsApart) {
    QStringList titles;
    for (QAction* menu : form.menuBar()->actions())
        titles << menu->text();
    EXPECT_EQ(titles, QStringList({"&File", "&View", "&Reference", "&Help"}));
    EXPECT_EQ(form.popupMenu()->objectName(), "mnuPopup");
    EXPECT_EQ(form.popupMenu()->defaultAction()->text(), "M&aximize");
    for (const char* name :
         {"mnuoptions", "mnuUTC", "optCalc", "mnuSpotting", "mnuTrop", "mnuNGMMOS", "mnuETANGMFOUS",
          "About", "mnuShow", "mnuPopSpot", "mnupoptrop", "mnupopMOS", "mnupopfous", "mnuMaximize"})
        EXPECT_NE(action(name), nullptr) << name;
}

TEST_F(MainFormTest, EachCalculatorTabMakesItsCalculateButtonTheDefault) {
    const struct {
        int tab;
        const char* button;
    } cases[] = {
        {2, "Command4"}, {3, "Command7"}, {5, "ResetRH"}, {6, "Command6"}, {7, "Cmd_Severe"}};
    for (const auto& c : cases) {
        clickTab(c.tab);
        EXPECT_EQ(form.defaultButton()->objectName(), c.button);
        EXPECT_EQ(form.defaultButton()->text(), "Calculate");
        EXPECT_TRUE(form.defaultButton()->isDefault());
        EXPECT_EQ(form.defaultButton()->window(), &form);
        EXPECT_TRUE(form.tabstrips(c.tab)->isAncestorOf(form.defaultButton()));
    }
}

TEST_F(MainFormTest, LoadShowsTheFahrenheitFamilyOnEveryCalculatorPage) {
    const struct {
        const char* label;
        const char* unit;
    } cases[] = {{"tempunit", "°F"}, {"windunit", "MPH"},    {"tunit", "°F"},
                 {"lbltemp", "°F"},  {"lbldew", "°F"},       {"dryunit", "°F"},
                 {"wetunit", "°F"},  {"pressunit", "In. Hg"}};
    for (const auto& c : cases)
        EXPECT_EQ(form.findChild<QLabel*>(c.label)->text(), c.unit) << c.label;
}

TEST_F(MainFormTest, MoistureHumidityLandsInTheHeatIndexBoxAndOutlivesMoistureReset) {
    auto type = [this](const char* box, const char* text) {
        form.findChild<QLineEdit*>(box)->setText(text);
    };
    auto click = [this](const char* button) {
        QTest::mouseClick(form.findChild<QPushButton*>(button), Qt::LeftButton);
    };
    type("txtDry", "75");
    type("txtWet", "65");
    type("txtPressure", "29.92");
    click("Command6");
    click("Command1");
    EXPECT_EQ(form.findChild<QLineEdit*>("RH")->text(), "58.7");
    type("temp", "90");
    click("Command7");
    EXPECT_EQ(form.findChild<QLabel*>("outf")->text(), "99.0");
    EXPECT_TRUE(sink.shown.isEmpty());
}

TEST_F(MainFormTest, EnterInACalculatorBoxRunsThatPagesCalculation) {
    clickTab(5);
    auto* temperature = form.findChild<QLineEdit*>("txtRHTemp");
    temperature->setText("20");
    form.findChild<QLineEdit*>("txtRHDew")->setText("10");
    clickButton(form.findChild<QRadioButton*>("optC1"));
    QTest::keyClick(temperature, Qt::Key_Return);
    EXPECT_EQ(form.findChild<QLabel*>("lblRH")->text(), "53%");
}

TEST_F(MainFormTest, NoPageCoversTheTabHeaders) {
    const int headersBottom = form.tabs()->y() + form.tabs()->pageArea().top();
    for (int i = 1; i <= MainForm::pageCount; ++i)
        EXPECT_GE(form.tabstrips(i)->y(), headersBottom) << i;
}
