#include "timetools/ClockText.h"

namespace nimbrel {
namespace {

constexpr int secondsPerHour = 3600;
constexpr int hoursPerDay = 24;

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
    return zoneName + QStringLiteral(" :  ") + QString::number(offset) + QStringLiteral(" hour(s)");
}

QTime addHours(QTime time, qint32 hours) {
    return time.addSecs((hours % hoursPerDay) * secondsPerHour);
}

ClockTexts clockTexts(const QString& zoneName, qint32 offset, QTime localTime,
                      const QLocale& locale) {
    const QTime utc = addHours(localTime, -(offset % hoursPerDay));
    const QString utcPattern = offset == 0 ? QStringLiteral("h:mm:ss") : QStringLiteral("h:mm");
    return {zoneLabel(zoneName, offset),
            locale.toString(localTime, withoutZone(locale.timeFormat(QLocale::LongFormat))),
            utc.toString(u"h:mm:ss"), utc.toString(utcPattern) + QStringLiteral(" Z")};
}

} // namespace nimbrel
