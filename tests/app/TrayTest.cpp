// SPDX-License-Identifier: MIT
#include "MainFormHarness.h"
#include "QtPrinting.h"
#include "TopLevelWindow.h"
#include "app/MainWindowTray.h"
#include "app/StartUp.h"
#include "desktop/TrayIcon.h"
#include "reference/TabbedReferenceWindow.h"
#include "widgets/TabStrip.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

using namespace nimbrel::app;
using namespace nimbrel::desktop;
using namespace nimbrel::reference;
using namespace nimbrel::settings;
using namespace nimbrel::system;
using namespace nimbrel::widgets;

namespace {

// Minimises the window as the user does, and lets the hide that follows happen.
void minimise(MainForm& form) {
    form.setWindowState(form.windowState() | Qt::WindowMinimized);
    QCoreApplication::processEvents();
}

// Notes the names of the windows that are shown, however briefly. Leaving the minimised state
// sends spontaneous shows of its own, which are not counted.
class ShownWindows : public QObject {
public:
    ShownWindows() { qApp->installEventFilter(this); }
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show && !event->spontaneous() && object->isWidgetType())
            names.append(object->objectName());
        return false;
    }
    QStringList names;
};

} // namespace

TEST(Tray, MinimisingHidesTheWindowInTheTrayOnlyWhenAskedAndPossible) {
    const struct {
        std::optional<QString> minimizeTray;
        bool notificationArea;
        bool inTray;
    } cases[] = {
        {{}, true, false},     {"0", true, false},   {"1", true, true},
        {"true", true, false}, {"1.0", true, false}, {"1", false, false},
    };
    for (const auto& c : cases) {
        MainFormHarness h;
        h.notificationArea = c.notificationArea;
        if (c.minimizeTray)
            h.store("MinimizeTray", *c.minimizeTray);
        h.form.show();
        minimise(h.form);
        const std::string label = c.minimizeTray.value_or("missing").toStdString() +
                                  (c.notificationArea ? "" : ", no notification area");
        EXPECT_EQ(h.form.tray()->isInTray(), c.inTray) << label;
        EXPECT_EQ(h.form.tray()->icon()->isShown(), c.inTray) << label;
        EXPECT_EQ(h.form.isVisible(), !c.inTray) << label;
        EXPECT_TRUE(h.form.isMinimized()) << label;
    }
}

TEST(Tray, ThePreferenceIsReadAtEveryMinimise) {
    MainFormHarness h;
    h.form.show();
    h.store("MinimizeTray", "1");
    minimise(h.form);
    EXPECT_TRUE(h.form.tray()->isInTray());
    h.form.tray()->restore();
    h.store("MinimizeTray", "0");
    minimise(h.form);
    EXPECT_FALSE(h.form.tray()->isInTray());
    EXPECT_TRUE(h.form.isVisible());
}

TEST(Tray, RestoringGivesTheNormalStateEvenFromMaximised) {
    const std::function<void(MainFormHarness&)> restores[] = {
        [](MainFormHarness& h) { Q_EMIT h.form.tray()->icon()->requested(TrayIcon::Restore); },
        [](MainFormHarness& h) { h.form.findChild<QAction*>("mnuMaximize")->trigger(); },
    };
    for (const auto& restore : restores) {
        MainFormHarness h;
        h.store("MinimizeTray", "1");
        h.form.showMaximized();
        minimise(h.form);
        ASSERT_TRUE(h.form.tray()->isInTray());
        restore(h);
        QCoreApplication::processEvents();
        EXPECT_FALSE(h.form.isMinimized());
        EXPECT_FALSE(h.form.isMaximized());
        EXPECT_TRUE(h.form.isVisible());
        EXPECT_FALSE(h.form.tray()->isInTray());
    }
}

