// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace nimbrel::desktop {

// Moves a window into the band of windows kept above all others, or back out of it, changing
// only its stacking: it is not moved, resized, hidden or made anew.
void setAlwaysOnTop(QWidget* window, bool onTop);

// Whether the platform keeps a window above the others when asked: Wayland lets no program do so.
bool alwaysOnTopAvailable();

} // namespace nimbrel::desktop
