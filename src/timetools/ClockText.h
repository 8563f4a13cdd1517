#pragma once

#include <QLocale>
#include <QString>
#include <QTime>

namespace nimbrel {

// The texts of one clock refresh: the Time page's three labels and the floating clock's.
struct ClockTexts {
    QString zone;
    QString local;
    QString utc;
    QString floating;
};

// The zone's name and its whole-hour offset, as the Time page's zone label shows them.
QString zoneLabel(const QString& zoneName, qint32 offset);

// Moves a time of day by whole hours, wrapping at midnight.
QTime addHours(QTime time, qint32 hours);

// `localTime` in whole seconds; UTC is local time less the offset.
ClockTexts clockTexts(const QString& zoneName, qint32 offset, QTime localTime,
                      const QLocale& locale = QLocale());

} // namespace nimbrel
