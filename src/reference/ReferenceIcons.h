// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

namespace nimbrel {

// The reference windows' own icons, drawn here at 16 and 32 pixels.
QIcon bulletinIcon(); // a printed bulletin sheet, for both forecast-model windows
QIcon spottingIcon(); // a storm cloud with hailstones
QIcon tropicalIcon(); // the hurricane symbol

} // namespace nimbrel
