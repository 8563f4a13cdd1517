// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

namespace nimbrel {

// The program's icon, in its 16 and 32 pixel drawings, for the windows and the tray.
QIcon applicationIcon();

} // namespace nimbrel
