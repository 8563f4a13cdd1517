// SPDX-License-Identifier: MIT
#include "fetch/ServiceAddress.h"

#include "settings/SettingsStore.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace nimbrel::fetch {
namespace {

// The service's own path below the base address.
QUrl below(const QUrl& base, const QString& endpoint) {
    QUrl address = base;
    QString path = base.path();
    // The base may end in a slash or not: /wsgi and /wsgi/ both lead to /wsgi/sounding.
    if (!path.endsWith(u'/'))
        path += u'/';
    address.setPath(path + endpoint);
    return address;
}

} // namespace

QString serviceKey(Service service) {
    return service == Service::Sounding ? QStringLiteral("sounding") : QStringLiteral("metar");
}

QUrl publicServiceAddress(Service service) {
    return service == Service::Sounding
               ? QUrl(QStringLiteral("https://weather.arcc.uwyo.edu/wsgi"))
               : QUrl(QStringLiteral("https://aviationweather.gov/api/data"));
}

// A stored value of blanks counts as unset. The address is not checked here; Fetcher::start() does
// that before anything is sent.
QUrl serviceAddress(const settings::SettingsStore& settings, Service service) {
    const QString stored =
        settings.read(settings::settingsApplication, servicesSection, serviceKey(service))
            .trimmed();
    return stored.isEmpty() ? publicServiceAddress(service) : QUrl(stored);
}

// Only Taf selects the "taf" endpoint; any other service asks for METARs. The stations go into a
// single item, as in KOKC,KTUL.
QUrl reportAddress(const QUrl& base, const ReportQuery& query) {
    QUrl address = below(base, query.service == Service::Taf ? QStringLiteral("taf")
                                                             : QStringLiteral("metar"));
    QUrlQuery items;
    items.addQueryItem(QStringLiteral("ids"), query.stations.join(u','));
    items.addQueryItem(QStringLiteral("format"), QStringLiteral("raw"));
    if (query.hours)
        items.addQueryItem(QStringLiteral("hours"), QString::number(*query.hours));
    address.setQuery(items);
    return address;
}

QUrl soundingAddress(const QUrl& base, const SoundingQuery& query) {
    QUrl address = below(base, QStringLiteral("sounding"));
    QUrlQuery items;
    items.addQueryItem(QStringLiteral("type"), QStringLiteral("TEXT:CSV"));
    // Minutes and seconds are literal zeros in the format, so 12:34 UTC is asked for as 12:00:00.
    items.addQueryItem(QStringLiteral("datetime"),
                       query.time.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:00:00")));
    items.addQueryItem(QStringLiteral("id"), query.station);
    address.setQuery(items);
    return address;
}

// The hour is taken off before the date is read, so the day can change with it: at 13:00 this
// gives 12 UTC, at 12:40 it gives 00 UTC, and at 00:30 it gives 12 UTC of the day before.
QDateTime latestSoundingTime(const QDateTime& now) {
    const QDateTime begun = now.toUTC().addSecs(-3600);
    const QTime synoptic(begun.time().hour() >= 12 ? 12 : 0, 0);
    return QDateTime(begun.date(), synoptic, Qt::UTC);
}

std::optional<QDateTime> readSoundingTime(const QString& text) {
    static const QRegularExpression shape(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d$"));
    if (!shape.match(text).hasMatch())
        return std::nullopt;
    // The pattern has fixed the positions: ten characters of date, the T, then the hour.
    const QDate date = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    const int hour = text.mid(11).toInt();
    // The pattern checks digits only, so 2027-02-30T12 and 2027-01-04T24 get this far and are
    // refused here.
    if (!date.isValid() || hour > 23)
        return std::nullopt;
    return QDateTime(date, QTime(hour, 0), Qt::UTC);
}

} // namespace nimbrel::fetch
