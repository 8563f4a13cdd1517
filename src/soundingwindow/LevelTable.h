// SPDX-License-Identifier: MIT
#pragma once

#include "sounding/Sounding.h"

class QTableWidget;
class QWidget;

namespace nimbrel::soundingwindow {

// The sounding's levels as a table a screen reader walks, each row headed by its pressure: the
// height, temperature, dewpoint and wind the diagrams draw, blank where the level reports none.
QTableWidget* makeLevelTable(QWidget* parent);
void fillLevelTable(QTableWidget* table, const sounding::Sounding* sounding);

} // namespace nimbrel::soundingwindow
