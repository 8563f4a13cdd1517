// SPDX-License-Identifier: MIT
#include "system/SingleInstance.h"
#include "FilePermissions.h"
#include "PathOccupant.h"
#include "QtPrinting.h"
#include "system/LocalChannel.h"
#include "system/ProcessLock.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <optional>
#include <thread>

using namespace nimbrel::system;

using nimbrel::system::ProcessLock;
using nimbrel::system::SingleInstance;
using Role = SingleInstance::Role;

namespace {

class SingleInstanceTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    const QString name = "test_1";
    QString path(const char* suffix) const {
        return folder.filePath("nimbrel-" + name + "." + QString::fromLatin1(suffix));
    }
    // Starts again in the same session: the start reaches the running copy, whose `requests`
    // see one more request.
    void expectALaterStartReaches(const QSignalSpy& requests, const char* what = "") const {
        const qsizetype before = requests.count();
        SingleInstance later(folder.path(), name);
        EXPECT_EQ(later.claim(), Role::Second) << what;
        EXPECT_TRUE(QTest::qWaitFor([&] { return requests.count() == before + 1; }, 5000)) << what;
    }
};

// The descriptor of this process that has `path` open.
std::optional<int> descriptorOf(const QString& path) {
    for (const QString& entry : QDir("/proc/self/fd").entryList(QDir::Files | QDir::System))
        if (QFileInfo(QStringLiteral("/proc/self/fd/") + entry).symLinkTarget() == path)
            return entry.toInt();
    return std::nullopt;
}

// A listener that binds `path` only after `delayMs`, as a first copy slowed down at its start.
class LateListener {
public:
    LateListener(const QString& path, int delayMs)
        : m_path(QFile::encodeName(path)), m_thread([this, delayMs] {
              std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
              sockaddr_un address{};
              address.sun_family = AF_UNIX;
              std::memcpy(address.sun_path, m_path.constData(), size_t(m_path.size()));
              m_socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
              ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
              ::listen(m_socket, 5);
          }) {}
    ~LateListener() {
        if (m_thread.joinable())
            m_thread.join();
        ::close(m_socket);
        ::unlink(m_path.constData());
    }
    // What the first peer sent.
    QByteArray heard() {
        m_thread.join();
        const int peer = ::accept(m_socket, nullptr, nullptr);
        char bytes[64];
        const ssize_t got = ::recv(peer, bytes, sizeof bytes, 0);
        ::close(peer);
        return QByteArray(bytes, got > 0 ? got : 0);
    }

private:
    QByteArray m_path;
    int m_socket = -1;
    std::thread m_thread;
};

} // namespace

TEST_F(SingleInstanceTest, ALaterStartReachesTheFirstWhichIsAskedToComeForward) {
    SingleInstance first(folder.path(), name);
    QSignalSpy requests(&first, &SingleInstance::activationRequested);
    ASSERT_EQ(first.claim(), Role::First);
    EXPECT_TRUE(first.problem().isEmpty());
    SingleInstance later(folder.path(), name);
    EXPECT_EQ(later.claim("desktop-token_1"), Role::Second);
    ASSERT_TRUE(QTest::qWaitFor([&] { return requests.count() == 1; }, 5000));
    EXPECT_EQ(requests.at(0).at(0).toByteArray(), "desktop-token_1");
    expectALaterStartReaches(requests);
    EXPECT_EQ(requests.at(1).at(0).toByteArray(), "");
}

TEST_F(SingleInstanceTest, OtherSessionsAndEndedCopiesDoNotCount) {
    {
        SingleInstance first(folder.path(), name);
        ASSERT_EQ(first.claim(), Role::First);
        SingleInstance otherSession(folder.path(), "test_2");
        EXPECT_EQ(otherSession.claim(), Role::First);
    }
    EXPECT_TRUE(QDir(folder.path()).isEmpty()) << "an ended copy leaves no file behind";
    SingleInstance next(folder.path(), name);
    EXPECT_EQ(next.claim(), Role::First);
}

