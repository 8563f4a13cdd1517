// SPDX-License-Identifier: MIT
#pragma once

#include "sounding/Sounding.h"

#include <QStringView>
#include <optional>

namespace nimbrel::sounding {

// The text of SPC and SHARPpy: a %TITLE% line with the station and "yymmdd/hhmm", then one level
// a line between %RAW% and %END%, its values separated by commas: pressure (hPa), height (m),
// temperature and dewpoint (°C), wind direction (degrees) and speed (knots); -9999 marks a missing
// value. Nothing when the text has no %RAW%.
std::optional<SoundingRead> readSharppy(QStringView text);

} // namespace nimbrel::sounding
