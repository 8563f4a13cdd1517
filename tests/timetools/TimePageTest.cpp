// SPDX-License-Identifier: MIT
#include "timetools/TimePage.h"
#include "QtPrinting.h"
#include "RecordingSink.h"
#include "ScopedTimeZone.h"
#include "TemporaryConfigHome.h"
#include "app/MainForm.h"
#include "settings/SettingsStore.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace nimbrel::app;
using namespace nimbrel::settings;
using namespace nimbrel::timetools;

namespace {

class TimePageTest : public ::testing::Test {
protected:
    QString text(const char* label) { return page.findChild<QLabel*>(label)->text(); }
    QLineEdit* txtZulu() { return page.findChild<QLineEdit*>("txtZulu"); }

    RecordingSink sink;
    TimePage page{sink};
};

} // namespace

TEST_F(TimePageTest, StartsEmptyWithTheClockTimerRunning) {
    for (const char* label : {"lblZone", "lblLocal", "lblUTC", "lblmap"})
        EXPECT_EQ(text(label), "") << label;
    auto* timer = page.findChild<QTimer*>("timetimer");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 500);
}

TEST_F(TimePageTest, RefreshShowsTheZoneAndClocksOfTheCurrentZone) {
    ScopedTimeZone kolkata("Asia/Kolkata");
    QSignalSpy floating(&page, &TimePage::floatingClockText);
    QTime before, after;
    // A refresh that straddles a second is done again; only the last one counts.
    do {
        floating.clear();
        before = QTime::currentTime();
        page.refreshClock();
        after = QTime::currentTime();
    } while (before.second() != after.second());
    // The label rounds India's five and a half hours; the clocks keep true UTC.
    const QTime utc = before.addSecs(-330 * 60);
    EXPECT_EQ(text("lblZone"), "India Standard Time :  6 hour(s)");
    EXPECT_EQ(text("lblLocal"), before.toString("h:mm:ss AP"));
    EXPECT_EQ(text("lblUTC"), utc.toString("h:mm:ss"));
    ASSERT_EQ(floating.size(), 1);
    EXPECT_EQ(floating[0][0].toString(), utc.toString("h:mm") + " Z");
}

TEST_F(TimePageTest, ZoneChangeShowsAtTheNextRefresh) {
    ScopedTimeZone utc("UTC");
    page.refreshClock();
    EXPECT_EQ(text("lblZone"), "UTC :  0 hour(s)");
    ScopedTimeZone newYork("America/New_York");
    page.refreshClock();
    EXPECT_TRUE(text("lblZone") == "Eastern Standard Time :  -5 hour(s)" ||
                text("lblZone") == "Eastern Daylight Time :  -4 hour(s)")
        << text("lblZone").toStdString();
}

TEST_F(TimePageTest, CalculateConvertsTheMapTimeIntoLocalTime) {
    ScopedTimeZone newYork("EST5");
    txtZulu()->setText("1800");
    QTest::mouseClick(page.findChild<QPushButton*>("Command9"), Qt::LeftButton);
    EXPECT_EQ(text("lblmap"), "01:00 PM");
    EXPECT_TRUE(sink.shown.isEmpty());
}

TEST_F(TimePageTest, ABadMapTimeKeepsTheResultAndSelectsTheEntry) {
    ScopedTimeZone utc("UTC");
    txtZulu()->setText("0630");
    page.command9Clicked();
    txtZulu()->setText("1960");
    page.command9Clicked();
    EXPECT_EQ(text("lblmap"), "06:30 AM");
    ASSERT_EQ(sink.shown.size(), 1);
    EXPECT_EQ(sink.shown[0].text,
              "Please enter a valid Greenwich Mean Time between 0000Z and 2359Z");
    EXPECT_EQ(page.focusWidget(), txtZulu());
    EXPECT_EQ(txtZulu()->selectedText(), "1960");
}

TEST(TimeTab, EnterInTheMapTimeBoxRunsCalculate) {
    TemporaryConfigHome config;
    SettingsStore settings;
    RecordingSink sink;
    ScopedTimeZone utc("UTC");
    MainForm form({sink, settings, [] {}});
    form.showPage(4);
    EXPECT_EQ(form.defaultButton()->objectName(), "Command9");
    auto* box = form.tabstrips(4)->findChild<QLineEdit*>("txtZulu");
    box->setText("0000");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(form.tabstrips(4)->findChild<QLabel*>("lblmap")->text(), "12:00 AM");
}
