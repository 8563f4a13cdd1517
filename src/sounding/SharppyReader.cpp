// SPDX-License-Identifier: MIT
#include "sounding/SharppyReader.h"

#include "sounding/LevelCollector.h"
#include "sounding/ObservationTime.h"

#include <QCoreApplication>

namespace nimbrel::sounding {
namespace {

FieldValue fieldAt(const QList<QStringView>& fields, qsizetype i) {
    return i < fields.size() ? readField(fields[i]) : FieldValue{};
}

// " BNA 140728/0000 36.25,-86.56": the station and the time.
void describeFromTitle(Sounding& sounding, QStringView title) {
    const QList<QStringView> words = title.split(u' ', Qt::SkipEmptyParts);
    if (!words.isEmpty())
        sounding.station = words[0].toString();
    if (words.size() > 1)
        sounding.time = compactTime(words[1]);
}

} // namespace

std::optional<SoundingRead> readSharppy(QStringView text) {
    const QList<QStringView> lines = textLines(text);
    qsizetype raw = -1;
    Sounding sounding;
    for (qsizetype i = 0; i < lines.size() && raw < 0; ++i) {
        const QStringView line = lines[i].trimmed();
        if (line == u"%TITLE%" && i + 1 < lines.size())
            describeFromTitle(sounding, lines[i + 1]);
        else if (line == u"%RAW%")
            raw = i;
    }
    if (raw < 0)
        return std::nullopt;
    LevelCollector collector;
    qsizetype i = raw + 1;
    for (; i < lines.size() && lines[i].trimmed() != u"%END%"; ++i) {
        if (lines[i].trimmed().isEmpty())
            continue;
        const QList<QStringView> fields = lines[i].split(u',');
        collector.add({fieldAt(fields, 0), fieldAt(fields, 1), fieldAt(fields, 2),
                       fieldAt(fields, 3), fieldAt(fields, 4), fieldAt(fields, 5)});
    }
    if (i == lines.size())
        sounding.notes << QCoreApplication::translate(
            "Sounding", "The text has no %END%: the levels were read to its end.");
    return finishedRead(std::move(sounding), collector);
}

} // namespace nimbrel::sounding
