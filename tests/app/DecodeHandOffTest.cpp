// SPDX-License-Identifier: MIT
// Reference > Decode Observation or Forecast... and the hand-off to the Humidity page. The report
// is one of denismakhlin/denismakhlin.github.io, weather-map/washington.js.
#include "MainFormHarness.h"
#include "QtPrinting.h"
#include "TabFocus.h"
#include "observationwindow/DecodeObservation.h"
#include "widgets/TabStrip.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace nimbrel::observations;
using namespace nimbrel::observationwindow;

class DecodeHandOffTest : public ::testing::Test, protected MainFormHarness {
protected:
    QAction* menuItem() { return form.findChild<QAction*>("mnuDecode"); }
};

TEST_F(DecodeHandOffTest, TheMenuOpensOneWindowBelowASeparator) {
    QMenu* reference = form.findChild<QMenu*>("mnuref");
    const QList<QAction*> items = reference->actions();
    const qsizetype at = items.indexOf(menuItem());
    ASSERT_GE(at, 1);
    EXPECT_TRUE(items[at - 1]->isSeparator());
    EXPECT_EQ(menuItem()->text(), "&Decode Observation or Forecast...");
    menuItem()->trigger();
    DecodeObservation* window = form.openDecoder();
    menuItem()->trigger();
    EXPECT_EQ(form.openDecoder(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->parentWidget(), nullptr);
    window->setWindowState(Qt::WindowMinimized);
    menuItem()->trigger();
    EXPECT_FALSE(window->isMinimized());
}

// The page is filled as a user fills it: Celsius picked, the values typed, Calculate pressed.
TEST_F(DecodeHandOffTest, TheHumidityPageComputesFromTheReport) {
    form.show();
    menuItem()->trigger();
    DecodeObservation* window = form.openDecoder();
    auto* box = window->findChild<QPlainTextEdit*>("txtReports");
    QTest::keyClicks(box, "K1YT 111516Z AUTO 20003KT 10SM -RA OVC023 01/M01 A2992 RMK AO2 "
                          "CIG 023V036 SLPNO $");
    QTest::mouseClick(window->findChild<QPushButton*>("cmdDecode"), Qt::LeftButton);
    QTest::mouseClick(window->findChild<QPushButton*>("cmdHumidity"), Qt::LeftButton);
    QWidget* page = form.tabstrips(5);
    EXPECT_EQ(form.tabs()->selectedIndex(), 5);
    EXPECT_TRUE(page->findChild<QRadioButton*>("optC1")->isChecked());
    EXPECT_EQ(page->findChild<QLabel*>("lbltemp")->text(), "°C");
    EXPECT_EQ(page->findChild<QLineEdit*>("txtRHTemp")->text(), "1");
    EXPECT_EQ(page->findChild<QLineEdit*>("txtRHDew")->text(), "-1");
    EXPECT_EQ(page->findChild<QLabel*>("lblRH")->text(), "86%");
    EXPECT_TRUE(sink.shown.isEmpty());
}
