#include "app/MainForm.h"
#include "QtPrinting.h"
#include "RecordingSink.h"
#include "TemporaryConfigHome.h"
#include "app/SettingsStore.h"
#include "platform/LineControl.h"
#include "platform/TabStrip.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace nimbrel;

class MainFormTest : public ::testing::Test {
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

    TemporaryConfigHome config;
    SettingsStore settings;
    RecordingSink sink;
    int processEnds = 0;
    MainForm form{{sink, settings, [this] { ++processEnds; }}};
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
