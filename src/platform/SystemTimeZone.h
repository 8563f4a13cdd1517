// SPDX-License-Identifier: MIT
#pragma once

#include "platform/TimeZoneInformation.h"

#include <QByteArray>
#include <QDateTime>

class QTimeZone;

namespace nimbrel {

// Reads the computer's time zone afresh at every call, so a change of zone or of period shows at
// once. The zone's long names are slow to look up; they are kept per zone.
class SystemTimeZone {
public:
    ZoneReading read(const QDateTime& at = QDateTime::currentDateTimeUtc());

private:
    struct Names {
        QByteArray zoneId;
        QString standard;
        QString daylight;
    };

    const Names& namesOf(const QTimeZone& zone);

    Names m_names;
};

} // namespace nimbrel
