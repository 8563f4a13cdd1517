// SPDX-License-Identifier: MIT
#include "MainFormHarness.h"
#include "QtPrinting.h"

#include <QAction>
#include <QApplication>
#include <gtest/gtest.h>

using namespace nimbrel::app;

namespace {

// Triggers menu actions found by object name and counts the visible top-level widgets bearing the
// expected window's name. The pop-up item goes first and the menu bar's second, and the count has
// to be one after either, so the second action must find the window the first one opened.
int windowsNamed(const QString& name) {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += widget->objectName() == name && widget->isVisible();
    return count;
}

} // namespace

// Both the Reference menu and the tray's pop-up menu open each window, and together only once.
TEST(ReferenceMenus, MenuBarAndPopupMenuOpenTheSameWindow) {
    MainFormHarness harness;
    MainForm& form = harness.form;
    const struct {
        const char* barItem;
        const char* popupItem;
        const char* window;
    } items[] = {{"mnuSpotting", "mnuPopSpot", "Spotting"},
                 {"mnuTrop", "mnupoptrop", "TropRef"},
                 {"mnuNGMMOS", "mnupopMOS", "NGMMOS"},
                 {"mnuETANGMFOUS", "mnupopfous", "ETANGMFOUS"}};
    for (const auto& item : items) {
        QAction* bar = form.findChild<QAction*>(item.barItem);
        QAction* popup = form.findChild<QAction*>(item.popupItem);
        // findChild gives null for an unknown name, so the test stops before using either action.
        ASSERT_TRUE(bar && popup) << item.window;
        EXPECT_TRUE(bar->isEnabled() && popup->isEnabled()) << item.window;
        popup->trigger();
        EXPECT_EQ(windowsNamed(item.window), 1) << item.window;
        bar->trigger();
        EXPECT_EQ(windowsNamed(item.window), 1) << item.window;
    }
    // The actions work while the main form is hidden, and must not bring it up.
    EXPECT_FALSE(form.isVisible());
}
