// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace nimbrel::stations {

// A station that reports METARs.
struct Station {
    QString icao;
    QString name;
    double latitude = 0;  // degrees, north positive
    double longitude = 0; // degrees, east positive
    std::optional<double> elevationM;
};

// Nimbrel's list of METAR stations (stations.csv, see its README): what the fetch checks an
// identifier against and where a decoded report finds its station's name.
class StationTable {
public:
    // The table in the file at `path`, or nothing when it cannot be read.
    static std::optional<StationTable> read(const QString& path);
    // Where the table is: beside the program in a build, in its data folder when installed.
    static QStringList standardPaths();
    // The first of `paths` that reads.
    static std::optional<StationTable> readFirst(const QStringList& paths);

    std::optional<Station> find(const QString& icao) const;
    qsizetype size() const { return qsizetype(m_lines.size()); }

private:
    // Each good line's identifier and where it begins in the text: only the station looked up is
    // read in full, so reading the table costs little more than reading the file.
    struct Line {
        std::array<char, 4> icao;
        qsizetype start = 0;
        qsizetype end = 0;
    };

    QByteArray m_text;
    std::vector<Line> m_lines; // sorted by identifier
};

// The shipped table, read from its standard paths the first time it is asked for and never
// before: a program that looks no station up never reads it.
class StationTableOnDemand {
public:
    // None when the table is not installed.
    const StationTable* table();

private:
    std::optional<std::optional<StationTable>> m_table;
};

// Whether `text` has the shape of an ICAO identifier (four letters or digits, a letter first).
bool isIcaoIdentifier(const QString& text);
} // namespace nimbrel::stations