// A copy that was killed leaves its lock and its socket file behind.
TEST_F(SingleInstanceTest, ALockAndSocketLeftByAKilledCopyNeverStopAStart) {
    ASSERT_TRUE(occupy(path("lock"), PathOccupant::Garbage, elsewhere.path()));
    ASSERT_TRUE(occupy(path("socket"), PathOccupant::LeftSocket, elsewhere.path()));
    SingleInstance first(folder.path(), name);
    QSignalSpy requests(&first, &SingleInstance::activationRequested);
    ASSERT_EQ(first.claim(), Role::First);
    expectALaterStartReaches(requests);
}

// Whatever lies where the lock or the socket would be, one copy runs and a later start reaches
// it, nothing hangs, and what lay there is left as it was: only a socket the user left where the
// socket goes is cleared away, by the copy that holds the lock.
TEST_F(SingleInstanceTest, WhateverLiesAtTheGuardsPathsOneCopyRunsAndItIsLeftAlone) {
    for (const QString suffix : {"lock", "socket"}) {
        for (PathOccupant occupant : everyOccupant) {
            QTemporaryDir folder, elsewhere;
            const QString occupied = QDir(folder.path()).filePath("nimbrel-" + name + "." + suffix);
            const std::string label = suffix.toStdString() + ": " + nameOf(occupant);
            if (!occupy(occupied, occupant, elsewhere.path()))
                continue; // a device where the test may make none
            const QByteArray before = fingerprint(occupied);
            const QByteArray target = fingerprint(elsewhere.filePath("target"));
            SingleInstance first(folder.path(), name);
            QSignalSpy requests(&first, &SingleInstance::activationRequested);
            ASSERT_EQ(first.claim(), Role::First) << label;
            SingleInstance later(folder.path(), name);
            EXPECT_EQ(later.claim(), Role::Second) << label;
            EXPECT_TRUE(QTest::qWaitFor([&] { return requests.count() == 1; }, 5000)) << label;
            if (suffix == "lock" || occupant != PathOccupant::LeftSocket) {
                EXPECT_EQ(fingerprint(occupied), before) << label;
            }
            EXPECT_EQ(fingerprint(elsewhere.filePath("target")), target) << label;
        }
    }
}

TEST_F(SingleInstanceTest, WhereNoLockCanBeHadTheProgramRunsAloneAndSaysWhy) {
    SingleInstance noFolder("", name);
    EXPECT_EQ(noFolder.claim(), Role::Alone);

    SingleInstance blocked(folder.path(), name);
    for (int index = 0; index < SingleInstance::nameCount; ++index)
        ASSERT_TRUE(QDir().mkpath(blocked.lockPath(index)));
    EXPECT_EQ(blocked.claim(), Role::Alone);
    EXPECT_TRUE(blocked.problem().contains(folder.path())) << blocked.problem().toStdString();
}

// The lock, not the time a first copy takes to listen, tells a later copy that the first lives.
TEST_F(SingleInstanceTest, ALaterStartWaitsForAFirstCopyThatListensLate) {
    ProcessLock held(path("lock"));
    ASSERT_EQ(held.tryLock(), ProcessLock::Outcome::Held);
    LateListener listener(path("socket"), 60);
    SingleInstance later(folder.path(), name);
    EXPECT_EQ(later.claim("t"), Role::Second);
    EXPECT_EQ(listener.heard(), "show t\n");
}

TEST_F(SingleInstanceTest, AFirstCopyThatNeverAnswersStillKeepsALaterOneFromRunning) {
    ProcessLock held(path("lock"));
    ASSERT_EQ(held.tryLock(), ProcessLock::Outcome::Held);
    SingleInstance later(folder.path(), name);
    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(later.claim({}, 300), Role::Unanswered);
    EXPECT_GE(waited.elapsed(), 300);
    EXPECT_FALSE(later.problem().isEmpty());
}

TEST_F(SingleInstanceTest, ACopyThatEndsWhileALaterOneWaitsLeavesItsPlaceToIt) {
    auto held = std::make_unique<ProcessLock>(path("lock"));
    ASSERT_EQ(held->tryLock(), ProcessLock::Outcome::Held);
    std::thread ending([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        held.reset();
    });
    SingleInstance later(folder.path(), name);
    QSignalSpy requests(&later, &SingleInstance::activationRequested);
    EXPECT_EQ(later.claim({}, 10000), Role::First);
    ending.join();
    expectALaterStartReaches(requests);
}

