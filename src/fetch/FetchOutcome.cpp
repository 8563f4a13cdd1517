// SPDX-License-Identifier: MIT
#include "fetch/FetchOutcome.h"

#include <QCoreApplication>

namespace nimbrel::fetch {
namespace {

QString text(const char* source) {
    return QCoreApplication::translate("nimbrel::fetch::FetchOutcome", source);
}

QString seconds(std::chrono::milliseconds timeout) {
    return QString::number(double(timeout.count()) / 1000.0, 'g', 4);
}

} // namespace

QString problemMessage(const FetchOutcome& outcome, const QString& subject) {
    switch (outcome.problem) {
    case FetchProblem::None:
        return {};
    case FetchProblem::NoData:
        return text("The service has no data for %1.").arg(subject);
    case FetchProblem::Unreachable:
        return text("The service could not be reached: %1.").arg(outcome.detail);
    case FetchProblem::TimedOut:
        return text("The service did not answer within %1 s.").arg(seconds(outcome.timeout));
    case FetchProblem::ServerError:
        return text("The service answered with an error (HTTP status %1).").arg(outcome.httpStatus);
    case FetchProblem::TooLarge:
        return text("The service's answer was larger than 8 MiB and was refused.");
    case FetchProblem::WrongKind:
        return text("The service's answer was not what was asked for (%1) and was refused.")
            .arg(outcome.detail);
    case FetchProblem::RedirectRefused:
        return text("The service sent the request on to %1, which Nimbrel does not follow.")
            .arg(outcome.detail);
    case FetchProblem::Untrusted:
        return text("The service's identity could not be verified: %1.").arg(outcome.detail);
    case FetchProblem::NoModule:
        return text("Nothing can be fetched: Nimbrel's part for it (%1) is missing. Install "
                    "Nimbrel again.")
            .arg(outcome.detail);
    case FetchProblem::Cancelled:
        return text("The fetch was cancelled.");
    }
    return {};
}

QString unknownStationMessage(const QString& identifier) {
    return text("%1 is not a station in Nimbrel's list of METAR stations.").arg(identifier);
}

QString notStationMessage(const QString& identifier) {
    return text("\"%1\" is not a station identifier.").arg(identifier);
}

QString unfetchableAddressMessage(const QString& address) {
    return text("Nimbrel does not fetch from \"%1\": the address must begin with https://, or "
                "with http:// for this computer.")
        .arg(address);
}

} // namespace nimbrel::fetch
