// SPDX-License-Identifier: MIT
#include "timetools/ClockText.h"

#include <QCoreApplication>

namespace nimbrel::timetools {
namespace {

constexpr int secondsPerMinute = 60;
constexpr int minutesPerDay = 24 * 60;

// The locale's long time format names the zone as well; the zone has a label of its own.
QString withoutZone(const QString& format) {
    QString result;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u't')
            result += c;
    }
    return result.trimmed();
}

} // namespace

QString zoneLabel(const QString& zoneName, qint32 offset) {
    return QCoreApplication::translate("nimbrel::timetools::ClockText", "%1 :  %2 hour(s)")
        .arg(zoneName, QString::number(offset));
}

QTime addMinutes(QTime time, qint32 minutes) {
    return time.addSecs((minutes % minutesPerDay) * secondsPerMinute);
}

ClockTexts clockTexts(const QString& zoneName, ZoneOffset offset, QTime localTime,
                      const QLocale& locale) {
    const QTime utc = addMinutes(localTime, -(offset.minutes % minutesPerDay));
    const QString utcPattern =
        offset.hours == 0 ? QStringLiteral("h:mm:ss") : QStringLiteral("h:mm");
    return {zoneLabel(zoneName, offset.hours),
            locale.toString(localTime, withoutZone(locale.timeFormat(QLocale::LongFormat))),
            utc.toString(u"h:mm:ss"), utc.toString(utcPattern) + QStringLiteral(" Z")};
}

ClockTexts clockTextsNow(system::SystemTimeZone& zone) {
    QString zoneName;
    const ZoneOffset offset = zoneOffset(zone.read(), zoneName);
    const QTime now = QTime::currentTime();
    return clockTexts(zoneName, offset, QTime(now.hour(), now.minute(), now.second()));
}

} // namespace nimbrel::timetools
