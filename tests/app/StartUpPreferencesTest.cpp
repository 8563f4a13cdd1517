// SPDX-License-Identifier: MIT
#include "app/StartUpPreferences.h"
#include "QtPrinting.h"
#include "RecordingSink.h"
#include "TemporaryConfigHome.h"
#include "app/MainForm.h"
#include "geometry/TitleBarReach.h"
#include "geometry/Twips.h"
#include "settings/SettingsStore.h"
#include "timetools/UTCClock.h"

#include <QCoreApplication>
#include <QMap>
#include <QScreen>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

using namespace nimbrel::app;
using namespace nimbrel::desktop;
using namespace nimbrel::geometry;
using namespace nimbrel::settings;

namespace {

class StoredPreferencesTest : public ::testing::Test {
protected:
    void store(const QMap<QString, QString>& values) {
        for (auto it = values.begin(); it != values.end(); ++it)
            SettingsStore().write("Nimbrel", "Options", it.key(), it.value());
    }
    std::unique_ptr<MainForm> start() {
        return std::make_unique<MainForm>(MainFormContext{sink, settings, [this] { ++ends; }});
    }
    QString stored(const QString& key) { return settings.read("Nimbrel", "Options", key, "none"); }

    TemporaryConfigHome config;
    SettingsStore settings;
    RecordingSink sink;
    int ends = 0;
};

const QPoint designedPosition(twipsToPixels(3945), twipsToPixels(4245));

} // namespace

TEST_F(StoredPreferencesTest, StoredTextsAreReadAsTheStartUpExpectsThem) {
    const struct {
        QMap<QString, QString> stored;
        std::optional<double> top, left;
        bool alwaysOnTop;
        std::optional<bool> startMinimized;
        bool openClock;
    } cases[] = {
        {{}, {}, {}, false, {}, false},
        {{{"nimbreltop", "4245"}, {"nimbrelleft", "3945"}}, 4245, 3945, false, {}, false},
        {{{"nimbreltop", "abc"}, {"nimbrelleft", "-1500"}}, {}, -1500, false, {}, false},
        {{{"nimbreltop", "1e30"}, {"nimbrelleft", " "}}, {}, {}, false, {}, false},
        {{{"AlwaysUTC", "1"}}, {}, {}, false, {}, true},
        {{{"ALWAYSUTC", "1.0"}}, {}, {}, false, {}, true},
        {{{"AlwaysUTC", "2"}}, {}, {}, false, {}, false},
        {{{"AlwaysUTC", "yes"}}, {}, {}, false, {}, false},
        {{{"alwaysontop", "True"}, {"startminimized", "True"}}, {}, {}, true, true, false},
        {{{"alwaysontop", "true"}, {"startminimized", "False"}}, {}, {}, false, false, false},
        {{{"alwaysontop", "TRUE"}, {"startminimized", "true"}}, {}, {}, false, {}, false},
    };
    for (const auto& c : cases) {
        TemporaryConfigHome fresh;
        store(c.stored);
        const StartUpPreferences read = readStartUpPreferences(SettingsStore());
        const QString label = QStringList(c.stored.keys()).join(',');
        EXPECT_EQ(read.window.topTwips, c.top) << label.toStdString();
        EXPECT_EQ(read.window.leftTwips, c.left) << label.toStdString();
        EXPECT_EQ(read.window.alwaysOnTop, c.alwaysOnTop) << label.toStdString();
        EXPECT_EQ(read.startMinimized, c.startMinimized) << label.toStdString();
        EXPECT_EQ(read.openClock, c.openClock) << label.toStdString();
    }
}

TEST_F(StoredPreferencesTest, NothingStoredOpensTheWindowAsDesigned) {
    auto form = start();
    EXPECT_EQ(form->pos(), designedPosition);
    EXPECT_EQ(form->windowState(), Qt::WindowNoState);
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(form->utcClock()->isVisible());
}

TEST_F(StoredPreferencesTest, AlwaysUtcWrittenByTheOptionsOpensTheClock) {
    store({{"AlwaysUTC", "1"}});
    auto form = start();
    EXPECT_TRUE(form->utcClock()->isVisible());
    EXPECT_FALSE(form->isVisible());
}

TEST_F(StoredPreferencesTest, StartMinimizedSetsTheWindowState) {
    store({{"startminimized", "True"}});
    EXPECT_TRUE(start()->isMinimized());
    store({{"startminimized", "False"}});
    EXPECT_EQ(start()->windowState(), Qt::WindowNoState);
}

TEST_F(StoredPreferencesTest, StoredPositionMovesTheWindowAndANonNumberIsIgnored) {
    store({{"nimbreltop", "1500"}, {"nimbrelleft", "3000"}});
    EXPECT_EQ(start()->pos(), QPoint(200, 100));
    store({{"nimbreltop", "high"}});
    EXPECT_EQ(start()->pos(), QPoint(200, designedPosition.y()));
}

TEST_F(StoredPreferencesTest, OnlyTheExactWordTrueKeepsTheWindowOnTop) {
    store({{"alwaysontop", "true"}});
    EXPECT_FALSE(start()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    store({{"alwaysontop", "True"}});
    auto form = start();
    form->show();
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(form->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(StoredPreferencesTest, ThePositionLeftAtExitIsWhereTheNextStartOpens) {
    auto form = start();
    form->show();
    form->move(300, 150);
    form->exitnimbrel();
    EXPECT_EQ(stored("nimbreltop"), "2250");
    EXPECT_EQ(stored("nimbrelleft"), "4500");
    EXPECT_EQ(start()->pos(), QPoint(300, 150));
}

// A full-screen window has no frame at all, where its normal one has: its normal frame, not the
// one it has now, goes around its normal area.
TEST_F(StoredPreferencesTest, AMaximisedOrMinimisedWindowStoresItsNormalPlace) {
    for (Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowMinimized, Qt::WindowFullScreen}) {
        auto form = start();
        form->show();
        form->move(300, 150);
        form->setWindowState(state);
        QCoreApplication::processEvents();
        form->exitnimbrel();
        EXPECT_EQ(stored("nimbreltop"), "2250") << state;
        EXPECT_EQ(stored("nimbrelleft"), "4500") << state;
    }
}

// A place stored on a larger screen, or on one since unplugged, is applied and then moved just far
// enough for the title bar to be reached; the stored value stays until the exit stores anew.
TEST_F(StoredPreferencesTest, AStoredPlaceOffTheScreenStillLeavesTheTitleBarReachable) {
    store({{"nimbreltop", "30000"}, {"nimbrelleft", "-30000"}});
    auto form = start();
    const QRect area = form->screen()->availableGeometry();
    EXPECT_GE(form->y(), area.top());
    EXPECT_LT(form->y(), area.bottom() - 10);
    EXPECT_EQ(form->x() + form->frameGeometry().width(), area.left() + titleBarGrip);
    EXPECT_EQ(stored("nimbreltop"), "30000");
    EXPECT_EQ(stored("nimbrelleft"), "-30000");
    form->show();
    const QPoint reached = form->pos();
    form->exitnimbrel();
    EXPECT_EQ(stored("nimbreltop"), QString::number(pixelsToTwips(reached.y())));
    EXPECT_EQ(stored("nimbrelleft"), QString::number(pixelsToTwips(reached.x())));
}
