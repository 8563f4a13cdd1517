// SPDX-License-Identifier: MIT
#include "system/SingleInstance.h"
#include "system/LocalChannel.h"
#include "system/ProcessLock.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>
#include <algorithm>

namespace nimbrel::system {
namespace {

// A request is "show", or "show" and the activation token after one blank.
const QByteArray showWord = QByteArrayLiteral("show");
constexpr qsizetype longestToken = 255;
constexpr qsizetype longestRequest = 4 + 1 + longestToken;

// A copy that holds the lock listens a moment later. Connecting to a live socket succeeds at
// once, and to anything else fails at once.
constexpr int sendWaitMs = 50;
constexpr int retryPauseMs = 10;
// Requests within this time of an answered one are answered together, once, when it has passed.
constexpr int quietMs = 500;

// A token goes on one line of printable ASCII without blanks; any other is not passed on.
bool fitToken(const QByteArray& token) {
    return !token.isEmpty() && token.size() <= longestToken &&
           std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

QByteArray requestLine(const QByteArray& activationToken) {
    QByteArray line = showWord;
    if (fitToken(activationToken))
        line += ' ' + activationToken;
    return line + '\n';
}

} // namespace

SingleInstance::SingleInstance(const QString& folder, const QString& name, QObject* parent)
    : QObject(parent), m_folder(folder), m_name(name) {
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(quietMs);
    connect(&m_quiet, &QTimer::timeout, this, &SingleInstance::answerLaterRequest);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::lockPath(int index) const {
    return guardPath(index, QStringLiteral("lock"));
}

QString SingleInstance::socketPath(int index) const {
    return guardPath(index, QStringLiteral("socket"));
}

// Names other than the first carry their number before the suffix, where no name of a session has
// a dot.
QString SingleInstance::guardPath(int index, const QString& suffix) const {
    const QString number = index == 0 ? QString() : QStringLiteral(".%1").arg(index);
    return QDir(m_folder).filePath(QStringLiteral("nimbrel-%1%2.%3").arg(m_name, number, suffix));
}

SingleInstance::Role SingleInstance::claim(const QByteArray& activationToken, int waitMs) {
    if (m_folder.isEmpty() || m_lock)
        return Role::Alone;
    for (int index = 0; index < nameCount; ++index) {
        auto lock = std::make_unique<ProcessLock>(lockPath(index));
        switch (lock->tryLock()) {
        case ProcessLock::Outcome::Held:
            return becomeFirst(std::move(lock));
        case ProcessLock::Outcome::HeldElsewhere:
            return askRunningCopy(std::move(lock), activationToken, waitMs);
        case ProcessLock::Outcome::Unusable:
            break;
        }
    }
    m_problem = QStringLiteral("no lock file can be made in %1, so more than one copy may run")
                    .arg(m_folder);
    return Role::Alone;
}

// Holding the lock, no live copy owns a socket of the guard's: one found there was left by a copy
// that was killed. A copy that cannot listen keeps the lock all the same, so that no second copy
// runs beside it.
SingleInstance::Role SingleInstance::becomeFirst(std::unique_ptr<ProcessLock> lock) {
    m_lock = std::move(lock);
    m_channel = std::make_unique<LocalChannel>(longestRequest);
    connect(m_channel.get(), &LocalChannel::lineReceived, this, &SingleInstance::readRequest);
    for (int index = 0; index < nameCount; ++index)
        if (LocalChannel::clearLeftSocket(socketPath(index)) &&
            m_channel->listen(socketPath(index)))
            return Role::First;
    m_channel.reset();
    m_problem = QStringLiteral("no socket can be made in %1, so a later start cannot bring this "
                               "window forward")
                    .arg(m_folder);
    return Role::First;
}

// The running copy may still be on its way to listening, or may end meanwhile: then this copy
// takes its place.
SingleInstance::Role SingleInstance::askRunningCopy(std::unique_ptr<ProcessLock> lock,
                                                    const QByteArray& activationToken, int waitMs) {
    const QByteArray request = requestLine(activationToken);
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        for (int index = 0; index < nameCount; ++index)
            if (LocalChannel::send(socketPath(index), request, sendWaitMs))
                return Role::Second;
        if (lock->tryLock() == ProcessLock::Outcome::Held)
            return becomeFirst(std::move(lock));
        if (deadline.hasExpired())
            break;
        QThread::msleep(retryPauseMs);
    }
    m_problem =
        QStringLiteral("Nimbrel runs already but did not answer, so no window comes forward");
    return Role::Unanswered;
}

std::optional<QByteArray> activationTokenOf(const QByteArray& request) {
    if (request == showWord)
        return QByteArray();
    if (!request.startsWith(QByteArray(showWord + ' ')))
        return std::nullopt;
    const QByteArray token = request.sliced(showWord.size() + 1);
    return fitToken(token) ? std::optional(token) : std::nullopt;
}

void SingleInstance::readRequest(const QByteArray& line) {
    const std::optional<QByteArray> token = activationTokenOf(line);
    if (!token)
        return;
    if (m_quiet.isActive()) {
        m_requestWaiting = true;
        m_waitingToken = *token;
        return;
    }
    m_quiet.start();
    Q_EMIT activationRequested(*token);
}

void SingleInstance::answerLaterRequest() {
    if (!m_requestWaiting)
        return;
    m_requestWaiting = false;
    m_quiet.start();
    Q_EMIT activationRequested(std::exchange(m_waitingToken, {}));
}

} // namespace nimbrel::system
