// SPDX-License-Identifier: MIT
#pragma once

#include "fetch/AnswerJudgement.h"
#include "fetch/FetchOutcome.h"
#include "fetch/Transfer.h"
#include "system/ModuleFunction.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

namespace nimbrel::fetch {

// One fetch at a time from one address, without blocking: loads the network module on the first
// fetch, and says how the fetch ended through `finished`: from the event loop, or at once when
// it is cancelled.
class Fetcher : public QObject {
    Q_OBJECT

public:
    explicit Fetcher(QStringList moduleFolders = system::standardModuleFolders(),
                     QObject* parent = nullptr);
    ~Fetcher() override;

    // Fetches `address`, unless a fetch is under way or it is no address Nimbrel fetches from.
    void start(const QUrl& address, AnswerKind kind, std::chrono::milliseconds timeout);
    // Ends the fetch under way; `finished` says it was cancelled.
    void cancel();
    bool busy() const { return !m_transfer.isNull(); }

Q_SIGNALS:
    void finished(const nimbrel::fetch::FetchOutcome& outcome);

private:
    void finish(FetchOutcome outcome);

    QStringList m_moduleFolders;
    QPointer<QObject> m_transfer;
    std::chrono::milliseconds m_timeout{0};
    quint64 m_generation = 0;
};

} // namespace nimbrel::fetch
