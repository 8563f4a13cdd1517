#include "timetools/Module1.h"

#include <cmath>

namespace nimbrel {
namespace {

QString nameUpToNul(const QString& name) {
    const QString limited = name.left(zoneNameLength);
    const qsizetype nul = limited.indexOf(QChar(u'\0'));
    return nul < 0 ? limited : limited.left(nul);
}

} // namespace

qint32 getzoneoffset(const ZoneReading& reading, QString& zoneName) {
    const TimeZoneInformation& zone = reading.zone;
    qint32 periodBias = 0;
    QString periodName;
    switch (reading.period) {
    case ZonePeriod::Unknown:
    case ZonePeriod::Standard:
        periodBias = zone.StandardBias;
        periodName = zone.StandardName;
        break;
    case ZonePeriod::Daylight:
        periodBias = zone.DaylightBias;
        periodName = zone.DaylightName;
        break;
    case ZonePeriod::Invalid:
        return 0;
    }
    // Summed wide so that no pair of biases can overflow; the hours always fit.
    const double hours = -(static_cast<qint64>(zone.Bias) + periodBias) / 60.0;
    zoneName += nameUpToNul(periodName);
    // The default rounding mode rounds an exact half to the even neighbour.
    return static_cast<qint32>(std::nearbyint(hours));
}

} // namespace nimbrel