// A window manager may minimise a modal dialog, and the main window with it; the dialog must come
// back with the main window, from the tray or from the taskbar, or the main window looks frozen.
TEST(Tray, AModalDialogMinimisedWithTheWindowComesBackWithIt) {
    for (bool toTray : {true, false}) {
        MainFormHarness h;
        h.store("MinimizeTray", toTray ? "1" : "0");
        h.form.show();
        auto* dialog = new QDialog(&h.form);
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->show();
        dialog->setWindowState(Qt::WindowMinimized);
        minimise(h.form);
        ASSERT_EQ(h.form.tray()->isInTray(), toTray);
        if (toTray)
            Q_EMIT h.form.tray()->icon()->requested(TrayIcon::Restore);
        else
            h.form.setWindowState(Qt::WindowNoState);
        QCoreApplication::processEvents();
        EXPECT_TRUE(h.form.isVisible()) << toTray;
        EXPECT_TRUE(dialog->isVisible()) << toTray;
        EXPECT_FALSE(dialog->isMinimized()) << toTray;
        delete dialog;
    }
}

TEST(Tray, TheSecondRequestOpensThePopupMenuAndOthersDoNothing) {
    MainFormHarness h;
    h.store("MinimizeTray", "1");
    h.form.show();
    minimise(h.form);
    for (int request : {0, 3, -1})
        Q_EMIT h.form.tray()->icon()->requested(request);
    EXPECT_FALSE(h.form.popupMenu()->isVisible());
    EXPECT_TRUE(h.form.tray()->isInTray());
    Q_EMIT h.form.tray()->icon()->requested(TrayIcon::PopupMenu);
    EXPECT_TRUE(h.form.popupMenu()->isVisible());
    EXPECT_EQ(h.form.popupMenu()->defaultAction()->objectName(), "mnuMaximize");
    h.form.popupMenu()->close();
}

TEST(Tray, AReferenceWindowOpensFromThePopupMenuWhileTheWindowStaysInTheTray) {
    MainFormHarness h;
    h.store("MinimizeTray", "1");
    h.form.show();
    minimise(h.form);
    h.form.findChild<QAction*>("mnuPopSpot")->trigger();
    QWidget* spotting = topLevel("Spotting");
    ASSERT_NE(spotting, nullptr);
    EXPECT_TRUE(spotting->isVisible());
    EXPECT_FALSE(h.form.isVisible());
    EXPECT_TRUE(h.form.tray()->isInTray());
    delete spotting;
}

TEST(Tray, PopupExitStoresNoPosition) {
    MainFormHarness h;
    h.store("nimbreltop", "1500");
    h.store("nimbrelleft", "3000");
    h.form.show();
    h.form.move(200, 100);
    h.form.findChild<QAction*>("mnuPopExit")->trigger();
    EXPECT_EQ(h.processEnds, 1);
    EXPECT_EQ(h.stored("nimbreltop"), "1500");
    EXPECT_EQ(h.stored("nimbrelleft"), "3000");
}

// The start-up shows the main window after its load, which may already have put it in the tray.
TEST(Tray, StartingMinimisedToTheTrayShowsOnlyTheIcon) {
    for (bool notificationArea : {true, false}) {
        TemporaryConfigHome config;
        SettingsStore settings;
        settings.write("Nimbrel", "Options", "startminimized", "True");
        settings.write("Nimbrel", "Options", "MinimizeTray", "1");
        RecordingSink sink;
        ShownWindows shown;
        StartUp startUp({sink, settings, [] {}, [](const CommandLine&) { return true; },
                         [notificationArea] { return notificationArea; }});
        startUp.start();
        // The splash waits for its timer, which a loaded machine may serve late.
        ASSERT_TRUE(QTest::qWaitFor([&] { return startUp.mainForm() != nullptr; }, 120000));
        QCoreApplication::processEvents();
        MainForm* form = startUp.mainForm();
        EXPECT_EQ(form->tray()->isInTray(), notificationArea);
        EXPECT_EQ(form->isVisible(), !notificationArea);
        EXPECT_TRUE(form->isMinimized());
        EXPECT_EQ(shown.names.contains("MainForm"), !notificationArea);
    }
}

