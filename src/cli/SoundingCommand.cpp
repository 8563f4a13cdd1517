// SPDX-License-Identifier: MIT
#include "cli/SoundingCommand.h"

#include "cli/Batch.h"
#include "cli/CommandOptions.h"
#include "cli/ProgramOutput.h"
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

constexpr std::array<OptionName, 3> soundingOptions{{
    {u"--json", {}},
    {u"--parcel", u"mixed, surface or most-unstable"},
    {u"--mixed-layer", u"100hpa or 500m"},
}};

const OptionName& optionNamed(QStringView name) {
    return *std::find_if(soundingOptions.begin(), soundingOptions.end(),
                         [name](const OptionName& option) { return option.name == name; });
}

std::optional<sounding::ParcelKind> parcelKind(const QString* word) {
    for (const ParcelName& name : parcelNames)
        if (!word || *word == QLatin1String(name.word))
            return name.kind;
    return std::nullopt;
}

std::optional<sounding::LiftedParcelKind> mixedLayerKind(const QString* word) {
    if (!word || *word == u"100hpa")
        return sounding::LiftedParcelKind::MixedLayer100hPa;
    if (*word == u"500m")
        return sounding::LiftedParcelKind::MixedLayer500m;
    return std::nullopt;
}

// The arguments after "sounding", or what is wrong with them.
std::optional<SoundingArguments> parsed(const CommandWords& words, QString& complaint) {
    if (words.problem) {
        complaint = problemText(*words.problem, u"sounding");
        return std::nullopt;
    }
    if (words.operands.size() > 1) {
        complaint = QStringLiteral("usage: ") + QLatin1String(soundingSynopsis);
        return std::nullopt;
    }
    const std::optional<sounding::ParcelKind> parcel = parcelKind(words.value(u"--parcel"));
    const std::optional<sounding::LiftedParcelKind> mixedLayer =
        mixedLayerKind(words.value(u"--mixed-layer"));
    if (!parcel || !mixedLayer) {
        complaint = takesText(optionNamed(parcel ? u"--mixed-layer" : u"--parcel"));
        return std::nullopt;
    }
    SoundingArguments arguments{words.has(u"--json"), *parcel, *mixedLayer, std::nullopt};
    if (!words.operands.isEmpty())
        arguments.file = words.operands.first();
    return arguments;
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
    if (!file) {
        printError(errors, file.problem);
        return std::nullopt;
    }
    return Source{std::move(*file.value), QFileInfo(*arguments.file).fileName()};
}

} // namespace

int runSounding(Words words, std::FILE* input, std::FILE* output, std::FILE* errors,
                const QLocale& locale) {
    const CommandWords given = readCommandWords(words.subspan(1), soundingOptions);
    if (given.help) {
        printLine(output, helpLines({QLatin1String(soundingSynopsis)}).join(u'\n'));
        return checkedOutput(output, errors, 0);
    }
    QString complaint;
    const std::optional<SoundingArguments> arguments = parsed(given, complaint);
    if (!arguments)
        return usageFailure(errors, complaint);
    const std::optional<Source> source = sourceOf(*arguments, input, errors);
    if (!source)
        return inputOutputFailure;
    const sounding::SoundingRead read = sounding::readSoundingBytes(source->bytes, source->name);
    if (!read.value) {
        printError(errors, read.problem);
        return 1;
    }
    const sounding::SoundingAnalysis analysis =
        sounding::analyseSounding(*read.value, arguments->parcel);
    const sounding::SevereParameters severe =
        sounding::analyseSevere(*read.value, arguments->severeMixedLayer);
    if (arguments->json) {
        printLine(output, jsonText(*read.value, analysis, severe));
    } else {
        printLine(output, plainText(*read.value, analysis, severe, locale));
        for (const QString& note : notesOf(*read.value, analysis, severe))
            printError(errors, QString(u"note: " + note));
    }
    return checkedOutput(output, errors, 0);
}

} // namespace nimbrel::cli
