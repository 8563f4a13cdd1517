// SPDX-License-Identifier: MIT
#include "timetools/Module1.h"

#include <cmath>
#include <optional>

namespace nimbrel::timetools {
namespace {

QString nameUpToNul(const QString& name) {
    const QString limited = name.left(system::zoneNameLength);
    const qsizetype nul = limited.indexOf(QChar(u'\0'));
    return nul < 0 ? limited : limited.left(nul);
}

struct Period {
    qint32 bias;
    QString name;
};

std::optional<Period> periodInForce(const system::ZoneReading& reading) {
    switch (reading.period) {
    case system::ZonePeriod::Unknown:
    case system::ZonePeriod::Standard:
        return Period{reading.zone.StandardBias, reading.zone.StandardName};
    case system::ZonePeriod::Daylight:
        return Period{reading.zone.DaylightBias, reading.zone.DaylightName};
    case system::ZonePeriod::Invalid:
        break;
    }
    return std::nullopt;
}

// Summed wide so that no pair of biases can overflow.
qint64 minutesAhead(const system::ZoneReading& reading, const Period& period) {
    return -(static_cast<qint64>(reading.zone.Bias) + period.bias);
}

constexpr qint64 minutesPerDay = 24 * 60;

} // namespace

qint32 getzoneoffset(const system::ZoneReading& reading, QString& zoneName) {
    const std::optional<Period> period = periodInForce(reading);
    if (!period)
        return 0;
    zoneName += nameUpToNul(period->name);
    // The default rounding mode rounds an exact half to the even neighbour.
    return static_cast<qint32>(std::nearbyint(minutesAhead(reading, *period) / 60.0));
}

ZoneOffset zoneOffset(const system::ZoneReading& reading, QString& zoneName) {
    return {getzoneoffset(reading, zoneName), zoneOffsetMinutes(reading)};
}

qint32 zoneOffsetMinutes(const system::ZoneReading& reading) {
    const std::optional<Period> period = periodInForce(reading);
    // Only the time of day is shown: whole days do not matter, and dropping them keeps it small.
    return period ? static_cast<qint32>(minutesAhead(reading, *period) % minutesPerDay) : 0;
}

} // namespace nimbrel::timetools
