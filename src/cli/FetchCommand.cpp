// SPDX-License-Identifier: MIT
#include "cli/FetchCommand.h"

#include "cli/Batch.h"
#include "fetch/AddressPolicy.h"
#include "fetch/Fetcher.h"
#include "fetch/ServiceAddress.h"
#include "fetch/StationIdentifiers.h"
#include "settings/SettingsStore.h"
#include "sounding/SoundingReader.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <cmath>
#include <memory>

namespace nimbrel::cli {
namespace {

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
    std::chrono::milliseconds timeout{20000};
};

void printLine(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fputc('\n', stream);
}

int complain(std::FILE* errors, const QString& text, int status) {
    printLine(errors, QStringLiteral("nimbrel-calc: ") + text);
    return status;
}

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
    return std::chrono::milliseconds(std::llround(seconds * 1000));
}

// The value after the option at `i`, or nothing when it is the last word.
std::optional<QString> valueAfter(Words words, size_t& i) {
    if (i + 1 >= words.size())
        return std::nullopt;
    return words[++i];
}

// The arguments after "fetch", or what is wrong with them.
std::optional<FetchArguments> parsed(Words words, QString& complaint) {
    FetchArguments arguments;
    const std::optional<fetch::Service> service =
        words.size() > 1 ? serviceNamed(words[1]) : std::nullopt;
    if (!service) {
        complaint = QStringLiteral("fetch what? metar, taf or sounding");
        return std::nullopt;
    }
    arguments.service = *service;
    const bool sounding = *service == fetch::Service::Sounding;
    for (size_t i = 2; i < words.size(); ++i) {
        const QString& word = words[i];
        if (word == u"--hours" && *service == fetch::Service::Metar) {
            const std::optional<QString> value = valueAfter(words, i);
            bool ok = false;
            const int hours = value ? value->toInt(&ok) : 0;
            if (!ok || hours < 1 || hours > 96) {
                complaint = QStringLiteral("--hours takes a whole number of hours from 1 to 96");
                return std::nullopt;
            }
            arguments.hours = hours;
        } else if (word == u"--time" && sounding) {
            const std::optional<QString> value = valueAfter(words, i);
            arguments.time = value ? fetch::readSoundingTime(*value) : std::nullopt;
            if (!arguments.time) {
                complaint = QStringLiteral("--time takes a time in UTC, YYYY-MM-DDTHH");
                return std::nullopt;
            }
        } else if (word == u"--from") {
            arguments.from = valueAfter(words, i);
            if (!arguments.from) {
                complaint = QStringLiteral("--from takes the service's base address");
                return std::nullopt;
            }
        } else if (word == u"--timeout") {
            const std::optional<QString> value = valueAfter(words, i);
            const auto timeout = value ? timeoutOf(*value) : std::nullopt;
            if (!timeout) {
                complaint = QStringLiteral("--timeout takes seconds, more than 0 and at most 3600");
                return std::nullopt;
            }
            arguments.timeout = *timeout;
        } else if (word.startsWith(u"--")) {
            complaint = QStringLiteral("fetch %1 has no option %2").arg(words[1], word);
            return std::nullopt;
        } else {
            arguments.stations.append(word.toUpper());
        }
    }
    if (arguments.stations.isEmpty() || (sounding && arguments.stations.size() > 1)) {
        complaint = QLatin1String(sounding ? fetchSoundingSynopsis : fetchReportsSynopsis);
        return std::nullopt;
    }
    return arguments;
}

// Why a station is not asked for, or nothing.
std::optional<QString> stationProblem(const FetchArguments& arguments) {
    if (arguments.service == fetch::Service::Sounding) {
        const QString& station = arguments.stations.first();
        return fetch::isUpperAirStation(station)
                   ? std::nullopt
                   : std::optional<QString>(fetch::notStationMessage(station));
    }
    stations::StationTableOnDemand table;
    for (const QString& station : arguments.stations)
        if (auto problem = fetch::metarStationProblem(station, table.table()))
            return problem;
    return std::nullopt;
}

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
    QObject::connect(&fetcher, &fetch::Fetcher::finished, &loop,
                     [&](const fetch::FetchOutcome& ended) {
                         outcome = ended;
                         loop.quit();
                     });
    fetcher.start(address, kind, timeout);
    loop.exec();
    return outcome;
}

QString subjectOf(const FetchArguments& arguments, const QDateTime& time) {
    if (arguments.service != fetch::Service::Sounding)
        return arguments.stations.join(QStringLiteral(", "));
    return QStringLiteral("%1 at %2 UTC")
        .arg(arguments.stations.first(), time.toString(QStringLiteral("yyyy-MM-dd HH")));
}

int writeOutput(std::FILE* output, std::FILE* errors, const QString& text) {
    printLine(output, text.endsWith(u'\n') ? text.chopped(1) : text);
    if (std::fflush(output) == 0 && !std::ferror(output))
        return fetched;
    reportFailure(errors, "write the output", lastFailure());
    return inputOutputFailure;
}

int fetchAndPrint(const FetchArguments& arguments, std::FILE* output, std::FILE* errors) {
    const QUrl base = baseAddress(arguments);
    if (!fetch::isFetchableAddress(base))
        return complain(errors, fetch::unfetchableAddressMessage(base.toString()), usageError);
    const bool sounding = arguments.service == fetch::Service::Sounding;
    const QDateTime time =
        arguments.time.value_or(fetch::latestSoundingTime(QDateTime::currentDateTimeUtc()));
    const QUrl address =
        sounding
            ? fetch::soundingAddress(base, {arguments.stations.first(), time})
            : fetch::reportAddress(base, {arguments.service, arguments.stations, arguments.hours});
    const fetch::FetchOutcome outcome =
        fetchedOutcome(address, sounding ? fetch::AnswerKind::Sounding : fetch::AnswerKind::Reports,
                       arguments.timeout);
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
    return writeOutput(output, errors, outcome.text);
}

} // namespace

int runFetch(Words words, std::FILE* output, std::FILE* errors) {
    QString complaint;
    const std::optional<FetchArguments> arguments = parsed(words, complaint);
    if (!arguments)
        return complain(errors, complaint, usageError);
    // The command line has no application object until it fetches: nothing else needs one.
    int argc = 1;
    char name[] = "nimbrel-calc";
    char* argv[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> application;
    if (!QCoreApplication::instance())
        application = std::make_unique<QCoreApplication>(argc, argv);
    if (const std::optional<QString> problem = stationProblem(*arguments))
        return complain(errors, *problem, usageError);
    return fetchAndPrint(*arguments, output, errors);
}

} // namespace nimbrel::cli
