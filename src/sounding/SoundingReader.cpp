// SPDX-License-Identifier: MIT
#include "sounding/SoundingReader.h"

#include "sounding/SharppyReader.h"
#include "sounding/WyomingCsvReader.h"
#include "sounding/WyomingTextReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace nimbrel::sounding {
namespace {

QString tooLong() {
    return QCoreApplication::translate("Sounding",
                                       "The text is longer than %1 MiB: no sounding is that long.")
        .arg(longestSoundingText >> 20);
}

void noteWhatIsUnknown(Sounding& sounding) {
    if (sounding.station.isEmpty())
        sounding.notes << QCoreApplication::translate("Sounding", "The source names no station.");
    if (!sounding.time)
        sounding.notes << QCoreApplication::translate("Sounding",
                                                      "The source gives no observation time.");
}

std::optional<SoundingRead> readAnyFormat(QStringView text, QStringView sourceName) {
    if (std::optional<SoundingRead> read = readSharppy(text))
        return read;
    if (std::optional<SoundingRead> read = readWyomingText(text))
        return read;
    return readWyomingCsv(text, sourceName);
}

// Whether `path` is a symbolic link that leads, link by link, back to one it has passed (or
// through more links than a system follows).
bool isLinkLoop(const QString& path) {
    constexpr qsizetype mostLinksFollowed = 40;
    QSet<QString> passed;
    for (QFileInfo link(path); link.isSymLink(); link = QFileInfo(link.symLinkTarget())) {
        if (passed.contains(link.absoluteFilePath()) || passed.size() > mostLinksFollowed)
            return true;
        passed.insert(link.absoluteFilePath());
    }
    return false;
}

} // namespace

SoundingRead readSounding(QStringView text, QStringView sourceName) {
    if (text.size() > longestSoundingText)
        return {std::nullopt, tooLong()};
    std::optional<SoundingRead> read = readAnyFormat(text, sourceName);
    if (!read)
        return {std::nullopt,
                QCoreApplication::translate(
                    "Sounding",
                    "This is not a sounding Nimbrel can read. It reads the University of "
                    "Wyoming's upper-air text list (a table headed PRES HGHT TEMP DWPT ..., as "
                    "the page or its text), that site's CSV (a header row naming pressure_hPa, "
                    "temperature_C ...) and the text of SPC and SHARPpy (levels between %RAW% "
                    "and %END%).")};
    if (read->sounding)
        noteWhatIsUnknown(*read->sounding);
    return std::move(*read);
}

SoundingRead readSoundingBytes(const QByteArray& bytes, QStringView sourceName) {
    if (bytes.size() > longestSoundingText)
        return {std::nullopt, tooLong()};
    return readSounding(QString::fromUtf8(bytes), sourceName);
}

SoundingFile loadSoundingFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() && isLinkLoop(path))
        return {{},
                QCoreApplication::translate(
                    "Sounding", "\"%1\" is a loop of symbolic links: following them never "
                                "reaches a file.")
                    .arg(path)};
    if (!info.exists())
        return {{}, QCoreApplication::translate("Sounding", "There is no file \"%1\".").arg(path)};
    if (!info.isFile())
        return {{},
                QCoreApplication::translate("Sounding", "\"%1\" is no file with a sounding in it.")
                    .arg(path)};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{},
                QCoreApplication::translate("Sounding", "\"%1\" cannot be read: %2")
                    .arg(path, file.errorString())};
    return {file.read(longestSoundingText + 1), {}};
}

SoundingRead readSoundingFile(const QString& path) {
    const SoundingFile file = loadSoundingFile(path);
    if (!file.error.isEmpty())
        return {std::nullopt, file.error};
    return readSoundingBytes(file.bytes, QFileInfo(path).fileName());
}

} // namespace nimbrel::sounding
