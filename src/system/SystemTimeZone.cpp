// SPDX-License-Identifier: MIT
#include "system/SystemTimeZone.h"

#include <QTimeZone>
#include <utility>

namespace nimbrel::system {
namespace {

QString longName(const QTimeZone& zone, QTimeZone::TimeType period) {
    return zone.displayName(period, QTimeZone::LongName).left(zoneNameLength);
}

QString longNameAt(const QTimeZone& zone, const QDateTime& at) {
    return zone.displayName(at, QTimeZone::LongName).left(zoneNameLength);
}

ZonePeriod periodAt(const QTimeZone& zone, const QDateTime& at) {
    if (!zone.hasDaylightTime())
        return ZonePeriod::Unknown;
    return zone.isDaylightTime(at) ? ZonePeriod::Daylight : ZonePeriod::Standard;
}

} // namespace

// The period in force is named as the zone names that instant. The names of the two kinds of
// time do not always follow the zone's periods: where the daylight period is the winter one
// (Europe/Dublin, Africa/Casablanca), the summer's name is the standard one, and the two swap.
const SystemTimeZone::Names& SystemTimeZone::namesOf(const QTimeZone& zone, const QDateTime& at,
                                                     ZonePeriod period, int offsetSeconds) {
    if (m_names.zoneId == zone.id() && m_names.period == period &&
        m_names.offsetSeconds == offsetSeconds)
        return m_names;
    const bool daylight = period == ZonePeriod::Daylight;
    const QString inForce = longNameAt(zone, at);
    Names names{zone.id(), period, offsetSeconds, longName(zone, QTimeZone::StandardTime),
                longName(zone, QTimeZone::DaylightTime)};
    if (inForce == (daylight ? names.standard : names.daylight))
        std::swap(names.standard, names.daylight);
    (daylight ? names.daylight : names.standard) = inForce;
    m_names = std::move(names);
    return m_names;
}

ZoneReading SystemTimeZone::read(const QDateTime& at) {
    const QTimeZone zone = QTimeZone::systemTimeZone();
    if (!zone.isValid())
        return {};
    const int standardSeconds = zone.standardTimeOffset(at);
    const int totalSeconds = zone.offsetFromUtc(at);
    ZoneReading reading;
    reading.period = periodAt(zone, at);
    const Names& names = namesOf(zone, at, reading.period, totalSeconds);
    reading.zone.Bias = -standardSeconds / 60;
    reading.zone.DaylightBias = -(totalSeconds - standardSeconds) / 60;
    reading.zone.StandardName = names.standard;
    reading.zone.DaylightName = names.daylight;
    return reading;
}

} // namespace nimbrel::system
