// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace nimbrel::system {

// The computer's time zone as the operating system describes it. Biases are minutes with
// UTC = local time + bias; names hold at most 32 UTF-16 units and end early at a NUL.
struct TimeZoneInformation {
    qint32 Bias = 0;
    qint32 StandardBias = 0;
    qint32 DaylightBias = 0;
    QString StandardName;
    QString DaylightName;
};

// The period in force: Unknown for a zone that has never kept daylight time; Invalid when the zone
// could not be read.
enum class ZonePeriod { Unknown, Standard, Daylight, Invalid };

struct ZoneReading {
    ZonePeriod period = ZonePeriod::Invalid;
    TimeZoneInformation zone;
};

inline constexpr int zoneNameLength = 32;

} // namespace nimbrel::system