// Starting the program again brings the running window forward from wherever it waits; the
// tray's restore gives the normal state, the taskbar's the state before minimising.
TEST(Tray, ALaterStartBringsTheWindowForward) {
    enum Place { Tray, Taskbar, Screen };
    const struct {
        const char* label;
        Place place;
        bool maximisedBefore;
        bool maximisedAfter;
    } cases[] = {
        {"from the tray", Tray, false, false},
        {"from the tray, maximised before", Tray, true, false},
        {"from the taskbar", Taskbar, false, false},
        {"from the taskbar, maximised before", Taskbar, true, true},
        {"already on the screen", Screen, false, false},
    };
    for (const auto& c : cases) {
        MainFormHarness h;
        h.store("MinimizeTray", c.place == Tray ? "1" : "0");
        c.maximisedBefore ? h.form.showMaximized() : h.form.show();
        if (c.place != Screen)
            minimise(h.form);
        ASSERT_EQ(h.form.tray()->isInTray(), c.place == Tray) << c.label;
        h.form.tray()->bringForward();
        QCoreApplication::processEvents();
        EXPECT_TRUE(h.form.isVisible()) << c.label;
        EXPECT_FALSE(h.form.isMinimized()) << c.label;
        EXPECT_EQ(h.form.isMaximized(), c.maximisedAfter) << c.label;
        EXPECT_FALSE(h.form.tray()->isInTray()) << c.label;
        EXPECT_FALSE(h.form.tray()->icon()->isShown()) << c.label;
    }
}

// Asked while the splash still shows, the window that starts in the tray comes out when loaded.
TEST(Tray, ALaterStartDuringTheSplashShowsTheWindowWhenItComes) {
    TemporaryConfigHome config;
    SettingsStore settings;
    settings.write("Nimbrel", "Options", "startminimized", "True");
    settings.write("Nimbrel", "Options", "MinimizeTray", "1");
    RecordingSink sink;
    StartUp startUp(
        {sink, settings, [] {}, [](const CommandLine&) { return true; }, [] { return true; }});
    startUp.start();
    startUp.bringForward();
    ASSERT_TRUE(QTest::qWaitFor([&] { return startUp.mainForm() != nullptr; }, 120000));
    QCoreApplication::processEvents();
    MainForm* form = startUp.mainForm();
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->isMinimized());
    EXPECT_FALSE(form->tray()->isInTray());
}

// With File > Options open, the main window goes to the tray and the dialog, minimised with it,
// waits there too. The tray icon, its menu and the windows the menu opens take the user's clicks,
// and the icon brings back the main window and the dialog. Clicks arrive here as the window system
// delivers them, where a window blocked by a modal dialog never sees them.
TEST(Tray, WithADialogOpenTheTrayAndTheWindowsOfItsMenuStillWork) {
    MainFormHarness h;
    h.store("MinimizeTray", "1");
    h.form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&h.form));
    bool checked = false;
    QTimer::singleShot(0, [&] {
        QWidget* options = QApplication::activeModalWidget();
        ASSERT_NE(options, nullptr);
        ASSERT_EQ(options->objectName(), "Options");
        options->setWindowState(Qt::WindowMinimized);
        minimise(h.form);
        ASSERT_TRUE(h.form.tray()->isInTray());

        h.form.findChild<QAction*>("mnuPopSpot")->trigger();
        auto* spotting = qobject_cast<TabbedReferenceWindow*>(topLevel("Spotting"));
        ASSERT_NE(spotting, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(spotting));
        TabStrip* strip = spotting->tabStrip();
        QTest::mouseClick(spotting->windowHandle(), Qt::LeftButton, {},
                          strip->mapTo(spotting, strip->tabRect(2).center()));
        EXPECT_EQ(strip->selectedIndex(), 2);
        delete spotting;

        Q_EMIT h.form.tray()->icon()->requested(TrayIcon::Restore);
        QCoreApplication::processEvents();
        EXPECT_TRUE(h.form.isVisible());
        EXPECT_FALSE(h.form.tray()->isInTray());
        EXPECT_TRUE(options->isVisible());
        EXPECT_FALSE(options->isMinimized());
        checked = true;
        options->close();
    });
    h.form.findChild<QAction*>("mnuoptions")->trigger();
    EXPECT_TRUE(checked);
}
