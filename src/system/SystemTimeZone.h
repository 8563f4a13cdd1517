// SPDX-License-Identifier: MIT
#pragma once

#include "system/TimeZoneInformation.h"

#include <QByteArray>
#include <QDateTime>

class QTimeZone;

namespace nimbrel::system {

// Reads the computer's time zone afresh at every call, so a change of zone or of period shows at
// once. The zone's long names are slow to look up; they are kept until the zone, its period or
// its offset changes.
class SystemTimeZone {
public:
    ZoneReading read(const QDateTime& at = QDateTime::currentDateTimeUtc());

private:
    struct Names {
        QByteArray zoneId;
        ZonePeriod period = ZonePeriod::Invalid;
        int offsetSeconds = 0;
        QString standard;
        QString daylight;
    };

    const Names& namesOf(const QTimeZone& zone, const QDateTime& at, ZonePeriod period,
                         int offsetSeconds);

    Names m_names;
};

} // namespace nimbrel::system
