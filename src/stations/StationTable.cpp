// SPDX-License-Identifier: MIT
#include "stations/StationTable.h"

#include "system/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>

namespace nimbrel::stations {
namespace {

const QString tableName = QStringLiteral("stations.csv");

std::optional<double> number(QStringView text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// One line: identifier, name, latitude, longitude, elevation (maybe empty).
std::optional<Station> stationOf(QStringView line) {
    const QList<QStringView> fields = line.split(u',');
    if (fields.size() != 5 || !isIcaoIdentifier(fields[0].toString()))
        return std::nullopt;
    const std::optional<double> latitude = number(fields[2]);
    const std::optional<double> longitude = number(fields[3]);
    if (!latitude || !longitude)
        return std::nullopt;
    return Station{fields[0].toString(), fields[1].toString(), *latitude, *longitude,
                   fields[4].isEmpty() ? std::nullopt : number(fields[4])};
}

} // namespace

std::optional<StationTable> StationTable::read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString text = QString::fromUtf8(file.readAll());
    StationTable table;
    for (QStringView line : QStringView(text).split(u'\n'))
        if (std::optional<Station> station = stationOf(line.trimmed()))
            table.m_stations.push_back(std::move(*station));
    if (table.m_stations.empty())
        return std::nullopt;
    std::sort(table.m_stations.begin(), table.m_stations.end(),
              [](const Station& a, const Station& b) { return a.icao < b.icao; });
    return table;
}

QStringList StationTable::standardPaths() {
    const QString folder = system::programFolder();
    if (folder.isEmpty())
        return {};
    const QDir program(folder);
    return {program.filePath(tableName),
            program.filePath(QStringLiteral("../share/nimbrel/") + tableName)};
}

std::optional<StationTable> StationTable::readFirst(const QStringList& paths) {
    for (const QString& path : paths)
        if (std::optional<StationTable> table = read(path))
            return table;
    return std::nullopt;
}

const Station* StationTable::find(const QString& icao) const {
    const QString key = icao.toUpper();
    const auto found =
        std::lower_bound(m_stations.begin(), m_stations.end(), key,
                         [](const Station& s, const QString& k) { return s.icao < k; });
    return found != m_stations.end() && found->icao == key ? &*found : nullptr;
}

const StationTable* StationTableOnDemand::table() {
    if (!m_table)
        m_table = StationTable::readFirst(StationTable::standardPaths());
    return *m_table ? &**m_table : nullptr;
}

bool isIcaoIdentifier(const QString& text) {
    static const QRegularExpression shape(QStringLiteral("^[A-Za-z][A-Za-z0-9]{3}$"));
    return shape.match(text).hasMatch();
}

} // namespace nimbrel::stations
