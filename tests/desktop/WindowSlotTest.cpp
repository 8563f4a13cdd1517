// SPDX-License-Identifier: MIT
#include "desktop/WindowSlot.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace nimbrel::desktop;

using nimbrel::desktop::WindowSlot;

namespace {

struct Slot {
    int made = 0;
    WindowSlot<QWidget> slot{[this] {
        ++made;
        auto* window = new QWidget;
        window->setAttribute(Qt::WA_DeleteOnClose);
        return window;
    }};
    ~Slot() { delete slot.get(); }
};

} // namespace

TEST(WindowSlot, EnsureMakesTheWindowOnceAndLeavesItHidden) {
    Slot holder;
    QWidget* window = holder.slot.ensure();
    EXPECT_EQ(holder.slot.ensure(), window);
    EXPECT_EQ(holder.made, 1);
    EXPECT_FALSE(window->isVisible());
}

// A minimised window may have no taskbar entry: opening it again is the user's way back, and it
// keeps being maximised if it was.
TEST(WindowSlot, OpeningShowsTheWindowOutOfTheMinimisedStateAndActivatesIt) {
    const struct {
        Qt::WindowStates before;
        Qt::WindowStates after;
    } cases[] = {
        {Qt::WindowNoState, Qt::WindowNoState},
        {Qt::WindowMinimized, Qt::WindowNoState},
        {Qt::WindowMinimized | Qt::WindowMaximized, Qt::WindowMaximized},
    };
    for (const auto& c : cases) {
        Slot holder;
        QWidget* window = holder.slot.open();
        window->setWindowState(c.before);
        EXPECT_EQ(holder.slot.open(), window);
        EXPECT_EQ(holder.made, 1);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowState() & ~Qt::WindowActive, c.after) << int(c.before);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << int(c.before);
    }
}

TEST(WindowSlot, AClosedWindowIsMadeAnewAtTheNextOpening) {
    Slot holder;
    holder.slot.open()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(holder.slot.get(), nullptr);
    holder.slot.open();
    EXPECT_EQ(holder.made, 2);
}
