// SPDX-License-Identifier: MIT
#include "system/Descriptor.h"
#include "system/LineReader.h"
#include "system/LocalChannel.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

namespace nimbrel::system {
namespace {

// Where send() takes no flag against SIGPIPE (macOS), the socket is told instead.
#if defined(MSG_NOSIGNAL)
constexpr int sendFlags = MSG_NOSIGNAL;
#else
constexpr int sendFlags = 0;
#endif

// Peers that may wait to be accepted while the event loop is busy or others are heard.
constexpr int pendingPeers = 50;
constexpr size_t readChunk = 512;
// How long a listener that is short of descriptors or memory rests before it accepts again.
constexpr int restMs = 200;

// The socket's address, or none where the path does not fit in one.
std::optional<sockaddr_un> addressOf(const QByteArray& path) {
    sockaddr_un address{};
    if (path.isEmpty() || path.contains('\0') || size_t(path.size()) >= sizeof address.sun_path)
        return std::nullopt;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return address;
}

const sockaddr* asGeneric(const sockaddr_un& address) {
    return reinterpret_cast<const sockaddr*>(&address);
}

// Whether a socket of this user's is at `path` itself, not behind a link.
bool isOwnSocket(const QByteArray& path) {
    struct stat file;
    return ::lstat(path.constData(), &file) == 0 && S_ISSOCK(file.st_mode) &&
           file.st_uid == ::geteuid();
}

// Sockets never block, and are never inherited by the programs this one starts: made so in the
// same step where the system can, so that no program started meanwhile gets one.
#if defined(SOCK_CLOEXEC) && defined(SOCK_NONBLOCK)
constexpr int socketFlags = SOCK_CLOEXEC | SOCK_NONBLOCK;

Descriptor newSocket() {
    return Descriptor(::socket(AF_UNIX, SOCK_STREAM | socketFlags, 0));
}

Descriptor acceptPeer(int listener) {
    return Descriptor(::accept4(listener, nullptr, nullptr, socketFlags));
}
#else
Descriptor nonBlocking(int fd) {
    Descriptor owned(fd);
    if (fd < 0 || ::fcntl(fd, F_SETFD, FD_CLOEXEC) != 0 ||
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK) != 0)
        return Descriptor();
    return owned;
}

Descriptor newSocket() {
    return nonBlocking(::socket(AF_UNIX, SOCK_STREAM, 0));
}

Descriptor acceptPeer(int listener) {
    const int peer = ::accept(listener, nullptr, nullptr);
    const int error = errno;
    Descriptor owned = nonBlocking(peer);
    errno = error;
    return owned;
}
#endif

Descriptor openSocket() {
    Descriptor socket = newSocket();
#if defined(SO_NOSIGPIPE)
    const int on = 1;
    if (socket.get() >= 0 &&
        ::setsockopt(socket.get(), SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof on) != 0)
        return Descriptor();
#endif
    return socket;
}

// Waits until `fd` is ready for `events`, or has failed, or the deadline has passed.
bool waitFor(int fd, short events, const QDeadlineTimer& deadline) {
    pollfd watched{fd, events, 0};
    for (;;) {
        const int ready = ::poll(&watched, 1, int(deadline.remainingTime()));
        if (ready >= 0 || errno != EINTR)
            return ready > 0;
    }
}

// A Unix socket connects at once or is refused at once; a system that says it is still
// connecting is given until the deadline.
bool connectTo(int fd, const sockaddr_un& address, const QDeadlineTimer& deadline) {
    if (::connect(fd, asGeneric(address), sizeof address) == 0)
        return true;
    if ((errno != EINPROGRESS && errno != EINTR) || !waitFor(fd, POLLOUT, deadline))
        return false;
    int error = 0;
    socklen_t size = sizeof error;
    return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

bool writeAll(int fd, QByteArrayView bytes, const QDeadlineTimer& deadline) {
    while (!bytes.isEmpty()) {
        const ssize_t written = ::send(fd, bytes.data(), size_t(bytes.size()), sendFlags);
        if (written > 0)
            bytes = bytes.sliced(written);
        else if (written == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) ||
                 !waitFor(fd, POLLOUT, deadline))
            return false;
    }
    return true;
}

// One connected peer: its socket, watched for bytes, and the line it is in the middle of. It
// reads one chunk each time the socket is ready, so that no peer holds up the event loop, and
// ends with its first line or its time.
class Peer : public QObject {
public:
    using Hear = std::function<void(const QByteArray&)>;

