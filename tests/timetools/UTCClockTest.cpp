// SPDX-License-Identifier: MIT
#include "timetools/UTCClock.h"
#include "MainFormHarness.h"
#include "QtPrinting.h"
#include "geometry/TitleBarReach.h"
#include "geometry/Twips.h"
#include "timetools/TimePage.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWindow>
#include <gtest/gtest.h>

using namespace nimbrel::desktop;
using namespace nimbrel::geometry;
using namespace nimbrel::timetools;

namespace {

class UTCClockTest : public ::testing::Test, protected MainFormHarness {
protected:
    void trigger(const char* action) { form.findChild<QAction*>(action)->trigger(); }
    void tick() { form.findChild<TimePage*>()->refreshClock(); }
    // A closed clock is destroyed once control returns to the event loop.
    void closeClock(UTCClock* clock) {
        clock->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QList<UTCClock*> clocks() const {
        QList<UTCClock*> found;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* clock = qobject_cast<UTCClock*>(window))
                found << clock;
        return found;
    }
};

// The layout places the inner area, not the frame.
const QPoint layoutPosition(twipsToPixels(9510), twipsToPixels(2580));

} // namespace

TEST_F(UTCClockTest, BothMenuCommandsShowTheOneClock) {
    trigger("mnuUTC");
    trigger("mnuUTC");
    trigger("mnuShow");
    ASSERT_EQ(clocks().size(), 1);
    UTCClock* clock = clocks().front();
    EXPECT_TRUE(clock->isVisible());
    EXPECT_EQ(clock->windowTitle(), "UTC Clock");
    EXPECT_TRUE(clock->windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(clock->size(), QSize(twipsToPixels(1560), twipsToPixels(360)));
    EXPECT_EQ(clock->geometry().topLeft(), layoutPosition);
    EXPECT_EQ(clock->time(), "16:00:00");
}

// The clock has no taskbar entry: once minimised, only the menus can bring it back.
TEST_F(UTCClockTest, BothMenuCommandsBringAMinimisedClockBack) {
    for (const char* command : {"mnuUTC", "mnuShow"}) {
        trigger("mnuUTC");
        UTCClock* clock = form.utcClock();
        clock->setWindowState(Qt::WindowMinimized);
        trigger(command);
        EXPECT_EQ(clocks().size(), 1);
        EXPECT_TRUE(clock->isVisible()) << command;
        EXPECT_FALSE(clock->isMinimized()) << command;
    }
}

TEST_F(UTCClockTest, TheRefreshCreatesTheClockHiddenAndKeepsItCurrent) {
    EXPECT_TRUE(clocks().isEmpty());
    tick();
    ASSERT_EQ(clocks().size(), 1);
    EXPECT_FALSE(clocks().front()->isVisible());
    EXPECT_TRUE(clocks().front()->time().endsWith(" Z"));
}

TEST_F(UTCClockTest, TheClockComesBackWhereTheUserClosedIt) {
    trigger("mnuUTC");
    UTCClock* first = form.utcClock();
    first->move(400, 300);
    closeClock(first);
    EXPECT_TRUE(clocks().isEmpty());
    EXPECT_EQ(stored("utctop"), "4500");
    EXPECT_EQ(stored("utcleft"), "6000");

    tick();
    ASSERT_EQ(clocks().size(), 1);
    UTCClock* again = clocks().front();
    EXPECT_FALSE(again->isVisible());
    EXPECT_EQ(again->pos(), QPoint(400, 300));
    trigger("mnuShow");
    EXPECT_TRUE(again->isVisible());
    EXPECT_NE(again->time(), "16:00:00");
}

TEST_F(UTCClockTest, EndingTheProgramDoesNotStoreTheClocksPlace) {
    trigger("mnuUTC");
    form.utcClock()->move(400, 300);
    form.exitnimbrel();
    EXPECT_EQ(stored("utctop"), "none");
}

TEST_F(UTCClockTest, StoredSettingsApplyWhenTheClockIsCreated) {
    const struct {
        const char* top;
        const char* left;
        const char* onTop;
        QPoint position;
        bool topmost;
    } cases[] = {
        {"1500", "3000", "True", {200, 100}, true},
        {"north", "", "true", layoutPosition, false},
        {"", "15", "False", {1, layoutPosition.y()}, false},
    };
    for (const auto& c : cases) {
        store("utctop", c.top);
        store("utcleft", c.left);
        store("utcalwaysontop", c.onTop);
        UTCClock clock(settings);
        EXPECT_EQ(clock.pos(), c.position) << c.top;
        EXPECT_EQ(clock.windowFlags().testFlag(Qt::WindowStaysOnTopHint), c.topmost) << c.onTop;
    }
}

// The clock is small and placed in a corner: a place stored on a larger screen is applied and then
// moved just far enough for its title bar to be reached. The stored place stays as it is.
TEST_F(UTCClockTest, AStoredPlaceOffTheScreenIsMovedJustFarEnough) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const int grip = std::min(titleBarGrip, twipsToPixels(1560));
    const struct {
        QPoint stored;
        QPoint reached;
    } cases[] = {
        {{area.right() + 400, 100}, {area.right() + 1 - grip, 100}},
        {{100, area.top() - 400}, {100, area.top()}},
        {{area.left() - 4000, 120}, {area.left() + grip - twipsToPixels(1560), 120}},
        {{300, 200}, {300, 200}},
    };
    for (const auto& c : cases) {
        store("utctop", QString::number(pixelsToTwips(c.stored.y())));
        store("utcleft", QString::number(pixelsToTwips(c.stored.x())));
        UTCClock clock(settings);
        EXPECT_EQ(clock.pos(), c.reached) << c.stored.x() << ',' << c.stored.y();
        EXPECT_EQ(stored("utcleft"), QString::number(pixelsToTwips(c.stored.x())));
    }
    store("utctop", "60000");
    UTCClock low(settings);
    EXPECT_GT(low.y(), area.center().y());
    EXPECT_LT(low.y(), area.bottom() - 10);
}
