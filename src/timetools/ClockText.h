// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QString>
#include <QTime>

#include "system/SystemTimeZone.h"
#include "timetools/Module1.h"

namespace nimbrel::timetools {

// The texts of one clock refresh: the Time page's three labels and the floating clock's.
struct ClockTexts {
    QString zone;
    QString local;
    QString utc;
    QString floating;
};

// The zone's name and its whole-hour offset, as the Time page's zone label shows them.
QString zoneLabel(const QString& zoneName, qint32 offset);

// Moves a time of day by whole minutes, wrapping at midnight.
QTime addMinutes(QTime time, qint32 minutes);

// `localTime` in whole seconds; UTC is local time less the exact offset. The zone label shows
// the whole hours, and the floating clock shows seconds where they are zero.
ClockTexts clockTexts(const QString& zoneName, ZoneOffset offset, QTime localTime,
                      const QLocale& locale = QLocale());

// The texts of a refresh now, from a fresh reading of the computer's zone.
ClockTexts clockTextsNow(system::SystemTimeZone& zone);

} // namespace nimbrel::timetools
