// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

namespace nimbrel::app {

// The program's icon for the windows and the tray, drawn from its scalable picture at whatever size
// is asked for, so it stays sharp on a high-density screen. Where the SVG icon engine is missing,
// the 16 and 32 pixel drawings stand in.
QIcon applicationIcon();

} // namespace nimbrel::app
