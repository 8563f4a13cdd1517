// SPDX-License-Identifier: MIT
#include "cli/CalcCommand.h"

#include "cli/Batch.h"
#include "cli/DecodeCommand.h"
#include "cli/FetchCommand.h"
#include "cli/SoundingCommand.h"

#include "calculators/Conversions.h"
#include "calculators/HeatIndex.h"
#include "calculators/Humidity.h"
#include "calculators/Moisture.h"
#include "calculators/Severe.h"
#include "calculators/WindChill.h"
#include "system/SystemTimeZone.h"
#include "timetools/ClockText.h"
#include "timetools/MapTime.h"
#include "timetools/Module1.h"

#include <optional>

namespace nimbrel::cli {
namespace {

using Status = CommandResult::Status;

const QString metric = QStringLiteral("--metric");
const QString celsius = QStringLiteral("--celsius");
const QString offsetOption = QStringLiteral("--offset");
const QStringList allOptions{metric,
                             celsius,
                             offsetOption,
                             QStringLiteral("--batch"),
                             QStringLiteral("--help"),
                             QStringLiteral("--version")};

// Every option begins with two hyphens, so a negative number is never looked up.
bool isOption(const QString& word) {
    return word.size() > 2 && word[0] == u'-' && word[1] == u'-' && allOptions.contains(word);
}

// Compares the lengths first, where most names differ, without a call.
bool sameText(QStringView a, QStringView b) {
    return a.size() == b.size() && a == b;
}

// Room for every command's words without a heap allocation.
struct Arguments {
    QVarLengthArray<QString, 4> values;
    QVarLengthArray<QString, 2> flags;
    std::optional<QString> offset; // the word after --offset
    const QLocale* locale = nullptr;
    const numbers::NumberSigns* signs = nullptr;
};

struct Command {
    QStringView name;
    QStringView synopsis;
    qsizetype valueCount;
    QStringList flags;
    // A complaint when the words name no unit or index the command knows; none: all are known.
    QString (*complaint)(const Arguments&);
    CommandResult (*run)(const Arguments&);
};

CommandResult answerOf(Status status, QStringView text) {
    CommandResult result;
    result.status = status;
    result.append(text);
    return result;
}

// A page's result as the command line answers it: the problem's message, or the texts that
// `show` appends for the values; nothing to show when it appends none.
template <typename Values, typename Box, typename Show>
CommandResult answerOf(const widgets::PageResult<Values, Box>& result, Show show) {
    if (const widgets::PageProblem<Box>* problem = widgets::problemOf(result))
        return answerOf(Status::Message, problem->text);
    CommandResult answer;
    show(*widgets::valuesOf(result), answer);
    answer.status = answer.size() == 0 ? Status::None : Status::Ok;
    return answer;
}

calculators::UnitFamily familyOf(const Arguments& arguments, const QString& flag) {
    return arguments.flags.contains(flag) ? calculators::UnitFamily::Celsius
                                          : calculators::UnitFamily::Fahrenheit;
}

QString unknownUnit(const Arguments& a) {
    if (calculators::conversionUnits().contains(a.values[1]))
        return {};
    return QStringLiteral("unknown UNIT \"%1\"; UNIT is one of: %2")
        .arg(a.values[1], calculators::conversionUnits().join(QStringLiteral(", ")));
}

const QStringList& severeIndexNames() {
    static const QStringList names{"tt", "ki", "li", "sweat", "cape"};
    return names;
}

QString unknownIndex(const Arguments& a) {
    if (severeIndexNames().contains(a.values[0]))
        return {};
    return QStringLiteral("unknown INDEX \"%1\"; INDEX is one of: %2")
        .arg(a.values[0], severeIndexNames().join(QStringLiteral(", ")));
}

CommandResult severeCommand(const Arguments& a) {
    const auto index =
        static_cast<calculators::SevereIndex>(severeIndexNames().indexOf(a.values[0]));
    return answerOf(
        calculators::interpretSevereIndex(index, a.values[1], *a.locale),
        [](const std::optional<calculators::SevereAnswer>& answer, CommandResult& texts) {
            if (answer)
                texts.append(QString(answer->title + u": " + answer->band));
        });
}

std::optional<int> offsetHours(const Arguments& a) {
    bool whole = false;
    const int hours = a.offset->toInt(&whole);
    return whole ? std::optional<int>(hours) : std::nullopt;
}

QString offsetNotWhole(const Arguments& a) {
    if (!a.offset || offsetHours(a))
        return {};
    return QStringLiteral("--offset takes whole hours, such as -5 or 2");
}

// Whole hours east of UTC when given, otherwise this computer's zone.
CommandResult maptimeCommand(const Arguments& a) {
    const qint32 minutes = a.offset ? (*offsetHours(a) % 24) * 60
                                    : timetools::zoneOffsetMinutes(system::SystemTimeZone().read());
    return answerOf(
        timetools::mapTime(a.values[0], minutes, *a.locale),
        [](QTime local, CommandResult& texts) { texts.append(timetools::mapTimeText(local)); });
}

CommandResult zoneCommand(const Arguments&) {
    QString name;
    const qint32 offset = timetools::getzoneoffset(system::SystemTimeZone().read(), name);
    return answerOf(Status::Ok, timetools::zoneLabel(name, offset));
}

CommandResult convertCommand(const Arguments& a) {
    return answerOf(calculators::convert(a.values[0], a.values[1], *a.locale),
                    [](const calculators::ConvertedLines& lines, CommandResult& texts) {
                        for (const QString& line : lines)
                            texts.append(line);
                    });
}

CommandResult windChillCommand(const Arguments& a) {
    return answerOf(
        calculators::windChill(a.values[0], a.values[1], familyOf(a, metric), *a.locale),
        [&a](const calculators::WindChill& chill, CommandResult& texts) {
            texts.append(calculators::shownWindChill(chill), *a.signs);
        });
}

CommandResult heatIndexCommand(const Arguments& a) {
    return answerOf(
        calculators::heatIndex(a.values[0], a.values[1], familyOf(a, celsius), *a.locale),
        [&a](const calculators::HeatIndex& index, CommandResult& texts) {
            texts.append(calculators::shownHeatIndex(index.fahrenheit), *a.signs, u" °F");
            texts.append(calculators::shownHeatIndex(index.celsius), *a.signs, u" °C");
        });
}

CommandResult humidityCommand(const Arguments& a) {
    return answerOf(
        calculators::relativeHumidity(a.values[0], a.values[1], familyOf(a, celsius), *a.locale),
        [&a](double percent, CommandResult& texts) {
            texts.append(calculators::shownHumidity(percent), *a.signs);
        });
}

CommandResult moistureCommand(const Arguments& a) {
    return answerOf(calculators::psychrometric(a.values[0], a.values[1], a.values[2],
                                               familyOf(a, metric), *a.locale),
                    [&a](const calculators::Moisture& moisture, CommandResult& texts) {
                        texts.append(calculators::shownDewpoint(moisture), *a.signs);
                        texts.append(calculators::shownMoistureHumidity(moisture.humidity),
                                     *a.signs);
                    });
}

const QList<Command>& commands() {
    static const QList<Command> table{
        {u"convert", u"VALUE UNIT", 2, {}, unknownUnit, convertCommand},
        {u"windchill", u"SPEED TEMPERATURE [--metric]", 2, {metric}, nullptr, windChillCommand},
        {u"heatindex",
         u"HUMIDITY TEMPERATURE [--celsius]",
         2,
         {celsius},
         nullptr,
         heatIndexCommand},
        {u"humidity", u"TEMPERATURE DEWPOINT [--celsius]", 2, {celsius}, nullptr, humidityCommand},
        {u"moisture",
         u"DRYBULB WETBULB PRESSURE [--metric]",
         3,
         {metric},
         nullptr,
         moistureCommand},
        {u"severe", u"INDEX VALUE", 2, {}, unknownIndex, severeCommand},
        {u"maptime", u"HHMM [--offset HOURS]", 1, {offsetOption}, offsetNotWhole, maptimeCommand},
        {u"zone", u"", 0, {}, nullptr, zoneCommand},
    };
    return table;
}

CommandResult usageError(const QString& complaint) {
    return answerOf(Status::Usage, complaint);
}

// A word that is one of the listed options is an option wherever it stands; any other word,
// "-5" among them, is a value. The word after --offset is the offset. False when --offset has
// no word after it or comes twice.
bool splitArguments(Words words, Arguments& arguments) {
    for (size_t i = 1; i < words.size(); ++i) {
        const QString& word = words[i];
        if (!isOption(word)) {
            arguments.values.append(word);
            continue;
        }
        arguments.flags.append(word);
        if (word == offsetOption) {
            if (i + 1 == words.size() || arguments.offset)
                return false;
            arguments.offset = words[++i];
        }
    }
    return true;
}

QString synopsisOf(const Command& command) {
    return QStringLiteral("nimbrel-calc %1 %2").arg(command.name, command.synopsis);
}

CommandResult run(const Command& command, Words words, const QLocale& locale,
                  const numbers::NumberSigns& signs) {
    Arguments arguments;
    arguments.locale = &locale;
    arguments.signs = &signs;
    bool fits = splitArguments(words, arguments) && arguments.values.size() == command.valueCount;
    for (qsizetype i = 0; fits && i < arguments.flags.size(); ++i)
        fits = command.flags.contains(arguments.flags[i]);
    if (!fits)
        return usageError(QStringLiteral("usage: ") + synopsisOf(command).trimmed());
    if (command.complaint)
        if (const QString complaint = command.complaint(arguments); !complaint.isEmpty())
            return usageError(complaint);
    return command.run(arguments);
}

} // namespace

void CommandResult::append(QStringView text, QStringView suffix) {
    m_units.append(text.data(), text.size());
    endText(suffix);
}

void CommandResult::append(const numbers::ShownNumber& number, const numbers::NumberSigns& signs,
                           QStringView suffix) {
    numbers::appendNumber(m_units, number, signs);
    endText(suffix);
}

void CommandResult::endText(QStringView suffix) {
    if (!suffix.isEmpty())
        m_units.append(suffix.data(), suffix.size());
    m_ends.append(m_units.size());
}

QStringView CommandResult::text(qsizetype i) const {
    const qsizetype start = i == 0 ? 0 : m_ends[i - 1];
    return QStringView(m_units.constData() + start, m_ends[i] - start);
}

CommandResult runCommand(Words words, const QLocale& locale) {
    return runCommand(words, locale, numbers::NumberSigns(locale));
}

CommandResult runCommand(Words words, const QLocale& locale, const numbers::NumberSigns& signs) {
    if (words.empty())
        return usageError(QStringLiteral("no command given"));
    // Only the command line itself reads a sounding: a batch line holds no file.
    if (sameText(words[0], u"sounding"))
        return usageError(QStringLiteral("sounding reads a file, not a batch line"));
    for (const Command& command : commands())
        if (sameText(words[0], command.name))
            return run(command, words, locale, signs);
    if (sameText(words[0], u"decode"))
        return decodeCommand(words);
    return usageError(QStringLiteral("unknown command \"%1\"").arg(words[0]));
}

QString usageText() {
    QStringList lines{QStringLiteral("usage:")};
    for (const Command& command : commands())
        lines.append(QStringLiteral("  ") + synopsisOf(command).trimmed());
    lines << QStringLiteral("  nimbrel-calc decode [--json] [--at DDHHMM] [REPORT...]   with no "
                            "REPORT: the reports of standard input");
    lines
        << QStringLiteral("  ") + QLatin1String(soundingSynopsis)
        << QStringLiteral("  ") + QLatin1String(fetchReportsSynopsis)
        << QStringLiteral("  ") + QLatin1String(fetchSoundingSynopsis)
        << QStringLiteral("  nimbrel-calc --batch")
        << QStringLiteral("  nimbrel-calc -h | --help | --version")
        << QStringLiteral("UNIT: ") + calculators::conversionUnits().join(QStringLiteral(", "))
        << QStringLiteral("INDEX: tt, ki, li, sweat, cape")
        << QStringLiteral("HOURS: whole hours east of UTC; default: this computer's zone")
        << QStringLiteral("FILE: a sounding (University of Wyoming text or CSV, SPC %RAW% text); "
                          "default: standard input")
        << QStringLiteral("STATION: an ICAO identifier (fetch metar, taf), a WMO number or an "
                          "upper-air identifier (fetch sounding)")
        << QStringLiteral("URL: the service's base address, https:// (or http:// on this "
                          "computer); default: the settings file's [Services], else the public one")
        << QString()
        << QStringLiteral("--batch reads one command a line, its words separated by TABs, and "
                          "writes one line for each:")
        << QStringLiteral("  ok, message, none or usage, then each result, the message or "
                          "what is wrong after a TAB.")
        << QStringLiteral("  In these texts a backslash is written \\\\, a line feed \\n, "
                          "a CR \\r, a TAB \\t,")
        << QStringLiteral("  and any other control character, U+2028 and U+2029 as \\u and "
                          "four hexadecimal digits.")
        << QStringLiteral("  A line longer than %1 bytes is answered usage.").arg(longestBatchLine)
        << QString()
        << QStringLiteral("Exit status: 0 results printed, 1 a message (on standard error), "
                          "2 usage error,")
        << QStringLiteral("  3 nothing to show, 4 the input could not be read or the output "
                          "could not be written.")
        << QStringLiteral("  fetch: 0 fetched, 1 no data for that station or time, 2 usage "
                          "error or no station, 4 the fetch failed.")
        << QStringLiteral("  --batch exits 0 once every line is answered, or 4.");
    return lines.join(u'\n');
}

} // namespace nimbrel::cli
