// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>
#include <QStringView>
#include <optional>

namespace nimbrel::sounding {

// A UTC time from year, month, day, hour and minute, if they make one.
std::optional<QDateTime> utcTime(int year, int month, int day, int hour, int minute);

// The compact "yymmdd/hhmm" of the sounding tables ("990504/0000"); a two-digit year from 70 on is
// of the 1900s, as upper-air archives begin in the 1970s.
std::optional<QDateTime> compactTime(QStringView text);

} // namespace nimbrel::sounding
