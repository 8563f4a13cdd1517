// SPDX-License-Identifier: MIT
#include "platform/SingleInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

namespace nimbrel {
namespace {

const QByteArray showRequest = QByteArrayLiteral("show\n");

// A copy that holds the lock listens a moment later; these bound how long a later copy waits for
// it. Connecting to a live socket succeeds at once, and to a dead one fails at once.
constexpr int connectWaitMs = 50;
constexpr int answerWaitMs = 250;
constexpr int retryPauseMs = 10;

} // namespace

SingleInstance::SingleInstance(const QString& folder, const QString& name, QObject* parent)
    : QObject(parent), m_folder(folder) {
    if (m_folder.isEmpty())
        return;
    const QDir dir(m_folder);
    m_lockPath = dir.filePath(QStringLiteral("nimbrel-%1.lock").arg(name));
    m_socketPath = dir.filePath(QStringLiteral("nimbrel-%1.socket").arg(name));
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::runtimeFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

SingleInstance::Role SingleInstance::claim() {
    if (m_folder.isEmpty() || m_lock)
        return Role::Alone;
    m_lock = std::make_unique<QLockFile>(m_lockPath);
    // The lock is held for the program's whole life: only a dead holder makes it stale.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) {
        // Holding the lock, no live copy owns the socket: one found there was left by a copy
        // that was killed.
        QLocalServer::removeServer(m_socketPath);
        return listen() ? Role::First : Role::Alone;
    }
    if (m_lock->error() != QLockFile::LockFailedError)
        return Role::Alone;
    QElapsedTimer waited;
    waited.start();
    do {
        if (askRunningCopy())
            return Role::Second;
        QThread::msleep(retryPauseMs);
    } while (waited.elapsed() < answerWaitMs);
    return Role::Alone;
}

bool SingleInstance::listen() {
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    return m_server->listen(m_socketPath);
}

bool SingleInstance::askRunningCopy() const {
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!socket.waitForConnected(connectWaitMs))
        return false;
    socket.write(showRequest);
    const bool sent = socket.waitForBytesWritten(connectWaitMs);
    socket.disconnectFromServer();
    return sent;
}

void SingleInstance::onNewConnection() {
    while (QLocalSocket* peer = m_server->nextPendingConnection()) {
        connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        connect(peer, &QLocalSocket::readyRead, this, [this, peer] { readRequest(peer); });
    }
}

// A request is one short line; anything longer is no request of ours.
void SingleInstance::readRequest(QLocalSocket* peer) {
    while (peer->canReadLine())
        if (peer->readLine(showRequest.size() + 1) == showRequest)
            Q_EMIT activationRequested();
    if (peer->bytesAvailable() > showRequest.size())
        peer->abort();
}

} // namespace nimbrel
