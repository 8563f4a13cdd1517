// SPDX-License-Identifier: MIT
// What the channel's Unix socket adds on Unix systems: it touches nothing at its path but a
// socket of the user's, no program it starts inherits it, and it does not spin when the process
// runs out of descriptors.
#include "PathOccupant.h"
#include "QtPrinting.h"
#include "system/LocalChannel.h"

#include <QDir>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <fcntl.h>
#include <sys/resource.h>

using namespace nimbrel::system;

using nimbrel::system::LocalChannel;

namespace {

constexpr qsizetype maxLine = 8;
constexpr int waitMs = 1000;

// The descriptors of this process whose socket is bound to `path`: a listener there and the
// peers it accepted.
QList<int> descriptorsBoundTo(const QString& path) {
    QList<int> found;
    const QByteArray name = QFile::encodeName(path);
    for (const QString& entry : QDir("/proc/self/fd").entryList(QDir::Files | QDir::System)) {
        const int fd = entry.toInt();
        sockaddr_un address{};
        socklen_t size = sizeof address;
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0 &&
            address.sun_family == AF_UNIX && name == address.sun_path)
            found.append(fd);
    }
    return found;
}

} // namespace

TEST(LocalChannelPosix, OnlyASocketOfTheUsersIsClearedAndNothingElseIsSentTo) {
    for (PathOccupant occupant : everyOccupant) {
        QTemporaryDir folder, elsewhere;
        const QString path = folder.filePath("channel.socket");
        if (!occupy(path, occupant, elsewhere.path()))
            continue; // a device where the test may make none
        const QByteArray before = fingerprint(path);
        const QByteArray target = fingerprint(elsewhere.filePath("target"));
        EXPECT_FALSE(LocalChannel::send(path, "show\n", waitMs)) << nameOf(occupant);
        const bool left = occupant == PathOccupant::LeftSocket;
        EXPECT_EQ(LocalChannel::clearLeftSocket(path), left) << nameOf(occupant);
        EXPECT_EQ(fingerprint(path), left ? QByteArray("nothing") : before) << nameOf(occupant);
        EXPECT_EQ(fingerprint(elsewhere.filePath("target")), target) << nameOf(occupant);
    }
    QTemporaryDir folder;
    EXPECT_TRUE(LocalChannel::clearLeftSocket(folder.filePath("nothing.socket")));
}

// A link to a live listener is not the listener's path: nothing is sent through it.
TEST(LocalChannelPosix, ALinkToAListenerIsNotFollowed) {
    QTemporaryDir folder;
    LocalChannel channel(maxLine);
    QSignalSpy lines(&channel, &LocalChannel::lineReceived);
    ASSERT_TRUE(channel.listen(folder.filePath("channel.socket")));
    const QString link = folder.filePath("link.socket");
    ASSERT_EQ(::symlink(QFile::encodeName(folder.filePath("channel.socket")).constData(),
                        QFile::encodeName(link).constData()),
              0);
    EXPECT_FALSE(LocalChannel::send(link, "show\n", waitMs));
    EXPECT_FALSE(LocalChannel::clearLeftSocket(link));
    ASSERT_TRUE(LocalChannel::send(folder.filePath("channel.socket"), "show\n", waitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return lines.count() == 1; }, 5000));
    EXPECT_EQ(lines.at(0).at(0).toByteArray(), "show");
}

// A descriptor left open across exec would keep a socket of the program's alive in the programs
// it starts.
TEST(LocalChannelPosix, NoDescriptorOfTheChannelIsInherited) {
    QTemporaryDir folder;
    const QString path = folder.filePath("channel.socket");
    LocalChannel channel(maxLine);
    ASSERT_TRUE(channel.listen(path));
    QLocalSocket peer;
    peer.connectToServer(path);
    ASSERT_TRUE(peer.waitForConnected(waitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return descriptorsBoundTo(path).size() == 2; }, 5000))
        << "the listener and the peer it accepted";
    for (int fd : descriptorsBoundTo(path))
        EXPECT_TRUE(::fcntl(fd, F_GETFD) & FD_CLOEXEC) << fd;
}

#if defined(NIMBREL_COUNT_ACCEPTS)
// Every accept the program makes is counted here (the test is linked with --wrap=accept4).
std::atomic<int> accepts{0};
extern "C" int __real_accept4(int, sockaddr*, socklen_t*, int);
extern "C" int __wrap_accept4(int fd, sockaddr* address, socklen_t* size, int flags) {
    ++accepts;
    return __real_accept4(fd, address, size, flags);
}

// Holds the process at its descriptor limit: no new descriptor can be had until it goes.
class DescriptorsExhausted {
public:
    DescriptorsExhausted() {
        ::getrlimit(RLIMIT_NOFILE, &m_previous);
        const int lowestFree = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        ::close(lowestFree);
        rlimit exhausted = m_previous;
        exhausted.rlim_cur = rlim_t(lowestFree);
        ::setrlimit(RLIMIT_NOFILE, &exhausted);
    }
    ~DescriptorsExhausted() { ::setrlimit(RLIMIT_NOFILE, &m_previous); }

private:
    rlimit m_previous;
};

// Out of descriptors, a listener whose peer waits rests between its tries instead of trying at
// once, again and again; with descriptors back, the peer is heard.
TEST(LocalChannelPosix, AListenerOutOfDescriptorsRestsAndThenHearsThePeer) {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizers open a pipe to tell whether memory can be read: without a descriptor left
    // they take every object for a broken one.
    GTEST_SKIP() << "the sanitizers need descriptors of their own";
#endif
    QTemporaryDir folder;
    const QString path = folder.filePath("channel.socket");
    LocalChannel channel(maxLine);
    QSignalSpy lines(&channel, &LocalChannel::lineReceived);
    ASSERT_TRUE(channel.listen(path));
    ASSERT_TRUE(LocalChannel::send(path, "show\n", waitMs));
    {
        const DescriptorsExhausted exhausted;
        accepts = 0;
        QTest::qWait(1000);
        EXPECT_GE(accepts, 1);
        EXPECT_LE(accepts, 10) << "a listener that spins tries thousands of times a second";
        EXPECT_EQ(lines.count(), 0);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return lines.count() == 1; }, 5000));
}
#endif