    Peer(Descriptor socket, qsizetype maxLineLength, Hear hear, QObject* parent)
        : QObject(parent), m_socket(std::move(socket)),
          m_notifier(m_socket.get(), QSocketNotifier::Read), m_line(maxLineLength),
          m_hear(std::move(hear)) {
        connect(&m_notifier, &QSocketNotifier::activated, this, &Peer::read);
        QTimer::singleShot(LocalChannel::peerTimeoutMs, this, &Peer::end);
    }

private:
    void read() {
        char chunk[readChunk];
        const ssize_t got = ::recv(m_socket.get(), chunk, sizeof chunk, 0);
        if (got < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        const QList<QByteArray> lines =
            got > 0 ? m_line.add(QByteArrayView(chunk, got)) : QList<QByteArray>();
        if (got <= 0 || !lines.isEmpty() || m_line.overflowed())
            end();
        if (!lines.isEmpty())
            m_hear(lines.first());
    }

    void end() {
        m_notifier.setEnabled(false);
        deleteLater();
    }

    Descriptor m_socket;
    QSocketNotifier m_notifier;
    LineReader m_line;
    Hear m_hear;
};

} // namespace

// The listening socket and the peers it accepted, which end with it.
struct LocalChannel::Listener : QObject {
    Listener(Descriptor bound, QByteArray boundPath, LocalChannel* channel)
        : socket(std::move(bound)), path(std::move(boundPath)),
          notifier(socket.get(), QSocketNotifier::Read), m_channel(channel) {
        connect(&notifier, &QSocketNotifier::activated, this, &Listener::acceptPeers);
        resting.setSingleShot(true);
        connect(&resting, &QTimer::timeout, this, &Listener::watch);
    }
    // A socket that took the place of this one is not this listener's to remove.
    ~Listener() override {
        if (isOwnSocket(path))
            ::unlink(path.constData());
    }

    void acceptPeers() {
        while (peers < peersAtOnce) {
            Descriptor peer = acceptPeer(socket.get());
            if (peer.get() < 0) {
                if (errno == EINTR || errno == ECONNABORTED)
                    continue;
                // Out of descriptors or memory: accepting again at once would only spin.
                if (errno != EAGAIN && errno != EWOULDBLOCK)
                    resting.start(restMs);
                break;
            }
            ++peers;
            auto* heard = new Peer(
                std::move(peer), m_channel->m_maxLineLength,
                [this](const QByteArray& line) { Q_EMIT m_channel->lineReceived(line); }, this);
            connect(heard, &QObject::destroyed, this, [this] {
                --peers;
                watch();
            });
        }
        watch();
    }

    // Peers waiting beyond those heard at once stay queued until one of those ends.
    void watch() { notifier.setEnabled(peers < peersAtOnce && !resting.isActive()); }

    Descriptor socket;
    QByteArray path;
    QSocketNotifier notifier;
    QTimer resting;
    int peers = 0;

private:
    LocalChannel* m_channel;
};

LocalChannel::LocalChannel(qsizetype maxLineLength, QObject* parent)
    : QObject(parent), m_maxLineLength(maxLineLength) {}

LocalChannel::~LocalChannel() = default;

bool LocalChannel::listen(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    const std::optional<sockaddr_un> address = addressOf(name);
    if (!address || m_listener)
        return false;
    Descriptor socket = openSocket();
    if (socket.get() < 0 || ::bind(socket.get(), asGeneric(*address), sizeof *address) != 0)
        return false;
    // From here the socket file is the listener's, removed with it. The folder keeps others out
    // already; the socket does too before anyone can connect.
    auto listener = std::make_unique<Listener>(std::move(socket), name, this);
    if (::chmod(name.constData(), S_IRUSR | S_IWUSR) != 0 ||
        ::listen(listener->socket.get(), pendingPeers) != 0)
        return false;
    m_listener = std::move(listener);
    return true;
}

bool LocalChannel::clearLeftSocket(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat file;
    if (::lstat(name.constData(), &file) != 0)
        return errno == ENOENT;
    return isOwnSocket(name) && ::unlink(name.constData()) == 0;
}

bool LocalChannel::send(const QString& path, const QByteArray& bytes, int waitMs) {
    const QByteArray name = QFile::encodeName(path);
    const std::optional<sockaddr_un> address = addressOf(name);
    if (!address || !isOwnSocket(name))
        return false;
    const QDeadlineTimer deadline(waitMs);
    const Descriptor socket = openSocket();
    return socket.get() >= 0 && connectTo(socket.get(), *address, deadline) &&
           writeAll(socket.get(), bytes, deadline);
}

} // namespace nimbrel::system
