// SPDX-License-Identifier: MIT
#include "cli/SoundingCommand.h"

#include "cli/Batch.h"
#include "numbers/NumberFormat.h"
#include "sounding/IndexCatalogue.h"
#include "sounding/SevereCatalogue.h"
#include "sounding/SoundingReader.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <array>
#include <cmath>

namespace nimbrel::cli {
namespace {

struct ParcelName {
    const char* word;
    const char* description;
    sounding::ParcelKind kind;
};

constexpr std::array<ParcelName, 3> parcelNames{{
    {"mixed", "mixed layer (the lowest 500 m)", sounding::ParcelKind::MixedLayer},
    {"surface", "surface", sounding::ParcelKind::Surface},
    {"most-unstable", "most unstable (in the lowest 300 hPa)", sounding::ParcelKind::MostUnstable},
}};

const ParcelName& parcelName(sounding::ParcelKind kind) {
    for (const ParcelName& name : parcelNames)
        if (name.kind == kind)
            return name;
    return parcelNames[0];
}

struct SoundingArguments {
    bool json = false;
    sounding::ParcelKind parcel = sounding::ParcelKind::MixedLayer;
    sounding::LiftedParcelKind severeMixedLayer = sounding::LiftedParcelKind::MixedLayer100hPa;
    std::optional<QString> file;
};

// The arguments after "sounding", or what is wrong with them.
std::optional<SoundingArguments> parsed(Words words, QString& complaint) {
    SoundingArguments arguments;
    for (size_t i = 1; i < words.size(); ++i) {
        const QString& word = words[i];
        if (word == u"--json") {
            arguments.json = true;
        } else if (word == u"--parcel") {
            const auto known = [&](const ParcelName& name) {
                return i + 1 < words.size() && words[i + 1] == QLatin1String(name.word);
            };
            const auto name = std::find_if(parcelNames.begin(), parcelNames.end(), known);
            if (name == parcelNames.end()) {
                complaint = QStringLiteral("--parcel takes mixed, surface or most-unstable");
                return std::nullopt;
            }
            arguments.parcel = name->kind;
            ++i;
        } else if (word == u"--mixed-layer") {
            const QString depth = i + 1 < words.size() ? words[i + 1] : QString();
            if (depth != u"100hpa" && depth != u"500m") {
                complaint = QStringLiteral("--mixed-layer takes 100hpa or 500m");
                return std::nullopt;
            }
            arguments.severeMixedLayer = depth == u"500m"
                                             ? sounding::LiftedParcelKind::MixedLayer500m
                                             : sounding::LiftedParcelKind::MixedLayer100hPa;
            ++i;
        } else if (word.startsWith(u"--") || arguments.file) {
            complaint = QStringLiteral("usage: ") + QLatin1String(soundingSynopsis);
            return std::nullopt;
        } else {
            arguments.file = word;
        }
    }
    return arguments;
}

void printLine(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fputc('\n', stream);
}

// Everything on `input`, up to one byte more than a sounding may be long; nothing when it
// cannot be read.
std::optional<QByteArray> readInput(std::FILE* input) {
    QByteArray bytes;
    char chunk[1 << 16];
    while (bytes.size() <= sounding::longestSoundingText) {
        const size_t count = std::fread(chunk, 1, sizeof chunk, input);
        bytes.append(chunk, static_cast<qsizetype>(count));
        if (count < sizeof chunk)
            break;
    }
    if (std::ferror(input))
        return std::nullopt;
    return bytes;
}

QString isoTime(const sounding::Sounding& sounding) {
    return sounding.time ? sounding.time->toUTC().toString(Qt::ISODate) : QString();
}

QStringList notesOf(const sounding::Sounding& sounding, const sounding::SoundingAnalysis& analysis,
                    const sounding::SevereParameters& severe) {
    return sounding.notes + analysis.notes + severe.notes;
}

// A severe-weather parameter as text: a number with its unit, a wind as "direction° speed kt",
// the storm-motion method by its name; "none" where there is none.
QString severeValueText(const sounding::SevereEntry& entry,
                        const sounding::SevereParameters& severe, const QLocale& locale) {
    const QString none = QStringLiteral("none");
    const QString unit =
        *entry.unit ? QStringLiteral(" ") + QString::fromUtf8(entry.unit) : QString();
    if (entry.number) {
        const std::optional<double> value = entry.number(severe);
        return value ? numbers::formatNumber(*value, numbers::NumberPattern::TwoDecimals, locale,
                                             unit)
                     : none;
    }
    if (entry.wind) {
        const std::optional<sounding::Wind> wind = entry.wind(severe);
        return wind ? numbers::formatNumber(wind->direction, numbers::NumberPattern::Whole, locale,
                                            QStringLiteral("° ")) +
                          numbers::formatNumber(wind->speed, numbers::NumberPattern::TwoDecimals,
                                                locale, unit)
                    : none;
    }
    return severe.stormMotionMethod
               ? QLatin1String(sounding::stormMotionMethodKey(*severe.stormMotionMethod))
               : none;
}

QString plainText(const sounding::Sounding& sounding, const sounding::SoundingAnalysis& analysis,
                  const sounding::SevereParameters& severe, const QLocale& locale) {
    const QString none = QStringLiteral("none");
    QStringList lines{
        QStringLiteral("Station: ") + (sounding.station.isEmpty() ? none : sounding.station),
        QStringLiteral("Time: ") + (sounding.time ? isoTime(sounding) : none),
        QStringLiteral("Levels: %1").arg(sounding.levels.size()),
        QStringLiteral("Parcel: ") + QLatin1String(parcelName(analysis.parcel).description)};
    for (const sounding::IndexEntry& entry : sounding::indexCatalogue()) {
        const std::optional<double> value = analysis.indices.*entry.value;
        const QString unit =
            *entry.unit ? QStringLiteral(" ") + QString::fromUtf8(entry.unit) : QString();
        lines << QString::fromUtf8(entry.name) + QStringLiteral(": ") +
                     (value ? numbers::formatNumber(*value, numbers::NumberPattern::TwoDecimals,
                                                    locale, unit)
                            : none);
    }
    for (const sounding::SevereEntry& entry : sounding::severeCatalogue())
        lines << QString::fromUtf8(entry.name) + QStringLiteral(": ") +
                     severeValueText(entry, severe, locale);
    return lines.join(u'\n');
}

// Two decimals, as the public pages print their indices.
double rounded(double value) {
    return std::round(value * 100) / 100;
}

QJsonValue severeValueJson(const sounding::SevereEntry& entry,
                           const sounding::SevereParameters& severe) {
    if (entry.number) {
        const std::optional<double> value = entry.number(severe);
        return value ? QJsonValue(rounded(*value)) : QJsonValue();
    }
    if (entry.wind) {
        const std::optional<sounding::Wind> wind = entry.wind(severe);
        return wind
                   ? QJsonValue(QJsonObject{{QStringLiteral("direction"), rounded(wind->direction)},
                                            {QStringLiteral("speed_kt"), rounded(wind->speed)}})
                   : QJsonValue();
    }
    return severe.stormMotionMethod
               ? QJsonValue(
                     QLatin1String(sounding::stormMotionMethodKey(*severe.stormMotionMethod)))
               : QJsonValue();
}

QString jsonText(const sounding::Sounding& sounding, const sounding::SoundingAnalysis& analysis,
                 const sounding::SevereParameters& severe) {
    QJsonObject indices;
    for (const sounding::IndexEntry& entry : sounding::indexCatalogue()) {
        const std::optional<double> value = analysis.indices.*entry.value;
        indices.insert(QLatin1String(entry.key),
                       value ? QJsonValue(rounded(*value)) : QJsonValue());
    }
    QJsonObject severeObject;
    for (const sounding::SevereEntry& entry : sounding::severeCatalogue())
        severeObject.insert(QLatin1String(entry.key), severeValueJson(entry, severe));
    const QJsonObject object{
        {QStringLiteral("station"),
         sounding.station.isEmpty() ? QJsonValue() : QJsonValue(sounding.station)},
        {QStringLiteral("time"), sounding.time ? QJsonValue(isoTime(sounding)) : QJsonValue()},
        {QStringLiteral("levels"), static_cast<qint64>(sounding.levels.size())},
        {QStringLiteral("parcel"), QLatin1String(parcelName(analysis.parcel).word)},
        {QStringLiteral("indices"), indices},
        {QStringLiteral("severe"), severeObject},
        {QStringLiteral("notes"), QJsonArray::fromStringList(notesOf(sounding, analysis, severe))},
    };
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented)).trimmed();
}

