// SPDX-License-Identifier: MIT
#include "platform/SystemTimeZone.h"

#include <QTimeZone>

namespace nimbrel {
namespace {

QString longName(const QTimeZone& zone, QTimeZone::TimeType period) {
    return zone.displayName(period, QTimeZone::LongName).left(zoneNameLength);
}

ZonePeriod periodAt(const QTimeZone& zone, const QDateTime& at) {
    if (!zone.hasDaylightTime())
        return ZonePeriod::Unknown;
    return zone.isDaylightTime(at) ? ZonePeriod::Daylight : ZonePeriod::Standard;
}

} // namespace

const SystemTimeZone::Names& SystemTimeZone::namesOf(const QTimeZone& zone) {
    if (m_names.zoneId != zone.id())
        m_names = {zone.id(), longName(zone, QTimeZone::StandardTime),
                   longName(zone, QTimeZone::DaylightTime)};
    return m_names;
}

ZoneReading SystemTimeZone::read(const QDateTime& at) {
    const QTimeZone zone = QTimeZone::systemTimeZone();
    if (!zone.isValid())
        return {};
    const int standardSeconds = zone.standardTimeOffset(at);
    const int totalSeconds = zone.offsetFromUtc(at);
    const Names& names = namesOf(zone);
    ZoneReading reading;
    reading.period = periodAt(zone, at);
    reading.zone.Bias = -standardSeconds / 60;
    reading.zone.DaylightBias = -(totalSeconds - standardSeconds) / 60;
    reading.zone.StandardName = names.standard;
    reading.zone.DaylightName = names.daylight;
    return reading;
}

} // namespace nimbrel
