// SPDX-License-Identifier: MIT
#pragma once

#include "platform/WindowPreferences.h"

class QWidget;

namespace nimbrel {

// Puts the window's outer top edge, then its left edge, where stored; a coordinate not stored
// keeps its place.
void moveToStoredPosition(QWidget* window, const WindowPreferences& preferences);

// Stores where the window's outer top-left corner is in its normal placement, so that a window
// minimised, maximised or hidden comes back on the screen at the next start.
void storeNormalPosition(SettingsStore& settings, const WindowKeys& keys, const QWidget* window);

} // namespace nimbrel
