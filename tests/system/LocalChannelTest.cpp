// SPDX-License-Identifier: MIT
// Built twice: with the Unix socket the program uses on Unix systems, and with the Qt Network
// local sockets it uses elsewhere.
#include "system/LocalChannel.h"
#include "FilePermissions.h"
#include "QtPrinting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace nimbrel::system;

using nimbrel::system::LocalChannel;

namespace {

constexpr qsizetype maxLine = 8;
constexpr int waitMs = 1000;

class LocalChannelTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString path(int number = 0) const {
        return folder.filePath(QStringLiteral("channel-%1.socket").arg(number));
    }
};

// The lines heard once `expected` many have come, and any that follow them at once.
QList<QByteArray> heard(QSignalSpy& lines, qsizetype expected) {
    if (QTest::qWaitFor([&] { return lines.count() >= expected; }, 2000))
        QTest::qWait(100);
    QList<QByteArray> result;
    for (const QList<QVariant>& line : lines)
        result.append(line.at(0).toByteArray());
    return result;
}

} // namespace

// A peer gets one request: whatever it sends after its first line is never read.
TEST_F(LocalChannelTest, EachPeerIsHeardForItsFirstWholeLineOnly) {
    const struct {
        QByteArray sent;
        QList<QByteArray> heard;
    } cases[] = {
        {"show\n", {"show"}},
        {"a\n\nlonger12\n", {"a"}},
        {"\nshow\n", {""}},
        {"longer12\n", {"longer12"}},
        {"show\r\n", {"show\r"}},
        {"unfinished", {}},
        {"much too long\nok\n", {}},
        {"helloshow\n", {}},
        {QByteArray(10000, 'x') + "\nshow\n", {}},
        {QByteArray("show\n").repeated(10000), {"show"}},
    };
    int number = 0;
    for (const auto& c : cases) {
        LocalChannel channel(maxLine);
        QSignalSpy lines(&channel, &LocalChannel::lineReceived);
        ASSERT_TRUE(channel.listen(path(++number)));
        LocalChannel::send(path(number), c.sent, waitMs);
        EXPECT_EQ(heard(lines, c.heard.size()), c.heard) << c.sent.left(20).toStdString();
    }
}

TEST_F(LocalChannelTest, PeersWaitTheirTurnAndOneCutOffStopsNoOther) {
    LocalChannel channel(maxLine);
    QSignalSpy lines(&channel, &LocalChannel::lineReceived);
    ASSERT_TRUE(channel.listen(path()));
    // None is heard before the event loop runs again: they queue.
    const int peers = 30;
    for (int i = 0; i < peers; ++i)
        ASSERT_TRUE(LocalChannel::send(path(), i == 0 ? "far too long\n" : "show\n", waitMs)) << i;
    EXPECT_EQ(heard(lines, peers - 1), QList<QByteArray>(peers - 1, "show"));
}

// Peers that connect and say nothing are hung up on in time, a few at once, and the one that
// has something to say behind them is heard.
TEST_F(LocalChannelTest, IdlePeersAreHungUpOnAndStopNoOther) {
    LocalChannel channel(maxLine);
    QSignalSpy lines(&channel, &LocalChannel::lineReceived);
    ASSERT_TRUE(channel.listen(path()));
    std::vector<std::unique_ptr<QLocalSocket>> idle;
    for (int i = 0; i < 3 * LocalChannel::peersAtOnce; ++i) {
        idle.push_back(std::make_unique<QLocalSocket>());
        idle.back()->connectToServer(path());
        ASSERT_TRUE(idle.back()->waitForConnected(waitMs)) << i;
    }
    ASSERT_TRUE(LocalChannel::send(path(), "show\n", waitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return lines.count() == 1; }, 20000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return std::all_of(idle.begin(), idle.end(), [](const auto& peer) {
                return peer->state() == QLocalSocket::UnconnectedState;
            });
        },
        20000));
}

TEST_F(LocalChannelTest, OnlyAListeningChannelIsReachedAndOnlyByTheUser) {
    EXPECT_FALSE(LocalChannel::send(path(), "show\n", waitMs)) << "nothing there";
    {
        LocalChannel channel(maxLine);
        ASSERT_TRUE(channel.listen(path()));
        EXPECT_EQ(permissionsOfOthers(path()), QFile::Permissions());
        EXPECT_TRUE(LocalChannel::send(path(), "show\n", waitMs));
        EXPECT_FALSE(channel.listen(path(1))) << "a channel listens at one place";
    }
    EXPECT_FALSE(QFileInfo::exists(path())) << "the socket ends with its channel";
    EXPECT_FALSE(LocalChannel::send(path(), "show\n", waitMs));
}

TEST_F(LocalChannelTest, APathTooLongForASocketIsNoChannel) {
    const QString deep = folder.filePath(QString(120, 'd'));
    ASSERT_TRUE(QDir().mkpath(deep));
    const QString tooLong = QDir(deep).filePath("channel.socket");
    LocalChannel channel(maxLine);
    EXPECT_FALSE(channel.listen(tooLong));
    EXPECT_FALSE(LocalChannel::send(tooLong, "show\n", waitMs));
    EXPECT_FALSE(QFileInfo::exists(tooLong));
}
