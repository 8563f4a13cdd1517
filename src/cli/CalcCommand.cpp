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
};

// A text the page shows, and what the command line puts after it.
struct Shown {
    QStringView control;
    QStringView suffix;
};

struct Command {
    QStringView name;
    QStringView synopsis;
    qsizetype valueCount;
    QStringList flags;
    // A complaint when the words name no unit or index the command knows; none: all are known.
    QString (*complaint)(const Arguments&);
    widgets::PageOutcome (*run)(const Arguments&);
    QList<Shown> shown; // empty: every result text the page writes
};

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

widgets::PageOutcome severeCommand(const Arguments& a) {
    const auto index =
        static_cast<calculators::SevereIndex>(severeIndexNames().indexOf(a.values[0]));
    return calculators::interpretSevereIndex(index, a.values[1], *a.locale);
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
widgets::PageOutcome maptimeCommand(const Arguments& a) {
    const qint32 minutes = a.offset ? (*offsetHours(a) % 24) * 60
                                    : timetools::zoneOffsetMinutes(system::SystemTimeZone().read());
    return timetools::mapTime(a.values[0], minutes, *a.locale);
}

widgets::PageOutcome zoneCommand(const Arguments&) {
    QString name;
    const qint32 offset = timetools::getzoneoffset(system::SystemTimeZone().read(), name);
    widgets::PageOutcome outcome;
    outcome.write(QStringLiteral("lblZone"), timetools::zoneLabel(name, offset));
    return outcome;
}

const QList<Command>& commands() {
    static const QList<Command> table{
        {u"convert",
         u"VALUE UNIT",
         2,
         {},
         unknownUnit,
         [](const Arguments& a) {
             return calculators::convert(a.values[0], a.values[1], *a.locale);
         },
         {}},
        {u"windchill",
         u"SPEED TEMPERATURE [--metric]",
         2,
         {metric},
         nullptr,
         [](const Arguments& a) {
             return calculators::windChill(a.values[0], a.values[1], familyOf(a, metric),
                                           *a.locale);
         },
         {{u"windchill", u""}}},
        {u"heatindex",
         u"HUMIDITY TEMPERATURE [--celsius]",
         2,
         {celsius},
         nullptr,
         [](const Arguments& a) {
             return calculators::heatIndex(a.values[0], a.values[1], familyOf(a, celsius),
                                           *a.locale);
         },
         {{u"outf", u" °F"}, {u"outc", u" °C"}}},
        {u"humidity",
         u"TEMPERATURE DEWPOINT [--celsius]",
         2,
         {celsius},
         nullptr,
         [](const Arguments& a) {
             return calculators::relativeHumidity(a.values[0], a.values[1], familyOf(a, celsius),
                                                  *a.locale);
         },
         {{u"lblRH", u""}}},
        {u"moisture",
         u"DRYBULB WETBULB PRESSURE [--metric]",
         3,
         {metric},
         nullptr,
         [](const Arguments& a) {
             return calculators::psychrometric(a.values[0], a.values[1], a.values[2],
                                               familyOf(a, metric), *a.locale);
         },
         {{u"lblDew1", u""}, {u"lblRel", u""}}},
        {u"severe", u"INDEX VALUE", 2, {}, unknownIndex, severeCommand, {}},
        {u"maptime",
         u"HHMM [--offset HOURS]",
         1,
         {offsetOption},
         offsetNotWhole,
         maptimeCommand,
         {{u"lblmap", u""}}},
        {u"zone", u"", 0, {}, nullptr, zoneCommand, {}},
    };
    return table;
}

// Default-initialised, not value-initialised: room for the texts is left as it is, not zeroed.
CommandResult answerOf(Status status, const QString& text) {
    CommandResult result;
    result.status = status;
    result.texts.append({text, {}});
    return result;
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

// The texts move from the outcome to the result: each is shown at most once.
CommandResult shownTexts(const Command& command, widgets::PageOutcome& outcome) {
    CommandResult result;
    result.status = Status::Ok;
    if (command.shown.isEmpty())
        for (widgets::ResultText& written : outcome.results)
            if (!written.text.isEmpty())
                result.texts.append({std::move(written.text), {}});
    for (const Shown& shown : command.shown)
        for (widgets::ResultText& written : outcome.results)
            if (!written.text.isEmpty() && sameText(written.control, shown.control))
                result.texts.append({std::move(written.text), shown.suffix});
    if (result.texts.isEmpty())
        result.status = Status::None;
    return result;
}

CommandResult resultOf(const Command& command, widgets::PageOutcome&& outcome) {
    if (outcome.message && outcome.message->role == widgets::PageMessage::Role::Problem)
        return answerOf(Status::Message, outcome.message->text);
    if (outcome.message)
        return answerOf(Status::Ok,
                        outcome.message->caption + QStringLiteral(": ") + outcome.message->text);
    return shownTexts(command, outcome);
}

QString synopsisOf(const Command& command) {
    return QStringLiteral("nimbrel-calc %1 %2").arg(command.name, command.synopsis);
}

CommandResult run(const Command& command, Words words, const QLocale& locale) {
    Arguments arguments;
    arguments.locale = &locale;
    bool fits = splitArguments(words, arguments) && arguments.values.size() == command.valueCount;
    for (qsizetype i = 0; fits && i < arguments.flags.size(); ++i)
        fits = command.flags.contains(arguments.flags[i]);
    if (!fits)
        return usageError(QStringLiteral("usage: ") + synopsisOf(command).trimmed());
    if (command.complaint)
        if (const QString complaint = command.complaint(arguments); !complaint.isEmpty())
            return usageError(complaint);
    return resultOf(command, command.run(arguments));
}

} // namespace

CommandResult runCommand(Words words, const QLocale& locale) {
    if (words.empty())
        return usageError(QStringLiteral("no command given"));
    // Only the command line itself reads a sounding: a batch line holds no file.
    if (words[0] == u"sounding")
        return usageError(QStringLiteral("sounding reads a file, not a batch line"));
    for (const Command& command : commands())
        if (sameText(words[0], command.name))
            return run(command, words, locale);
    if (sameText(words[0], u"decode"))
        return decodeCommand(words);
    return usageError(QStringLiteral("unknown command \"%1\"").arg(words[0]));
}

QString usageText() {
    QStringList lines{QStringLiteral("usage:")};
    for (const Command& command : commands())
        lines.append(QStringLiteral("  ") + synopsisOf(command).trimmed());
    lines << QStringLiteral("  nimbrel-calc decode [--json] [REPORT...]   with no REPORT: "
                            "the reports of standard input");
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
