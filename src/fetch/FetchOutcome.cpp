// SPDX-License-Identifier: MIT
#include "fetch/FetchOutcome.h"

#include <QCoreApplication>

namespace nimbrel::fetch {
namespace {

// Words the end of a fetch as one translated sentence. problemMessage() picks the sentence by the
// problem and fills its placeholder from the part of the outcome that explains it, or from the
// caller's subject when there is no data. The context passed to translate() must stay the same as
// the one in the QT_TRANSLATE_NOOP marks, or the look-up finds nothing and the English source is
// shown. Arguments go in after translation, because the look-up needs the sentence with its %1
// intact.
QString text(const char* source) {
    return QCoreApplication::translate("nimbrel::fetch::FetchOutcome", source);
}

// Four significant digits without trailing zeros: 20000 ms gives "20" and 1500 ms "1.5". From
// 10000 s on, 'g' turns to exponents, so 12000000 ms gives "1.2e+04".
QString seconds(std::chrono::milliseconds timeout) {
    return QString::number(double(timeout.count()) / 1000.0, 'g', 4);
}

} // namespace

QString problemMessage(const FetchOutcome& outcome, const QString& subject) {
    switch (outcome.problem) {
    case FetchProblem::None:
        return {};
    case FetchProblem::NoData:
        return text(QT_TRANSLATE_NOOP("nimbrel::fetch::FetchOutcome",
                                      "The service has no data for %1."))
            .arg(subject);
    case FetchProblem::Unreachable:
        return text(QT_TRANSLATE_NOOP("nimbrel::fetch::FetchOutcome",
                                      "The service could not be reached: %1."))
            .arg(outcome.detail);
    // The timeout is filled in by Fetcher::finish(); an outcome straight from judgeAnswer() still
    // has 0 here.
    case FetchProblem::TimedOut:
        return text(QT_TRANSLATE_NOOP("nimbrel::fetch::FetchOutcome",
                                      "The service did not answer within %1 s."))
            .arg(seconds(outcome.timeout));
    case FetchProblem::ServerError:
        return text(QT_TRANSLATE_NOOP("nimbrel::fetch::FetchOutcome",
                                      "The service answered with an error (HTTP status %1)."))
            .arg(outcome.httpStatus);
    // The size is written into the sentence, so it has to change together with
    // TransferRequest::sizeLimit.
    case FetchProblem::TooLarge:
        return text(
            QT_TRANSLATE_NOOP("nimbrel::fetch::FetchOutcome",
                              "The service's answer was larger than 8 MiB and was refused."));
    // The detail is either the content type received or a phrase judgeAnswer() has already
    // translated.
    case FetchProblem::WrongKind:
        return text(QT_TRANSLATE_NOOP(
                        "nimbrel::fetch::FetchOutcome",
                        "The service's answer was not what was asked for (%1) and was refused."))
            .arg(outcome.detail);
    case FetchProblem::RedirectRefused:
        return text(QT_TRANSLATE_NOOP(
                        "nimbrel::fetch::FetchOutcome",
                        "The service sent the request on to %1, which Nimbrel does not follow."))
            .arg(outcome.detail);
    case FetchProblem::Untrusted:
        return text(QT_TRANSLATE_NOOP("nimbrel::fetch::FetchOutcome",
                                      "The service's identity could not be verified: %1."))
            .arg(outcome.detail);
    // Here the detail is the refused address itself, as Fetcher::start() stored it.
    case FetchProblem::Unfetchable:
        return unfetchableAddressMessage(outcome.detail);
    case FetchProblem::NoModule:
        return text(QT_TRANSLATE_NOOP(
                        "nimbrel::fetch::FetchOutcome",
                        "Nothing can be fetched: Nimbrel's part for it (%1) is missing. Install "
                        "Nimbrel again."))
            .arg(outcome.detail);
    case FetchProblem::Cancelled:
        return text(QT_TRANSLATE_NOOP("nimbrel::fetch::FetchOutcome", "The fetch was cancelled."));
    }
    // Each enumerator returns above. With no default case, a compiler can warn when a new problem
    // has no sentence.
    return {};
}

QString unknownStationMessage(const QString& identifier) {
    return text(QT_TRANSLATE_NOOP("nimbrel::fetch::FetchOutcome",
                                  "%1 is not a station in Nimbrel's list of METAR stations."))
        .arg(identifier);
}

QString notStationMessage(const QString& identifier) {
    return text(QT_TRANSLATE_NOOP("nimbrel::fetch::FetchOutcome",
                                  "\"%1\" is not a station identifier."))
        .arg(identifier);
}

QString unfetchableAddressMessage(const QString& address) {
    return text(QT_TRANSLATE_NOOP(
                    "nimbrel::fetch::FetchOutcome",
                    "Nimbrel does not fetch from \"%1\": the address must begin with https://, or "
                    "with http:// for this computer."))
        .arg(address);
}

} // namespace nimbrel::fetch