// A first copy that cannot listen anywhere keeps its lock: later copies leave without a window.
TEST_F(SingleInstanceTest, AFolderTooDeepForASocketStillLetsOnlyOneCopyRun) {
    const QString deep = folder.filePath(QString(120, 'd'));
    ASSERT_TRUE(QDir().mkpath(deep));
    SingleInstance first(deep, name);
    EXPECT_EQ(first.claim(), Role::First);
    EXPECT_TRUE(first.problem().contains("socket")) << first.problem().toStdString();
    EXPECT_TRUE(first.problem().contains(deep)) << first.problem().toStdString();
    SingleInstance later(deep, name);
    EXPECT_EQ(later.claim({}, 100), Role::Unanswered);
}

TEST_F(SingleInstanceTest, OnlyTheUserMayReachTheGuardAndNoStartedProgramInheritsIt) {
    SingleInstance first(folder.path(), name);
    ASSERT_EQ(first.claim(), Role::First);
    for (const char* file : {"lock", "socket"})
        EXPECT_EQ(permissionsOfOthers(path(file)), QFile::Permissions()) << file;
    const std::optional<int> lock = descriptorOf(path("lock"));
    ASSERT_TRUE(lock) << "the lock is held open";
    EXPECT_TRUE(::fcntl(*lock, F_GETFD) & FD_CLOEXEC);
}

// A later copy that starts again and again, or a peer that sends request after request, brings
// the window forward once at a time: answers come at least the quiet time apart, and the last
// request is answered.
TEST_F(SingleInstanceTest, RequestsInABurstAreAnsweredOnceAtATime) {
    SingleInstance first(folder.path(), name);
    ASSERT_EQ(first.claim(), Role::First);
    QList<qint64> answered;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&first, &SingleInstance::activationRequested,
                     [&] { answered.append(clock.elapsed()); });
    ASSERT_TRUE(nimbrel::system::LocalChannel::send(path("socket"),
                                                    QByteArray("show\n").repeated(10000), 5000));
    // Requests keep coming for several quiet times, each heard as it comes.
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(nimbrel::system::LocalChannel::send(path("socket"), "show last\n", 1000)) << i;
        QTest::qWait(50);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answered.isEmpty(); }, 5000));
    // Once the quiet time after the last answer has passed, nothing more is waiting.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return clock.elapsed() > answered.last() + 2 * 500 + 200; }, 20000));
    EXPECT_LE(answered.size(), 1 + answered.last() / 400);
    for (qsizetype i = 1; i < answered.size(); ++i)
        EXPECT_GE(answered[i] - answered[i - 1], 450) << i;
}

// Once the quiet time after an answer has passed, nothing is waiting any longer: a new request is
// answered as soon as it is heard, with no timer in between.
TEST_F(SingleInstanceTest, AfterTheQuietTimeARequestIsAnsweredAtOnce) {
    SingleInstance first(folder.path(), name);
    QSignalSpy requests(&first, &SingleInstance::activationRequested);
    ASSERT_EQ(first.claim(), Role::First);
    ASSERT_TRUE(nimbrel::system::LocalChannel::send(path("socket"), "show\n", 1000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return requests.count() == 1; }, 5000));
    QTest::qWait(2 * 500);
    ASSERT_TRUE(nimbrel::system::LocalChannel::send(path("socket"), "show again\n", 1000));
    const QDeadlineTimer deadline(5000);
    while (requests.count() == 1 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers, 50);
    ASSERT_EQ(requests.count(), 2);
    EXPECT_EQ(requests.at(1).at(0).toByteArray(), "again");
}

TEST(ActivationRequest, ARequestIsOneExactLineWithATokenFitForOne) {
    const struct {
        QByteArray line;
        std::optional<QByteArray> token;
    } cases[] = {
        {"show", ""},
        {"show tok-1_Z/x=", "tok-1_Z/x="},
        {"show " + QByteArray(255, 'x'), QByteArray(255, 'x')},
        {"show " + QByteArray(256, 'x'), std::nullopt},
        {"show ", std::nullopt},
        {"show a b", std::nullopt},
        {"show \ttab", std::nullopt},
        {"show caf\xc3\xa9", std::nullopt},
        {"show \x7f", std::nullopt},
        {"showx", std::nullopt},
        {"show\r", std::nullopt},
        {" show", std::nullopt},
        {"hello", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nimbrel::system::activationTokenOf(c.line), c.token) << c.line.toStdString();
}
