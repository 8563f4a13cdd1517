#pragma once

#include "platform/TimeZoneInformation.h"

namespace nimbrel {

// The whole hours local time is ahead of UTC for the period in force, rounded to nearest with an
// exact half going to the even hour; appends that period's name to `zoneName`. A zone that could
// not be read gives 0 and leaves `zoneName` as it was.
qint32 getzoneoffset(const ZoneReading& reading, QString& zoneName);

} // namespace nimbrel
