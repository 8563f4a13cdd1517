// SPDX-License-Identifier: MIT
#pragma once

class QAccessibleEvent;

namespace nimbrel {

class TabStrip;

// Assistive tools see a tab strip as a page tab list whose children are its tabs, each with its
// caption as name, its tool tip as description, the selected state and a "press" action that
// selects it as a click does. Installing more than once is harmless.
void installTabStripAccessibility();

// Where accessibility events go: to assistive tools unless a test looks at them instead.
using AccessibleUpdate = void (*)(QAccessibleEvent* event);

// Tells assistive tools that the strip's selected tab is now `index` (1-based): the focus moves
// to its child when the strip has the focus, and the child is selected.
void notifyTabSelected(TabStrip* strip, int index, AccessibleUpdate update = nullptr);

} // namespace nimbrel