int usageError(std::FILE* errors, const QString& complaint) {
    printLine(errors, QStringLiteral("nimbrel-calc: ") + complaint);
    printLine(errors, QStringLiteral("Run \"nimbrel-calc --help\" for every command."));
    return 2;
}

// The sounding's bytes and its file name, or the exit status of a failed read.
struct Source {
    QByteArray bytes;
    QString name;
};

std::optional<Source> sourceOf(const SoundingArguments& arguments, std::FILE* input,
                               std::FILE* errors) {
    if (!arguments.file || *arguments.file == u"-") {
        std::optional<QByteArray> bytes = readInput(input);
        if (!bytes)
            reportFailure(errors, "read the input", lastFailure());
        return bytes ? std::optional<Source>(Source{std::move(*bytes), {}}) : std::nullopt;
    }
    sounding::SoundingFile file = sounding::loadSoundingFile(*arguments.file);
    if (!file.error.isEmpty()) {
        printLine(errors, QStringLiteral("nimbrel-calc: ") + file.error);
        return std::nullopt;
    }
    return Source{std::move(file.bytes), QFileInfo(*arguments.file).fileName()};
}

} // namespace

int runSounding(Words words, std::FILE* input, std::FILE* output, std::FILE* errors,
                const QLocale& locale) {
    QString complaint;
    const std::optional<SoundingArguments> arguments = parsed(words, complaint);
    if (!arguments)
        return usageError(errors, complaint);
    const std::optional<Source> source = sourceOf(*arguments, input, errors);
    if (!source)
        return inputOutputFailure;
    const sounding::SoundingRead read = sounding::readSoundingBytes(source->bytes, source->name);
    if (!read.sounding) {
        printLine(errors, QStringLiteral("nimbrel-calc: ") + read.error);
        return 1;
    }
    const sounding::SoundingAnalysis analysis =
        sounding::analyseSounding(*read.sounding, arguments->parcel);
    const sounding::SevereParameters severe =
        sounding::analyseSevere(*read.sounding, arguments->severeMixedLayer);
    if (arguments->json) {
        printLine(output, jsonText(*read.sounding, analysis, severe));
    } else {
        printLine(output, plainText(*read.sounding, analysis, severe, locale));
        for (const QString& note : notesOf(*read.sounding, analysis, severe))
            printLine(errors, QStringLiteral("nimbrel-calc: note: ") + note);
    }
    if (std::fflush(output) != 0 || std::ferror(output)) {
        reportFailure(errors, "write the output", lastFailure());
        return inputOutputFailure;
    }
    return 0;
}

} // namespace nimbrel::cli
