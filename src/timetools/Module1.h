// SPDX-License-Identifier: MIT
#pragma once

#include "system/TimeZoneInformation.h"

namespace nimbrel::timetools {

// The whole hours local time is ahead of UTC for the period in force, rounded to nearest with an
// exact half going to the even hour; appends that period's name to `zoneName`. A zone that could
// not be read gives 0 and leaves `zoneName` as it was.
qint32 getzoneoffset(const system::ZoneReading& reading, QString& zoneName);

// How many minutes local time is ahead of UTC for the period in force, exactly; 0 for a zone that
// could not be read. The clocks and the map time use it, so a half-hour zone shows true UTC
// although its label shows whole hours.
qint32 zoneOffsetMinutes(const system::ZoneReading& reading);

// Both offsets of one reading of the zone.
struct ZoneOffset {
    qint32 hours = 0;
    qint32 minutes = 0;
};

// Both offsets, appending the period's name to `zoneName` as getzoneoffset does.
ZoneOffset zoneOffset(const system::ZoneReading& reading, QString& zoneName);

} // namespace nimbrel::timetools
