// SPDX-License-Identifier: MIT
#include "cli/FetchCommand.h"

#include "cli/Batch.h"
#include "cli/CommandOptions.h"
#include "cli/ProgramOutput.h"
#include "fetch/AddressPolicy.h"
#include "fetch/Fetcher.h"
#include "fetch/ServiceAddress.h"
#include "fetch/StationIdentifiers.h"
#include "settings/SettingsStore.h"
#include "sounding/SoundingReader.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <array>
#include <cmath>
#include <memory>

namespace nimbrel::cli {
namespace {

// Turns the words after "fetch" into one request to a weather service and writes the answer.
// runFetch picks the service, reads the options that service takes, has parsed check their values
// and stationProblem check the identifiers, and only then lets fetchAndPrint use the network. A
// step that fails prints its message through complain and ends the run with that step's exit
// status. Nothing of an answer is written until the whole of it has arrived and, for a sounding,
// has been read successfully.
constexpr int fetched = 0;
constexpr int noData = 1;
constexpr int usageError = 2;
constexpr int fetchFailure = 4;

struct FetchArguments {
    fetch::Service service = fetch::Service::Metar;
    QStringList stations;
    std::optional<int> hours;
    std::optional<QDateTime> time;
    std::optional<QString> from;
    // Holds when --timeout is not given: 20 seconds.
    std::chrono::milliseconds timeout{20000};
};

// Hands `status` back so that a caller can print and leave in a single return statement.
int complain(std::FILE* errors, const QString& text, int status) {
    printError(errors, text);
    return status;
}

// The bounds in these texts are checked elsewhere, in hoursOf and timeoutOf, so a changed limit
// must be changed in both places.
constexpr OptionName hoursOption{u"--hours", u"a whole number of hours from 1 to 96"};
constexpr OptionName timeOption{u"--time", u"a time in UTC, YYYY-MM-DDTHH"};
constexpr OptionName fromOption{u"--from", u"the service's base address"};
constexpr OptionName timeoutOption{u"--timeout", u"seconds, more than 0 and at most 3600"};
constexpr std::array<OptionName, 3> metarOptions{hoursOption, fromOption, timeoutOption};
constexpr std::array<OptionName, 2> tafOptions{fromOption, timeoutOption};
constexpr std::array<OptionName, 3> soundingOptions{timeOption, fromOption, timeoutOption};

// The comparison is case-sensitive: "METAR" names no service, and runFetch then asks what to
// fetch.
std::optional<fetch::Service> serviceNamed(const QString& word) {
    if (word == u"metar")
        return fetch::Service::Metar;
    if (word == u"taf")
        return fetch::Service::Taf;
    if (word == u"sounding")
        return fetch::Service::Sounding;
    return std::nullopt;
}

// A number of seconds: more than none, at most an hour.
std::optional<std::chrono::milliseconds> timeoutOf(const QString& text) {
    bool ok = false;
    const double seconds = text.toDouble(&ok);
    if (!ok || !std::isfinite(seconds) || seconds <= 0 || seconds > 3600)
        return std::nullopt;
    // Fractions of a second are kept to the nearest millisecond: "2.5" gives 2500.
    return std::chrono::milliseconds(std::llround(seconds * 1000));
}

// With no service the list is empty. The spans point at arrays that live as long as the program,
// so a caller may keep them.
std::span<const OptionName> optionsOf(std::optional<fetch::Service> service) {
    if (!service)
        return {};
    switch (*service) {
    case fetch::Service::Metar:
        return metarOptions;
    case fetch::Service::Taf:
        return tafOptions;
    case fetch::Service::Sounding:
        break;
    }
    return soundingOptions;
}

// No service gives both synopses, for the general help; a known one gives exactly one, which is
// why parsed can take the first.
QStringList synopsesOf(std::optional<fetch::Service> service) {
    QStringList synopses;
    if (service != fetch::Service::Sounding)
        synopses << QLatin1String(fetchReportsSynopsis);
    if (!service || service == fetch::Service::Sounding)
        synopses << QLatin1String(fetchSoundingSynopsis);
    return synopses;
}

// Text that is not wholly a decimal integer, such as "1.5" or "", fails in toInt; 0 and 97 are
// refused by the range.
std::optional<int> hoursOf(const QString& text) {
    bool ok = false;
    const int hours = text.toInt(&ok);
    return ok && hours >= 1 && hours <= 96 ? std::optional<int>(hours) : std::nullopt;
}

// The arguments after "fetch" and what it fetches, or what is wrong with them.
std::optional<FetchArguments> parsed(const CommandWords& words, fetch::Service service,
                                     QStringView serviceName, QString& complaint) {
    // A problem in the words themselves comes first, before any value is looked at.
    if (words.problem) {
        complaint = problemText(*words.problem, QString(u"fetch " + serviceName));
        return std::nullopt;
    }
    FetchArguments arguments;
    arguments.service = service;
    // A bad value does not end the parsing, and a later complaint replaces an earlier one: with
    // --hours 0 and --timeout 0 together, the message is about --timeout.
    if (const QString* hours = words.value(hoursOption.name)) {
        arguments.hours = hoursOf(*hours);
        if (!arguments.hours)
            complaint = takesText(hoursOption);
    }
    if (const QString* time = words.value(timeOption.name)) {
        arguments.time = fetch::readSoundingTime(*time);
        if (!arguments.time)
            complaint = takesText(timeOption);
    }
    if (const QString* from = words.value(fromOption.name))
        arguments.from = *from;
    if (const QString* timeout = words.value(timeoutOption.name)) {
        const std::optional<std::chrono::milliseconds> milliseconds = timeoutOf(*timeout);
        // A bad value leaves the default in place, but the complaint below makes the whole result
        // none, so that default is not used.
        arguments.timeout = milliseconds.value_or(arguments.timeout);
        if (!milliseconds)
            complaint = takesText(timeoutOption);
    }
    // Upper case here means the station checks, the address and the messages all see "EGLL" for a
    // typed "egll".
    for (const QString& station : words.operands)
        arguments.stations.append(station.toUpper());
    const bool sounding = service == fetch::Service::Sounding;
    // Looked at only when the values are fine, so that their more precise complaint is kept.
    // Reports need at least one station and a sounding exactly one; stationProblem, fetchAndPrint
    // and subjectOf rely on this when they take the first.
    if (complaint.isEmpty() &&
        (arguments.stations.isEmpty() || (sounding && arguments.stations.size() > 1)))
        complaint = synopsesOf(service).first();
    // An empty complaint is the sign of success, so the caller must pass in an empty string.
    return complaint.isEmpty() ? std::optional<FetchArguments>(arguments) : std::nullopt;
}

// Why a station is not asked for, or nothing.
std::optional<QString> stationProblem(const FetchArguments& arguments) {
    if (arguments.service == fetch::Service::Sounding) {
        const QString& station = arguments.stations.first();
        return fetch::isUpperAirStation(station)
                   ? std::nullopt
                   : std::optional<QString>(fetch::notStationMessage(station));
    }
    // One table serves the whole loop. The first station with a problem ends it, so one bad
    // identifier stops the request for all of them.
    stations::StationTableOnDemand table;
    for (const QString& station : arguments.stations)
        if (auto problem = fetch::metarStationProblem(station, table.table()))
            return problem;
    return std::nullopt;
}

// --from wins over the settings, which are not opened when it is given. The result is unchecked;
// fetchAndPrint tests it.
QUrl baseAddress(const FetchArguments& arguments) {
    if (arguments.from)
        return QUrl(*arguments.from);
    const settings::SettingsStore settings;
    return fetch::serviceAddress(settings, arguments.service);
}

// Waits in an event loop of its own for the fetch to end.
fetch::FetchOutcome fetchedOutcome(const QUrl& address, fetch::AnswerKind kind,
                                   std::chrono::milliseconds timeout) {
    fetch::Fetcher fetcher;
    QEventLoop loop;
    fetch::FetchOutcome outcome;
    // Connected before start, so that the end cannot be missed. A quit made before exec has no
    // effect, so this relies on finished arriving while the loop runs. The captured locals outlive
    // the wait, because exec returns before they go.
    QObject::connect(&fetcher, &fetch::Fetcher::finished, &loop,
                     [&](const fetch::FetchOutcome& ended) {
                         outcome = ended;
                         loop.quit();
                     });
    fetcher.start(address, kind, timeout);
    // The loop has no time limit of its own: the fetcher is given the timeout, and only its
    // finished signal ends the wait.
    loop.exec();
    return outcome;
}

// Names what was asked for in a failure message: "EGLL, KJFK" for reports, or the station and hour
// for a sounding. `time` matters only for a sounding.
QString subjectOf(const FetchArguments& arguments, const QDateTime& time) {
    if (arguments.service != fetch::Service::Sounding)
        return arguments.stations.join(QStringLiteral(", "));
    return QStringLiteral("%1 at %2 UTC")
        .arg(arguments.stations.first(), time.toString(QStringLiteral("yyyy-MM-dd HH")));
}

int writeOutput(std::FILE* output, std::FILE* errors, const QString& text) {
    // printLine adds a line feed, so one at the end of the answer is dropped first: "A\n" is
    // written as "A\n", not with an empty line after it.
    printLine(output, text.endsWith(u'\n') ? text.chopped(1) : text);
    return checkedOutput(output, errors, fetched);
}

int fetchAndPrint(const FetchArguments& arguments, std::FILE* output, std::FILE* errors) {
    const QUrl base = baseAddress(arguments);
    // Checked before any request. An unusable address counts as a usage error whether it came from
    // --from or from the settings.
    if (!fetch::isFetchableAddress(base))
        return complain(errors, fetch::unfetchableAddressMessage(base.toString()), usageError);
    const bool sounding = arguments.service == fetch::Service::Sounding;
    // Worked out once and used for both the address and the message, so the two name the same
    // sounding even if the hour turns in between.
    const QDateTime time =
        arguments.time.value_or(fetch::latestSoundingTime(QDateTime::currentDateTimeUtc()));
    const QUrl address =
        sounding
            ? fetch::soundingAddress(base, {arguments.stations.first(), time})
            : fetch::reportAddress(base, {arguments.service, arguments.stations, arguments.hours});
    const fetch::FetchOutcome outcome =
        fetchedOutcome(address, sounding ? fetch::AnswerKind::Sounding : fetch::AnswerKind::Reports,
                       arguments.timeout);
    // Having no data has a status of its own, so a script can tell it from a network or server
    // failure.
    if (!outcome.fetched())
        return complain(errors, fetch::problemMessage(outcome, subjectOf(arguments, time)),
                        outcome.problem == fetch::FetchProblem::NoData ? noData : fetchFailure);
    // What came back is read as a pasted sounding would be: an answer that is none is refused.
    if (sounding) {
        const sounding::SoundingRead read = sounding::readSounding(outcome.text);
        if (!read.value)
            return complain(errors,
                            QStringLiteral("the service's answer is no sounding: ") + read.problem,
                            fetchFailure);
    }
    // The sounding read above served only as a check; the service's own text is what gets written.
    return writeOutput(output, errors, outcome.text);
}

} // namespace

int runFetch(Words words, std::FILE* output, std::FILE* errors) {
    const std::optional<fetch::Service> service =
        words.size() > 1 ? serviceNamed(words[1]) : std::nullopt;
    // Skips "fetch" and, when it was recognised, the service. Otherwise the second word stays to
    // be read, which is how "fetch --help" finds its option.
    const CommandWords read = readCommandWords(words.subspan(service ? 2 : 1), optionsOf(service));
    // Help comes before the complaint about a missing service, so it can be asked for without
    // naming one.
    if (read.help) {
        printLine(output, helpLines(synopsesOf(service)).join(u'\n'));
        return checkedOutput(output, errors, fetched);
    }
    if (!service)
        return complain(errors, QStringLiteral("fetch what? metar, taf or sounding"), usageError);
    QString complaint;
    const std::optional<FetchArguments> arguments = parsed(read, *service, words[1], complaint);
    if (!arguments)
        return complain(errors, complaint, usageError);
    // The command line has no application object until it fetches: nothing else needs one.
    int argc = 1;
    // QCoreApplication keeps using argc and argv while it exists. They are declared before the
    // pointer that owns it, so they are destroyed after it.
    char name[] = "nimbrel-calc";
    char* argv[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> application;
    // Qt allows one application object at a time, so an existing one is used. One made here is
    // destroyed when this function returns.
    if (!QCoreApplication::instance())
        application = std::make_unique<QCoreApplication>(argc, argv);
    if (const std::optional<QString> problem = stationProblem(*arguments))
        return complain(errors, *problem, usageError);
    return fetchAndPrint(*arguments, output, errors);
}

} // namespace nimbrel::cli
