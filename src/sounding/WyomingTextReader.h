// SPDX-License-Identifier: MIT
#pragma once

#include "sounding/Sounding.h"

#include <QStringView>
#include <optional>

namespace nimbrel::sounding {

// The University of Wyoming's upper-air text list: the HTML page or its text, with or without
// the block of station information and indices under the table. The table is found by its
// heading line (PRES HGHT TEMP DWPT ...); its columns are right-aligned under their names, and a
// blank field is a missing value. Nothing when the text holds no such table.
std::optional<SoundingRead> readWyomingText(QStringView text);

} // namespace nimbrel::sounding
