// SPDX-License-Identifier: MIT
#include "cli/CalcCommand.h"

#include "cli/Batch.h"
#include "cli/CommandOptions.h"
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

#include <QRegularExpression>
#include <optional>

namespace nimbrel::cli {
namespace {

using Status = CommandResult::Status;

// An empty second field makes an option a flag. The command table keeps spans of these arrays and
// the words read keep pointers to their entries, so the arrays need static storage.
constexpr OptionName metric[]{{u"--metric", {}}};
constexpr OptionName celsius[]{{u"--celsius", {}}};
constexpr OptionName offsetOption[]{{u"--offset", u"whole hours, such as -5 or 2"}};

// Compares the lengths first, where most names differ, without a call.
bool sameText(QStringView a, QStringView b) {
    // The comparison is exact and case-sensitive: "Convert" does not name the command "convert".
    return a.size() == b.size() && a == b;
}

// What a command function gets: its words already sorted into operands and options, and the locale
// and signs borrowed from the caller of runCommand. The two pointers hold only while the command
// runs, so nothing kept in a result may refer to them.
struct Arguments {
    CommandWords words;
    const QLocale* locale = nullptr;
    const numbers::NumberSigns* signs = nullptr;

    // Has no check of its own: `i` must be below the operand count, which run() has compared with
    // the command's valueCount before any function calls this.
    const QString& value(qsizetype i) const { return words.operands[i]; }
};

// One row of the table that drives parsing, usage text and dispatch. run() reads the words against
// `options`, demands exactly `valueCount` operands, asks `complaint` if there is one, and only
// then calls `run`. The last two may therefore index their operands without checking. Names,
// synopses and options are views, so what they refer to must outlive the table.
struct Command {
    QStringView name;
    QStringView synopsis;
    qsizetype valueCount;
    std::span<const OptionName> options;
    // A complaint when the words name no unit or index the command knows; none: all are known.
    QString (*complaint)(const Arguments&);
    // Called only when `complaint` had nothing to say, so it may rely on what that function
    // checked.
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
    // A problem is looked for first; the values are dereferenced only when there is none.
    if (const widgets::PageProblem<Box>* problem = widgets::problemOf(result))
        return answerOf(Status::Message, problem->text);
    CommandResult answer;
    show(*widgets::valuesOf(result), answer);
    // The status is settled after `show` has run, because only the number of texts tells "nothing
    // to show" from a result. An empty text still counts as one and gives Ok.
    answer.status = answer.size() == 0 ? Status::None : Status::Ok;
    return answer;
}

// The one flag of the commands that have one chooses the metric units.
calculators::UnitFamily familyOf(const Arguments& arguments) {
    // Tests for the presence of any option, not for a name, which lets --metric and --celsius
    // share it; a flag given twice changes nothing. Should a command that calls this gain a second
    // option, that option would choose Celsius too.
    return arguments.words.options.isEmpty() ? calculators::UnitFamily::Fahrenheit
                                             : calculators::UnitFamily::Celsius;
}

QString unknownUnit(const Arguments& a) {
    if (calculators::conversionUnits().contains(a.value(1)))
        return {};
    // Both texts go into one arg() call, which fills the places in a single pass. With chained
    // calls a unit typed as "%2" would itself be replaced by the list.
    return QStringLiteral("unknown UNIT \"%1\"; UNIT is one of: %2")
        .arg(a.value(1), calculators::conversionUnits().join(QStringLiteral(", ")));
}

// The position of a name is its value in calculators::SevereIndex, as severeCommand casts one to
// the other, so the order here must follow that enumeration. The INDEX entry of placeholders()
// spells the same names out and has to change along with them.
const QStringList& severeIndexNames() {
    static const QStringList names{"tt", "ki", "li", "sweat", "cape"};
    return names;
}

// Stops a name that is not in the list, "TT" for "tt" included, before severeCommand looks up its
// position; indexOf would give -1 there, which is cast to the enumeration unchecked.
QString unknownIndex(const Arguments& a) {
    if (severeIndexNames().contains(a.value(0)))
        return {};
    return QStringLiteral("unknown INDEX \"%1\"; INDEX is one of: %2")
        .arg(a.value(0), severeIndexNames().join(QStringLiteral(", ")));
}

CommandResult severeCommand(const Arguments& a) {
    const auto index =
        static_cast<calculators::SevereIndex>(severeIndexNames().indexOf(a.value(0)));
    return answerOf(
        calculators::interpretSevereIndex(index, a.value(1), *a.locale),
        [](const std::optional<calculators::SevereAnswer>& answer, CommandResult& texts) {
            // The calculation can succeed and still hold no answer; nothing is appended then and
            // the status becomes None.
            if (answer)
                texts.append(QString(answer->title + u": " + answer->band));
        });
}

// Needs --offset to be given, as the pointer from value() is dereferenced at once. None when the
// text is no whole number that fits an int: "-5" gives -5, while "2.5" and an empty value give
// none. QString::toInt reads by the C locale, so the command's locale plays no part.
std::optional<int> offsetHours(const Arguments& a) {
    bool whole = false;
    const int hours = a.words.value(u"--offset")->toInt(&whole);
    return whole ? std::optional<int>(hours) : std::nullopt;
}

// has() is asked first because offsetHours may not be called without the option. An absent
// --offset is no error; maptimeCommand then uses the computer's zone.
QString offsetNotWhole(const Arguments& a) {
    if (!a.words.has(u"--offset") || offsetHours(a))
        return {};
    return takesText(offsetOption[0]);
}

// Whole hours east of UTC when given, otherwise this computer's zone.
CommandResult maptimeCommand(const Arguments& a) {
    // offsetNotWhole has already refused a value that is no whole number, so the optional holds
    // one here. The remainder keeps its sign and bounds the product: -5 gives -300 minutes, 26
    // gives 2 * 60 = 120, and -30 gives -6 * 60 = -360. Without it a huge count of hours would
    // overflow when multiplied by 60.
    const qint32 minutes = a.words.has(u"--offset")
                               ? (*offsetHours(a) % 24) * 60
                               : timetools::zoneOffsetMinutes(system::SystemTimeZone().read());
    return answerOf(
        timetools::mapTime(a.value(0), minutes, *a.locale),
        [](QTime local, CommandResult& texts) { texts.append(timetools::mapTimeText(local)); });
}

CommandResult zoneCommand(const Arguments&) {
    QString name;
    // A statement of its own, since this call fills `name`, which the label needs. Inside the
    // argument list of zoneLabel the order of evaluation would not be fixed.
    const qint32 offset = timetools::getzoneoffset(system::SystemTimeZone().read(), name);
    return answerOf(Status::Ok, timetools::zoneLabel(name, offset));
}

CommandResult convertCommand(const Arguments& a) {
    // The value and the unit go on as typed, the unit already known to be in the list. Each
    // converted line becomes a text of its own.
    return answerOf(calculators::convert(a.value(0), a.value(1), *a.locale),
                    [](const calculators::ConvertedLines& lines, CommandResult& texts) {
                        for (const QString& line : lines)
                            texts.append(line);
                    });
}

CommandResult windChillCommand(const Arguments& a) {
    // The operands are passed in the order of the synopsis, speed before temperature, and the flag
    // says in which units they are read. The lambda may hold `a` by reference because answerOf
    // calls it before returning.
    return answerOf(calculators::windChill(a.value(0), a.value(1), familyOf(a), *a.locale),
                    [&a](const calculators::WindChill& chill, CommandResult& texts) {
                        texts.append(calculators::shownWindChill(chill), *a.signs);
                    });
}

CommandResult heatIndexCommand(const Arguments& a) {
    // Here the humidity comes first, unlike in humidityCommand, where the temperature does. The
    // flag matters only to how the input is read: the answer has two texts whichever is chosen,
    // Fahrenheit first and then Celsius.
    return answerOf(calculators::heatIndex(a.value(0), a.value(1), familyOf(a), *a.locale),
                    [&a](const calculators::HeatIndex& index, CommandResult& texts) {
                        texts.append(calculators::shownHeatIndex(index.fahrenheit), *a.signs,
                                     u" °F");
                        texts.append(calculators::shownHeatIndex(index.celsius), *a.signs, u" °C");
                    });
}

CommandResult humidityCommand(const Arguments& a) {
    return answerOf(calculators::relativeHumidity(a.value(0), a.value(1), familyOf(a), *a.locale),
                    [&a](double percent, CommandResult& texts) {
                        texts.append(calculators::shownHumidity(percent), *a.signs);
                    });
}

CommandResult moistureCommand(const Arguments& a) {
    // Gives two texts, the dewpoint and then the humidity; a batch line shows them in that order.
    return answerOf(
        calculators::psychrometric(a.value(0), a.value(1), a.value(2), familyOf(a), *a.locale),
        [&a](const calculators::Moisture& moisture, CommandResult& texts) {
            texts.append(calculators::shownDewpoint(moisture), *a.signs);
            texts.append(calculators::shownMoistureHumidity(moisture.humidity), *a.signs);
        });
}

// Built on the first call and kept. A row added here is found by runCommand and listed by
// usageText without further change. The words in capitals in a synopsis matter to helpLines, which
// explains those that placeholders() knows. An empty option list makes every word that begins with
// "--" a usage error, apart from "--help" and "--" itself.
const QList<Command>& commands() {
    static const QList<Command> table{
        {u"convert", u"VALUE UNIT", 2, {}, unknownUnit, convertCommand},
        {u"windchill", u"SPEED TEMPERATURE [--metric]", 2, metric, nullptr, windChillCommand},
        {u"heatindex", u"HUMIDITY TEMPERATURE [--celsius]", 2, celsius, nullptr, heatIndexCommand},
        {u"humidity", u"TEMPERATURE DEWPOINT [--celsius]", 2, celsius, nullptr, humidityCommand},
        {u"moisture", u"DRYBULB WETBULB PRESSURE [--metric]", 3, metric, nullptr, moistureCommand},
        {u"severe", u"INDEX VALUE", 2, {}, unknownIndex, severeCommand},
        {u"maptime", u"HHMM [--offset HOURS]", 1, offsetOption, offsetNotWhole, maptimeCommand},
        {u"zone", u"", 0, {}, nullptr, zoneCommand},
    };
    return table;
}

// The words of the synopses that stand for values, with what each may be.
QList<std::pair<QString, QString>> placeholders() {
    return {
        {QStringLiteral("UNIT"), calculators::conversionUnits().join(QStringLiteral(", "))},
        {QStringLiteral("INDEX"), QStringLiteral("tt, ki, li, sweat, cape")},
        {QStringLiteral("HOURS"),
         QStringLiteral("whole hours east of UTC; default: this computer's zone")},
        {QStringLiteral("REPORT"),
         QStringLiteral("METAR, SPECI or TAF reports, one or several a word; none or -: "
                        "the reports of standard input")},
        {QStringLiteral("DDHHMM"),
         QStringLiteral("a day of the month, an hour and a minute in UTC: with --at, each TAF "
                        "also says what it forecasts then")},
        {QStringLiteral("FILE"),
         QStringLiteral("a sounding (University of Wyoming text or CSV, SPC %RAW% text); "
                        "none or -: standard input")},
        {QStringLiteral("STATION"),
         QStringLiteral("an ICAO identifier (fetch metar, taf), a WMO number or an upper-air "
                        "identifier (fetch sounding)")},
        {QStringLiteral("URL"),
         QStringLiteral("the service's base address, https:// (or http:// on this computer); "
                        "default: the settings file's [Services], else the public one")},
    };
}

CommandResult usageError(const QString& complaint) {
    return answerOf(Status::Usage, complaint);
}

// A command without values, such as zone, leaves a blank at the end, which is why the callers trim
// the result.
QString synopsisOf(const Command& command) {
    return QStringLiteral("nimbrel-calc %1 %2").arg(command.name, command.synopsis);
}

CommandResult run(const Command& command, Words words, const QLocale& locale,
                  const numbers::NumberSigns& signs) {
    // Leaves out the command name, so `words` must not be empty; operand 0 is the first value
    // after the name.
    const Arguments arguments{readCommandWords(words.subspan(1), command.options), &locale, &signs};
    // Comes before the checks, so that "convert --help" shows the usage although both values are
    // missing.
    if (arguments.words.help)
        return helpAnswer({synopsisOf(command).trimmed()});
    // A wrong option and a wrong number of values get the same answer, the synopsis. The count is
    // exact, and the functions called below depend on it.
    if (arguments.words.problem || arguments.words.operands.size() != command.valueCount)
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

// Closes the text whose units were just written, so each append calls it once, last. m_ends gets
// the total length so far: "12" with the suffix " °F" and then "5" leave the ends 5 and 6.
void CommandResult::endText(QStringView suffix) {
    if (!suffix.isEmpty())
        m_units.append(suffix.data(), suffix.size());
    m_ends.append(m_units.size());
}

// `i` must be below size(). A text runs from the end of the one before to its own end; with the
// ends 5 and 6, text 1 is the single unit at offset 5. The view points into m_units, so a later
// append may leave it dangling.
QStringView CommandResult::text(qsizetype i) const {
    const qsizetype start = i == 0 ? 0 : m_ends[i - 1];
    return QStringView(m_units.constData() + start, m_ends[i] - start);
}

CommandResult runCommand(Words words, const QLocale& locale) {
    // The signs made here last until the call returns, which is enough, as the result owns its
    // texts.
    return runCommand(words, locale, numbers::NumberSigns(locale));
}

CommandResult runCommand(Words words, const QLocale& locale, const numbers::NumberSigns& signs) {
    if (words.empty())
        return usageError(QStringLiteral("no command given"));
    // Only the command line itself reads a sounding: a batch line holds no file.
    if (sameText(words[0], u"sounding"))
        return usageError(QStringLiteral("sounding reads a file, not a batch line"));
    // A linear search; the table names are tried before "decode", which has no row because it
    // takes any number of reports and reads its own options.
    for (const Command& command : commands())
        if (sameText(words[0], command.name))
            return run(command, words, locale, signs);
    if (sameText(words[0], u"decode"))
        return decodeCommand(words);
    return usageError(QStringLiteral("unknown command \"%1\"").arg(words[0]));
}

// The first form follows "usage: " and the others seven blanks, so that the forms line up.
QStringList helpLines(const QStringList& synopses) {
    QStringList lines;
    for (const QString& synopsis : synopses)
        lines << (lines.isEmpty() ? QStringLiteral("usage: ") : QStringLiteral("       ")) +
                     synopsis;
    static const QRegularExpression notLetters(QStringLiteral("[^A-Z]+"));
    // Splits the forms at whatever is not a capital letter: "nimbrel-calc maptime HHMM [--offset
    // HOURS]" leaves HHMM and HOURS. Only HOURS has an entry in placeholders(), so only it gets a
    // line. Walking that list rather than the words explains a word once, however many forms name
    // it.
    const QStringList words = synopses.join(u' ').split(notLetters, Qt::SkipEmptyParts);
    for (const auto& [word, text] : placeholders())
        if (words.contains(word))
            lines << word + QStringLiteral(": ") + text;
    lines << QStringLiteral("Options may stand anywhere after the command, --NAME VALUE or "
                            "--NAME=VALUE; -- ends them.");
    return lines;
}

CommandResult helpAnswer(const QStringList& synopses) {
    CommandResult result;
    result.status = Status::Help;
    for (const QString& line : helpLines(synopses))
        result.append(line);
    return result;
}

QString usageText() {
    QStringList lines{QStringLiteral("usage:")};
    for (const Command& command : commands())
        lines.append(QStringLiteral("  ") + synopsisOf(command).trimmed());
    // These commands have no row in commands(), so their synopses are added by hand.
    lines << QStringLiteral("  ") + QLatin1String(decodeSynopsis)
          << QStringLiteral("  ") + QLatin1String(soundingSynopsis)
          << QStringLiteral("  ") + QLatin1String(fetchReportsSynopsis)
          << QStringLiteral("  ") + QLatin1String(fetchSoundingSynopsis)
          << QStringLiteral("  nimbrel-calc --batch")
          << QStringLiteral("  nimbrel-calc -h | --help | --version")
          << QStringLiteral("  nimbrel-calc COMMAND -h | --help   that command's usage");
    // Unlike helpLines, lists the placeholders unfiltered, as all the commands are shown.
    for (const auto& [word, text] : placeholders())
        lines << word + QStringLiteral(": ") + text;
    lines
        << QStringLiteral("Options may stand anywhere after the command, --NAME VALUE or "
                          "--NAME=VALUE; -- ends them, so that a value may begin with a hyphen.")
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
