// SPDX-License-Identifier: MIT
#pragma once

#include "settings/WindowPreferences.h"

class QWidget;

namespace nimbrel::desktop {

// Where a window goes and where it is are the desktop's alone on Wayland: there the functions
// below neither move a window nor store a place.

// Puts the window's outer top edge, then its left edge, where stored; a coordinate not stored
// keeps its place.
void moveToStoredPosition(QWidget* window, const settings::WindowPreferences& preferences);

// Moves a window whose stored or designed place would leave its title bar where the user cannot
// reach it (a smaller screen, a larger scale, a screen unplugged) just far enough onto a screen.
// Nothing is stored here: the stored place changes only when the window stores it as usual.
void keepTitleBarReachable(QWidget* window);

// Shrinks and moves a window, if need be, so that it lies whole on the available area of its
// screen, its frame included: at a larger scale or on a smaller screen a window of the size it
// was designed for may not fit.
void fitOnScreen(QWidget* window);

// From now on keeps the frame the window has around its inner area while it is in the normal
// state, for storeNormalPosition to place a maximised window's normal frame.
void followNormalFrame(QWidget* window);

// Stores where the window's outer top-left corner is in its normal placement, so that a window
// minimised, maximised or hidden comes back on the screen at the next start.
void storeNormalPosition(settings::SettingsStore& settings, const settings::WindowKeys& keys,
                         const QWidget* window);

} // namespace nimbrel::desktop
