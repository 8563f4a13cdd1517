// SPDX-License-Identifier: MIT
#pragma once

class QAccessibleEvent;

namespace nimbrel::widgets {

class TabStrip;

// Assistive tools see a row of tabs, a tab strip of ours or the tab bar of Qt's tabbed dialog, as
// a page tab list named by its accessible name, whose children are its tabs: each with its caption
// as name, its tool tip as description, the selected state on the tab showing its page, the focused
// state only while the row has the focus, and a "press" action that selects it as a click does.
// Installing more than once is harmless.
void installTabStripAccessibility();

// Where accessibility events go: to assistive tools unless a test looks at them instead.
using AccessibleUpdate = void (*)(QAccessibleEvent* event);

// Tells assistive tools that the strip's selected tab is now `index` (1-based): the focus moves
// to its child when the strip has the focus, and the child is selected.
void notifyTabSelected(TabStrip* strip, int index, AccessibleUpdate update = nullptr);

} // namespace nimbrel::widgets
