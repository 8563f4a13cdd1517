// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>

class QObject;

namespace nimbrel::fetch {

// One GET of one address, as the network module makes it.
struct TransferRequest {
    QUrl address;
    QByteArray userAgent;
    std::chrono::milliseconds timeout{20000};
    qint64 sizeLimit = 8 * 1024 * 1024;
    // Whether a redirect from the first address to the second may be followed.
    std::function<bool(const QUrl& from, const QUrl& to)> mayRedirect;
};

enum class TransferFailure {
    None,
    Unreachable,
    TimedOut,
    TooLarge,
    RedirectRefused,
    Untrusted,
};

// What came back: the answer of the server, or why there is none.
struct TransferAnswer {
    TransferFailure failure = TransferFailure::None;
    int httpStatus = 0;
    QByteArray contentType;
    QByteArray body;
    // The network's own words for an unreachable or untrusted server, or the refused redirect's
    // target.
    QString detail;
};

using TransferFinished = std::function<void(const TransferAnswer&)>;

// The network module's one function: starts the transfer and returns the object that carries it.
// `finished` is called once, from the event loop, unless the object is deleted first: deleting it
// cancels the transfer. The module is a library of its own that links Qt Network, loaded on the
// first fetch, so that no start of the program pays for loading it.
using StartTransferFunction = QObject* (*)(const TransferRequest& request,
                                           const TransferFinished& finished);

inline constexpr const char* networkModuleName = "nimbrel-network";
inline constexpr const char* startTransferSymbol = "nimbrelStartTransfer";

} // namespace nimbrel::fetch
