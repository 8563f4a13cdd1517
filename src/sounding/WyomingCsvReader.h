// SPDX-License-Identifier: MIT
#pragma once

#include "sounding/Sounding.h"

#include <QStringView>
#include <optional>

namespace nimbrel::sounding {

// The University of Wyoming's CSV: a header row naming each column with its unit after an
// underscore ("pressure_hPa", "temperature_C", "wind speed_m/s"), then one row a level. The CSV
// names no station and gives only each level's time, so the name the site gives its files,
// "1999050400-OUN.csv", supplies both when `sourceName` has that form. Where the CSV has no
// dewpoint column, dewpoints are worked out from the relative humidity. Nothing when the text has
// no such header row.
std::optional<SoundingRead> readWyomingCsv(QStringView text, QStringView sourceName = {});

} // namespace nimbrel::sounding
