// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

namespace nimbrel::system {

// Short requests between programs of one user, through a socket at a path in a folder of the
// user's own: one listens there; a sender connects, writes one line and hangs up. Unix systems use
// a Unix-domain socket watched on the event loop, others Qt Network's local sockets; each has a
// source of its own.
//
// No peer can wear the listener down: each is heard for one line, and hung up on after it, after
// a second, or once its line grows too long; a few are heard at once while the others wait their
// turn, and a listener short of descriptors pauses instead of retrying at once.
class LocalChannel : public QObject {
    Q_OBJECT

public:
    // Peers heard at once, and how long each may take to send its line.
    static constexpr int peersAtOnce = 4;
    static constexpr int peerTimeoutMs = 1000;

    // A peer whose line is longer than `maxLineLength` bytes is not heard.
    explicit LocalChannel(qsizetype maxLineLength, QObject* parent = nullptr);
    ~LocalChannel() override;

    // Listens at `path` until the channel ends; only this user may connect. Nothing may be at
    // `path` (see clearLeftSocket()). The socket is removed with the channel.
    bool listen(const QString& path);

    // Makes way for listening at `path`: removes a socket of this user's that a listener which was
    // killed left there. Anything else at `path` is left as it is, and the answer is false. Only
    // for a caller that knows no live listener uses `path`.
    static bool clearLeftSocket(const QString& path);

    // Connects to the listener at `path`, writes `bytes` and hangs up, within `waitMs` in all.
    // False when no socket of this user's listens there or the bytes could not all be written in
    // time.
    static bool send(const QString& path, const QByteArray& bytes, int waitMs);

Q_SIGNALS:
    // The line a peer sent, without its line feed.
    void lineReceived(const QByteArray& line);

private:
    struct Listener; // the listening socket and its peers, defined by the platform's source

    qsizetype m_maxLineLength;
    std::unique_ptr<Listener> m_listener;
};

} // namespace nimbrel::system
