// SPDX-License-Identifier: MIT
#include "widgets/TabStripAccessible.h"
#include "QtPrinting.h"
#include "widgets/TabStrip.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <tuple>

using namespace nimbrel::widgets;

using nimbrel::widgets::TabStrip;

class TabStripAccessibleTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* caption : {"Conversions", "Wind Chill", "Time"})
            strip.addTab(caption, QStringLiteral("about %1").arg(caption));
        strip.resize(300, 120);
        strip.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
    }

    QAccessibleInterface* strip_() { return QAccessible::queryAccessibleInterface(&strip); }
    QAccessibleInterface* tab(int index) { return strip_()->child(index - 1); }

    TabStrip strip;
};

TEST_F(TabStripAccessibleTest, IsAPageTabListOfNamedTabsWithTheirToolTips) {
    ASSERT_EQ(strip_()->role(), QAccessible::PageTabList);
    ASSERT_EQ(strip_()->childCount(), 3);
    for (int i = 1; i <= 3; ++i) {
        QAccessibleInterface* page = tab(i);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->role(), QAccessible::PageTab);
        EXPECT_EQ(page->text(QAccessible::Name), strip.caption(i));
        EXPECT_EQ(page->text(QAccessible::Description), strip.toolTip(i));
        EXPECT_EQ(page->parent(), strip_());
        EXPECT_EQ(strip_()->indexOfChild(page), i - 1);
        EXPECT_EQ(page, tab(i)) << "one interface per tab";
        // Where the tab is drawn is where a tool looks for it, and finds it again.
        EXPECT_EQ(page->rect().center(), strip.mapToGlobal(strip.tabRect(i).center()));
        EXPECT_EQ(strip_()->childAt(page->rect().center().x(), page->rect().center().y()), page);
    }
}

TEST_F(TabStripAccessibleTest, OnlyTheSelectedTabIsSelectedAndItHasTheFocusWithTheStrip) {
    strip.setSelectedIndex(2);
    strip.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&strip));
    strip.setFocus();
    ASSERT_TRUE(strip.hasFocus());
    for (int i = 1; i <= 3; ++i) {
        const QAccessible::State state = tab(i)->state();
        EXPECT_TRUE(state.selectable) << i;
        EXPECT_EQ(bool(state.selected), i == 2) << i;
        EXPECT_EQ(bool(state.focused), i == 2) << i;
    }
    EXPECT_EQ(strip_()->focusChild(), tab(2));
    strip.clearFocus();
    EXPECT_FALSE(tab(2)->state().focused);
    EXPECT_EQ(strip_()->focusChild(), nullptr);
}

TEST_F(TabStripAccessibleTest, PressSelectsATabAsAClickDoes) {
    QSignalSpy clicks(&strip, &TabStrip::clicked);
    QAccessibleActionInterface* action = tab(3)->actionInterface();
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
    action->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(strip.selectedIndex(), 3);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(tab(3)->state().selected);
}

TEST_F(TabStripAccessibleTest, PressOnADisabledStripChangesNothing) {
    QSignalSpy clicks(&strip, &TabStrip::clicked);
    strip.setEnabled(false);
    EXPECT_TRUE(tab(3)->state().disabled);
    tab(3)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(strip.selectedIndex(), 1);
    EXPECT_EQ(clicks.count(), 0);
}

namespace {

// The events meant for assistive tools: their kind, the strip and the tab's child.
QList<std::tuple<QAccessible::Event, QObject*, int>> sentEvents;

void recordEvent(QAccessibleEvent* event) {
    sentEvents.append({event->type(), event->object(), event->child()});
}

} // namespace

// A screen reader hears of a newly selected tab by its child, counted from 0, and of the focus
// moving to it when the strip has the focus.
TEST_F(TabStripAccessibleTest, ASelectedTabIsNamedToAssistiveToolsByItsChild) {
    strip.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&strip));
    strip.setFocus();
    ASSERT_TRUE(strip.hasFocus());
    sentEvents.clear();
    nimbrel::widgets::notifyTabSelected(&strip, 3, recordEvent);
    strip.clearFocus();
    nimbrel::widgets::notifyTabSelected(&strip, 2, recordEvent);
    const QList<std::tuple<QAccessible::Event, QObject*, int>> expected{
        {QAccessible::Focus, &strip, 2},
        {QAccessible::Selection, &strip, 2},
        {QAccessible::Selection, &strip, 1}};
    EXPECT_EQ(sentEvents, expected);
}

TEST(TabStripAccessible, ATabOfAStripThatIsGoneIsNoLongerValid) {
    auto* strip = new TabStrip;
    strip->addTab("One", "One");
    QAccessibleInterface* tab = QAccessible::queryAccessibleInterface(strip)->child(0);
    const QAccessible::Id id = QAccessible::uniqueId(tab);
    delete strip;
    EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);
}
