// SPDX-License-Identifier: MIT
#include "system/LineReader.h"
#include "system/LocalChannel.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <memory>

namespace nimbrel::system {

// The server keeps the peers beyond those heard at once waiting in its queue.
struct LocalChannel::Listener {
    void hearPeers(LocalChannel* channel);

    QLocalServer server;
    int peers = 0;
};

LocalChannel::LocalChannel(qsizetype maxLineLength, QObject* parent)
    : QObject(parent), m_maxLineLength(maxLineLength) {}

LocalChannel::~LocalChannel() = default;

bool LocalChannel::listen(const QString& path) {
    if (m_listener)
        return false;
    auto listener = std::make_unique<Listener>();
    listener->server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!listener->server.listen(path))
        return false;
    m_listener = std::move(listener);
    connect(&m_listener->server, &QLocalServer::newConnection, this,
            [this] { m_listener->hearPeers(this); });
    return true;
}

// Peers are the server's children: they end with it, without calling back.
void LocalChannel::Listener::hearPeers(LocalChannel* channel) {
    while (peers < peersAtOnce && server.hasPendingConnections()) {
        QLocalSocket* peer = server.nextPendingConnection();
        ++peers;
        QObject::connect(peer, &QObject::destroyed, &server, [this, channel] {
            --peers;
            hearPeers(channel);
        });
        const auto end = [peer] {
            peer->abort();
            peer->deleteLater();
        };
        const auto read = [channel, peer, end,
                           line = std::make_shared<LineReader>(channel->m_maxLineLength)] {
            const QList<QByteArray> heard = line->add(peer->readAll());
            if (!heard.isEmpty() || line->overflowed() ||
                peer->state() != QLocalSocket::ConnectedState)
                end();
            if (!heard.isEmpty())
                Q_EMIT channel->lineReceived(heard.first());
        };
        QObject::connect(peer, &QLocalSocket::readyRead, channel, read);
        QObject::connect(peer, &QLocalSocket::disconnected, peer, end);
        QTimer::singleShot(peerTimeoutMs, peer, end);
        // A peer that waited its turn may have sent its line, and even hung up, already.
        read();
    }
}

bool LocalChannel::clearLeftSocket(const QString& path) {
    return QLocalServer::removeServer(path);
}

bool LocalChannel::send(const QString& path, const QByteArray& bytes, int waitMs) {
    const QDeadlineTimer deadline(waitMs);
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return false;
    socket.write(bytes);
    const bool sent = socket.waitForBytesWritten(int(deadline.remainingTime()));
    socket.disconnectFromServer();
    return sent;
}

} // namespace nimbrel::system
