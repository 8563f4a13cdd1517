// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <chrono>

namespace nimbrel::fetch {

enum class FetchProblem {
    None,
    NoData,      // the service has nothing for that station or time
    Unreachable, // no network, no such host, connection refused or broken
    TimedOut,
    ServerError,     // an HTTP error status
    TooLarge,        // over the size limit
    WrongKind,       // a content type not asked for, or bytes that are no text
    RedirectRefused, // sent on to an address Nimbrel does not follow
    Untrusted,       // the server's certificate did not verify
    Unfetchable,     // an address Nimbrel does not fetch from
    NoModule,        // Nimbrel's network module is not installed
    Cancelled,
};

// How a fetch ended: the text fetched, or the problem and what is known of it.
struct FetchOutcome {
    FetchProblem problem = FetchProblem::None;
    QString text;
    int httpStatus = 0;
    QString detail; // the content type, the redirect's target or the network's own words
    std::chrono::milliseconds timeout{0};

    bool fetched() const { return problem == FetchProblem::None; }
};

// The one plain sentence that says what went wrong, in the user's language; `subject` names what
// was asked for ("KOKC", "OUN at 2027-01-04 12 UTC").
QString problemMessage(const FetchOutcome& outcome, const QString& subject);

// Why nothing is asked of the network: `identifier` is no station Nimbrel knows, or has not
// the shape of one.
QString unknownStationMessage(const QString& identifier);
QString notStationMessage(const QString& identifier);
// Why `address` is not asked: Nimbrel fetches from HTTPS only, or plain HTTP on this computer.
QString unfetchableAddressMessage(const QString& address);

} // namespace nimbrel::fetch
