// SPDX-License-Identifier: MIT
#pragma once

#include "stations/StationTable.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace nimbrel::fetch {

// Whether `text` has the shape of an upper-air station: a five-digit WMO number, or three or
// four letters and digits.
bool isUpperAirStation(const QString& text);

// The identifiers in `text`, separated by blanks or commas, in capitals.
QStringList stationWords(const QString& text);

// Why `identifier` is not asked for as a METAR or TAF station, or nothing. Without a table (one
// not installed) only its shape is checked.
std::optional<QString> metarStationProblem(const QString& identifier,
                                           const stations::StationTable* table);

} // namespace nimbrel::fetch
