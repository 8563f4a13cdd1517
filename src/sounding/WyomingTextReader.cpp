// SPDX-License-Identifier: MIT
#include "sounding/WyomingTextReader.h"

#include "sounding/LevelCollector.h"
#include "sounding/ObservationTime.h"
#include "sounding/Units.h"

#include <QCoreApplication>
#include <array>

namespace nimbrel::sounding {
namespace {

enum Field { Pressure, Height, Temperature, Dewpoint, Direction, SpeedKnots, SpeedMetres, Fields };

constexpr std::array<QStringView, Fields> fieldNames{u"PRES", u"HGHT", u"TEMP", u"DWPT",
                                                     u"DRCT", u"SKNT", u"SPED"};

struct Word {
    qsizetype start;
    qsizetype end;
};

QList<Word> wordsOf(QStringView line) {
    QList<Word> words;
    for (qsizetype i = 0; i < line.size();) {
        if (line[i].isSpace()) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < line.size() && !line[i].isSpace())
            ++i;
        words.append({start, i});
    }
    return words;
}

// Where each field stands: the columns are right-aligned under their names, so a field reaches
// from the end of the name before it to the end of its own.
struct Layout {
    QList<Word> columns;
    std::array<qsizetype, Fields> columnOf{};
};

std::optional<Layout> layoutOf(QStringView heading) {
    Layout layout;
    layout.columnOf.fill(-1);
    const QList<Word> words = wordsOf(heading);
    qsizetype start = 0;
    for (const Word& word : words) {
        const QStringView name = heading.sliced(word.start, word.end - word.start);
        for (int field = 0; field < Fields; ++field)
            if (name == fieldNames[field] && layout.columnOf[field] < 0)
                layout.columnOf[field] = layout.columns.size();
        layout.columns.append({start, word.end});
        start = word.end;
    }
    if (layout.columnOf[Pressure] < 0 || layout.columnOf[Temperature] < 0)
        return std::nullopt;
    return layout;
}

FieldValue fieldOf(const Layout& layout, QStringView line, const QList<Word>& words, Field field) {
    const qsizetype column = layout.columnOf[field];
    if (column < 0)
        return {};
    // A line with a value in every column may have drifted from the heading's alignment.
    if (words.size() == layout.columns.size())
        return readField(line.sliced(words[column].start, words[column].end - words[column].start));
    const Word& place = layout.columns[column];
    if (place.start >= line.size())
        return {};
    return readField(line.sliced(place.start, std::min(place.end, line.size()) - place.start));
}

LevelFields levelOf(const Layout& layout, QStringView line) {
    const QList<Word> words = wordsOf(line);
    LevelFields level{
        fieldOf(layout, line, words, Pressure),    fieldOf(layout, line, words, Height),
        fieldOf(layout, line, words, Temperature), fieldOf(layout, line, words, Dewpoint),
        fieldOf(layout, line, words, Direction),   fieldOf(layout, line, words, SpeedKnots)};
    if (layout.columnOf[SpeedKnots] < 0) {
        level.windSpeed = fieldOf(layout, line, words, SpeedMetres);
        level.windSpeed.value = knotsFromMetresPerSecond(level.windSpeed.value);
    }
    return level;
}

bool isRule(QStringView line) {
    const QStringView trimmed = line.trimmed();
    return !trimmed.isEmpty() && trimmed.count(u'-') == trimmed.size();
}

// The heading above the table, "72357 OUN Norman Observations at 00Z 04 May 1999": the station
// before "Observations at", the time after it.
struct Heading {
    QString number;
    QString identifier;
    std::optional<QDateTime> time;
};

int monthNumber(QStringView name) {
    static constexpr std::array<QStringView, 12> months{u"Jan", u"Feb", u"Mar", u"Apr",
                                                        u"May", u"Jun", u"Jul", u"Aug",
                                                        u"Sep", u"Oct", u"Nov", u"Dec"};
    for (int i = 0; i < 12; ++i)
        if (name.compare(months[i], Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}

// "00Z 04 May 1999", or "00 UTC 04 May 1999".
std::optional<QDateTime> headingTime(QStringView text) {
    QList<QStringView> parts = text.split(u' ', Qt::SkipEmptyParts);
    if (parts.size() >= 5 && parts[1] == u"UTC")
        parts.removeAt(1);
    else if (!parts.isEmpty() && parts[0].endsWith(u'Z'))
        parts[0].chop(1);
    else
        return std::nullopt;
    if (parts.size() < 4)
        return std::nullopt;
    bool hourRead = false, dayRead = false, yearRead = false;
    const int hour = parts[0].toInt(&hourRead);
    const int day = parts[1].toInt(&dayRead);
    const int year = parts[3].toInt(&yearRead);
    if (!hourRead || !dayRead || !yearRead)
        return std::nullopt;
    return utcTime(year, monthNumber(parts[2]), day, hour, 0);
}

bool isStationIdentifier(QStringView word) {
    if (word.size() < 3 || word.size() > 4)
        return false;
    for (const QChar c : word)
        if (!(c.isUpper() || c.isDigit()))
            return false;
    return true;
}

std::optional<Heading> headingOf(QStringView line) {
    static const QString marker = QStringLiteral("Observations at");
    const qsizetype at = line.indexOf(marker);
    if (at < 0)
        return std::nullopt;
    Heading heading;
    const QList<QStringView> station = line.first(at).split(u' ', Qt::SkipEmptyParts);
    if (!station.isEmpty())
        heading.number = station[0].toString();
    if (station.size() > 1 && isStationIdentifier(station[1]))
        heading.identifier = station[1].toString();
    heading.time = headingTime(line.sliced(at + marker.size()));
    return heading;
}

// "Station identifier: OUN" and the like, from the block under the table.
QString stationValue(const QList<QStringView>& lines, qsizetype from, QStringView label) {
    for (qsizetype i = from; i < lines.size(); ++i) {
        const QString line = withoutTags(lines[i]);
        const qsizetype colon = line.indexOf(u':');
        if (colon > 0 && QStringView(line).first(colon).trimmed() == label)
            return QStringView(line).sliced(colon + 1).trimmed().toString();
    }
    return {};
}

// The table ends at the first line that holds no level: a blank one or one with a tag.
qsizetype readTable(const Layout& layout, const QList<QStringView>& lines, qsizetype first,
                    LevelCollector& collector) {
    qsizetype i = first;
    for (; i < lines.size(); ++i) {
        const QStringView line = lines[i];
        if (line.trimmed().isEmpty() || line.contains(u'<'))
            break;
        if (isRule(line) || line.contains(u"hPa"))
            continue;
        collector.add(levelOf(layout, line));
    }
    return i;
}

void describeStation(Sounding& sounding, const std::optional<Heading>& heading,
                     const QList<QStringView>& lines, qsizetype blockStart) {
    const QString identifier = stationValue(lines, blockStart, u"Station identifier");
    const QString number = stationValue(lines, blockStart, u"Station number");
    if (!identifier.isEmpty())
        sounding.station = identifier;
    else if (heading && !heading->identifier.isEmpty())
        sounding.station = heading->identifier;
    else if (!number.isEmpty())
        sounding.station = number;
    else if (heading)
        sounding.station = heading->number;
    sounding.time = heading ? heading->time : std::nullopt;
    if (!sounding.time)
        sounding.time = compactTime(stationValue(lines, blockStart, u"Observation time"));
}

} // namespace

std::optional<SoundingRead> readWyomingText(QStringView text) {
    const QList<QStringView> lines = textLines(text);
    std::optional<Heading> heading;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = withoutTags(lines[i]);
        if (!heading)
            heading = headingOf(line);
        const std::optional<Layout> layout = layoutOf(line);
        if (!layout)
            continue;
        LevelCollector collector;
        const qsizetype end = readTable(*layout, lines, i + 1, collector);
        Sounding sounding;
        describeStation(sounding, heading, lines, end);
        for (qsizetype j = end; j < lines.size(); ++j)
            if (layoutOf(withoutTags(lines[j]))) {
                sounding.notes << QCoreApplication::translate(
                    "Sounding", "The page holds more than one sounding; the first was read.");
                break;
            }
        return finishedRead(std::move(sounding), collector);
    }
    return std::nullopt;
}

} // namespace nimbrel::sounding
