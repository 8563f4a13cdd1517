// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>
#include <QStringList>
#include <QUrl>
#include <optional>

namespace nimbrel::settings {
class SettingsStore;
}

namespace nimbrel::fetch {

enum class Service {
    Metar, // METARs and SPECIs
    Taf,
    Sounding,
};

// The section of the settings file that holds the services' base addresses.
inline const QString servicesSection = QStringLiteral("Services");

// The key of the base address: METARs and TAFs share one service.
QString serviceKey(Service service);
// The public address of the service: the Aviation Weather Center's data API, or the University
// of Wyoming's upper-air archive.
QUrl publicServiceAddress(Service service);
// The base address the user set, or the public one.
QUrl serviceAddress(const settings::SettingsStore& settings, Service service);

// The METARs (of the past `hours`, or only the latest without) or the TAFs of `stations`.
struct ReportQuery {
    Service service = Service::Metar;
    QStringList stations;
    std::optional<int> hours;
};

// The sounding of `station` (a WMO number or an upper-air identifier) launched at `time` (UTC).
struct SoundingQuery {
    QString station;
    QDateTime time;
};

QUrl reportAddress(const QUrl& base, const ReportQuery& query);
QUrl soundingAddress(const QUrl& base, const SoundingQuery& query);

// The latest 00 or 12 UTC sounding begun at least an hour before `now`, when it is usually
// complete at the archive.
QDateTime latestSoundingTime(const QDateTime& now);
// A time written YYYY-MM-DDTHH (UTC), or nothing.
std::optional<QDateTime> readSoundingTime(const QString& text);

} // namespace nimbrel::fetch
