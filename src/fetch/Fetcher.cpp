// SPDX-License-Identifier: MIT
#include "fetch/Fetcher.h"

#include "fetch/AddressPolicy.h"
#include "system/ModuleFunction.h"

#include <QTimer>

namespace nimbrel::fetch {
namespace {

// Runs one transfer at a time through a function looked up in a separately loaded module. An
// outcome settled in start(), the transfer's answer and cancel() all end in finish(), which adds
// the timeout and emits the signal. m_transfer marks a fetch as under way, and m_generation lets a
// late callback or queued outcome see that it is no longer current.
StartTransferFunction startTransfer(const QStringList& folders) {
    return reinterpret_cast<StartTransferFunction>(
        system::moduleFunction(folders, networkModuleName, startTransferSymbol));
}

} // namespace

Fetcher::Fetcher(QStringList moduleFolders, QObject* parent)
    : QObject(parent), m_moduleFolders(std::move(moduleFolders)) {}

// Deleting the transfer cancels it, so its callback cannot run with a dangling `this`.
Fetcher::~Fetcher() {
    delete m_transfer;
}

void Fetcher::start(const QUrl& address, AnswerKind kind, std::chrono::milliseconds timeout) {
    if (busy())
        return;
    m_timeout = timeout;
    const quint64 generation = ++m_generation;
    // Refused here too, whoever asks: nothing goes out but to HTTPS or this computer.
    const StartTransferFunction function =
        isFetchableAddress(address) ? startTransfer(m_moduleFolders) : nullptr;
    if (!function) {
        FetchOutcome outcome;
        outcome.problem =
            isFetchableAddress(address) ? FetchProblem::NoModule : FetchProblem::Unfetchable;
        outcome.detail = outcome.problem == FetchProblem::NoModule
                             ? QLatin1String(networkModuleName)
                             : address.toString();
        // Queued so that `finished` is not emitted from inside start(). A further start() before
        // then raises the generation, and this outcome is dropped.
        QTimer::singleShot(0, this, [this, outcome, generation] {
            if (generation == m_generation)
                finish(outcome);
        });
        return;
    }
    TransferRequest request;
    request.address = address;
    request.userAgent = QByteArrayLiteral("Nimbrel/" NIMBREL_VERSION);
    request.timeout = timeout;
    request.mayRedirect = isFollowableRedirect;
    m_transfer = function(request, [this, kind, generation](const TransferAnswer& answer) {
        if (generation != m_generation)
            return;
        // The transfer may still be running the code that called this, so its deletion waits for
        // the event loop.
        if (m_transfer)
            m_transfer->deleteLater();
        // Cleared before finish(), so that a slot on `finished` can start the next fetch.
        m_transfer = nullptr;
        finish(judgeAnswer(kind, answer));
    });
}

void Fetcher::cancel() {
    if (!busy())
        return;
    ++m_generation;
    delete m_transfer;
    FetchOutcome outcome;
    outcome.problem = FetchProblem::Cancelled;
    finish(outcome);
}

void Fetcher::finish(FetchOutcome outcome) {
    outcome.timeout = m_timeout;
    Q_EMIT finished(outcome);
}

} // namespace nimbrel::fetch
