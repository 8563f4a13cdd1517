// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace nimbrel::widgets {

class TabStrip;

// The keys of every tabbed window: Ctrl+Tab and Ctrl+PageDown pick the next page of `strip`,
// Ctrl+Shift+Tab and Ctrl+PageUp the one before, wrapping around, as the user's pick. They are
// the window's shortcuts, so that no control in the pages (a unit list takes Ctrl+PageUp for
// itself) keeps them from the strip.
void addPageKeys(QWidget* window, TabStrip* strip);

} // namespace nimbrel::widgets
