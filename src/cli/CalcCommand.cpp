// SPDX-License-Identifier: MIT
#include "cli/CalcCommand.h"

#include "calculators/Conversions.h"
#include "calculators/HeatIndex.h"
#include "calculators/Humidity.h"
#include "calculators/Moisture.h"
#include "calculators/Severe.h"
#include "calculators/WindChill.h"
#include "platform/SystemTimeZone.h"
#include "timetools/ClockText.h"
#include "timetools/MapTime.h"
#include "timetools/Module1.h"

#include <functional>
#include <optional>
#include <variant>

namespace nimbrel {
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

struct Arguments {
    QStringList values;
    QStringList flags;
    std::optional<QString> offset; // the word after --offset
};

// A command's answer, or a complaint when its words name no unit or index it knows.
using Answer = std::variant<PageOutcome, QString>;

// A text the page shows, and what the command line puts after it.
struct Shown {
    const char* control;
    const char* suffix;
};

struct Command {
    const char* name;
    const char* synopsis;
    qsizetype valueCount;
    QStringList flags;
    std::function<Answer(const Arguments&)> run;
    QList<Shown> shown; // empty: every result text the page writes
};

UnitFamily familyOf(const Arguments& arguments, const QString& flag) {
    return arguments.flags.contains(flag) ? UnitFamily::Celsius : UnitFamily::Fahrenheit;
}

Answer convertCommand(const Arguments& a) {
    if (!conversionUnits().contains(a.values[1]))
        return QStringLiteral("unknown UNIT \"%1\"; UNIT is one of: %2")
            .arg(a.values[1], conversionUnits().join(QStringLiteral(", ")));
    return convert(a.values[0], a.values[1]);
}

Answer severeCommand(const Arguments& a) {
    static const QStringList names{"tt", "ki", "li", "sweat", "cape"};
    const qsizetype index = names.indexOf(a.values[0]);
    if (index < 0)
        return QStringLiteral("unknown INDEX \"%1\"; INDEX is one of: %2")
            .arg(a.values[0], names.join(QStringLiteral(", ")));
    return interpretSevereIndex(static_cast<SevereIndex>(index), a.values[1]);
}

// Whole hours east of UTC when given, otherwise this computer's zone.
Answer maptimeCommand(const Arguments& a) {
    if (!a.offset)
        return mapTime(a.values[0], zoneOffsetMinutes(SystemTimeZone().read()));
    bool whole = false;
    const int hours = a.offset->toInt(&whole);
    if (!whole)
        return QStringLiteral("--offset takes whole hours, such as -5 or 2");
    return mapTime(a.values[0], (hours % 24) * 60);
}

Answer zoneCommand(const Arguments&) {
    QString name;
    const qint32 offset = getzoneoffset(SystemTimeZone().read(), name);
    PageOutcome outcome;
    outcome.write(QStringLiteral("lblZone"), zoneLabel(name, offset));
    return outcome;
}

const QList<Command>& commands() {
    static const QList<Command> table{
        {"convert", "VALUE UNIT", 2, {}, convertCommand, {}},
        {"windchill",
         "SPEED TEMPERATURE [--metric]",
         2,
         {metric},
         [](const Arguments& a) -> Answer {
             return windChill(a.values[0], a.values[1], familyOf(a, metric));
         },
         {{"windchill", ""}}},
        {"heatindex",
         "HUMIDITY TEMPERATURE [--celsius]",
         2,
         {celsius},
         [](const Arguments& a) -> Answer {
             return heatIndex(a.values[0], a.values[1], familyOf(a, celsius));
         },
         {{"outf", " °F"}, {"outc", " °C"}}},
        {"humidity",
         "TEMPERATURE DEWPOINT [--celsius]",
         2,
         {celsius},
         [](const Arguments& a) -> Answer {
             return relativeHumidity(a.values[0], a.values[1], familyOf(a, celsius));
         },
         {{"lblRH", ""}}},
        {"moisture",
         "DRYBULB WETBULB PRESSURE [--metric]",
         3,
         {metric},
         [](const Arguments& a) -> Answer {
             return psychrometric(a.values[0], a.values[1], a.values[2], familyOf(a, metric));
         },
         {{"lblDew1", ""}, {"lblRel", ""}}},
        {"severe", "INDEX VALUE", 2, {}, severeCommand, {}},
        {"maptime", "HHMM [--offset HOURS]", 1, {offsetOption}, maptimeCommand, {{"lblmap", ""}}},
        {"zone", "", 0, {}, zoneCommand, {}},
    };
    return table;
}

CommandResult usageError(const QString& complaint) {
    return {Status::Usage, {complaint}};
}

// A word that is one of the listed options is an option wherever it stands; any other word,
// "-5" among them, is a value. The word after --offset is the offset.
std::optional<Arguments> splitArguments(const QStringList& words) {
    Arguments arguments;
    arguments.values.reserve(words.size());
    for (qsizetype i = 1; i < words.size(); ++i) {
        const QString& word = words[i];
        if (!word.startsWith(u'-') || !allOptions.contains(word)) {
            arguments.values.append(word);
            continue;
        }
        arguments.flags.append(word);
        if (word == offsetOption) {
            if (i + 1 == words.size() || arguments.offset)
                return std::nullopt;
            arguments.offset = words[++i];
        }
    }
    return arguments;
}

QStringList shownTexts(const Command& command, const PageOutcome& outcome) {
    QStringList texts;
    if (command.shown.isEmpty()) {
        for (const ResultText& result : outcome.results)
            if (!result.text.isEmpty())
                texts.append(result.text);
        return texts;
    }
    for (const Shown& shown : command.shown)
        for (const ResultText& result : outcome.results)
            if (result.control == QLatin1String(shown.control) && !result.text.isEmpty())
                texts.append(*shown.suffix ? result.text + QString::fromUtf8(shown.suffix)
                                           : result.text);
    return texts;
}

CommandResult resultOf(const Command& command, const PageOutcome& outcome) {
    if (outcome.message && outcome.message->role == PageMessage::Role::Problem)
        return {Status::Message, {outcome.message->text}};
    if (outcome.message)
        return {Status::Ok,
                {outcome.message->caption + QStringLiteral(": ") + outcome.message->text}};
    const QStringList texts = shownTexts(command, outcome);
    return {texts.isEmpty() ? Status::None : Status::Ok, texts};
}

QString synopsisOf(const Command& command) {
    return QStringLiteral("nimbrel-calc %1 %2")
        .arg(QLatin1String(command.name), QLatin1String(command.synopsis));
}

CommandResult run(const Command& command, const QStringList& words) {
    const std::optional<Arguments> arguments = splitArguments(words);
    bool fits = arguments && arguments->values.size() == command.valueCount;
    for (qsizetype i = 0; fits && i < arguments->flags.size(); ++i)
        fits = command.flags.contains(arguments->flags[i]);
    if (!fits)
        return usageError(QStringLiteral("usage: ") + synopsisOf(command).trimmed());
    const Answer answer = command.run(*arguments);
    if (const QString* complaint = std::get_if<QString>(&answer))
        return usageError(*complaint);
    return resultOf(command, std::get<PageOutcome>(answer));
}

} // namespace

CommandResult runCommand(const QStringList& words) {
    if (words.isEmpty())
        return usageError(QStringLiteral("no command given"));
    for (const Command& command : commands())
        if (words[0] == QLatin1String(command.name))
            return run(command, words);
    return usageError(QStringLiteral("unknown command \"%1\"").arg(words[0]));
}

QString usageText() {
    QStringList lines{QStringLiteral("usage:")};
    for (const Command& command : commands())
        lines.append(QStringLiteral("  ") + synopsisOf(command).trimmed());
    lines << QStringLiteral("  nimbrel-calc --batch")
          << QStringLiteral("  nimbrel-calc --help | --version")
          << QStringLiteral("UNIT: ") + conversionUnits().join(QStringLiteral(", "))
          << QStringLiteral("INDEX: tt, ki, li, sweat, cape")
          << QStringLiteral("HOURS: whole hours east of UTC; default: this computer's zone");
    return lines.join(u'\n');
}

} // namespace nimbrel
