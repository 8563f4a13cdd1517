// SPDX-License-Identifier: MIT
#include "app/StartUp.h"
#include "RecordingSink.h"
#include "TemporaryConfigHome.h"
#include "settings/SettingsStore.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace nimbrel::app;
using namespace nimbrel::settings;

// Reading the program's icon is slow enough to be felt: the splash is up before it starts, and
// the main window still carries the icon.
TEST(StartUp, TheSplashDoesNotWaitForTheProgramIconAndTheMainWindowHasIt) {
    QApplication::setWindowIcon(QIcon());
    TemporaryConfigHome config;
    SettingsStore settings;
    RecordingSink sink;
    StartUp startUp({sink, settings, [] {}});
    startUp.start();
    EXPECT_TRUE(QApplication::windowIcon().isNull());
    ASSERT_TRUE(QTest::qWaitFor([&] { return startUp.mainForm() != nullptr; }, 120000));
    EXPECT_FALSE(startUp.mainForm()->windowIcon().isNull());
}

// The clock opened at start-up is shown before the main window, which then takes the focus.
TEST(StartUp, TheMainWindowHasTheFocusAlsoWhenTheClockOpensFirst) {
    TemporaryConfigHome config;
    SettingsStore settings;
    writeOption(settings, QStringLiteral("AlwaysUTC"), QStringLiteral("1"));
    RecordingSink sink;
    StartUp startUp({sink, settings, [] {}});
    startUp.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return startUp.mainForm() != nullptr; }, 120000));
    ASSERT_TRUE(QTest::qWaitForWindowActive(startUp.mainForm()));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtInput");
}
