// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace nimbrel::fetch {

// A station that reports METARs.
struct Station {
    QString icao;
    QString name;
    double latitude = 0;  // degrees, north positive
    double longitude = 0; // degrees, east positive
    std::optional<double> elevationM;
};

// Nimbrel's list of METAR stations (stations.csv, see its README), read only when a station is
// first looked up, never at start.
class StationTable {
public:
    // The table in the file at `path`, or nothing when it cannot be read.
    static std::optional<StationTable> read(const QString& path);
    // Where the table is: beside the program in a build, in its data folder when installed.
    static QStringList standardPaths();
    // The first of `paths` that reads.
    static std::optional<StationTable> readFirst(const QStringList& paths);

    const Station* find(const QString& icao) const;
    qsizetype size() const { return qsizetype(m_stations.size()); }

private:
    std::vector<Station> m_stations; // sorted by identifier
};

// Whether `text` has the shape of an ICAO identifier (four letters or digits, a letter first).
bool isIcaoIdentifier(const QString& text);
// Whether `text` has the shape of an upper-air station: a five-digit WMO number, or three or
// four letters and digits.
bool isUpperAirStation(const QString& text);

// The identifiers in `text`, separated by blanks or commas, in capitals.
QStringList stationWords(const QString& text);

// Why `identifier` is not asked for as a METAR or TAF station, or nothing. Without a table (one
// not installed) only its shape is checked.
std::optional<QString> metarStationProblem(const QString& identifier, const StationTable* table);

} // namespace nimbrel::fetch
