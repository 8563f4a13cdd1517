// SPDX-License-Identifier: MIT
#include "fetch/Fetcher.h"

#include "LocalHttpServer.h"
#include "QtPrinting.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <gtest/gtest.h>

using namespace nimbrel::fetch;
using namespace std::chrono_literals;

namespace {

const QStringList builtModule{QStringLiteral(NIMBREL_BUILD_DIR)};

FetchOutcome fetched(Fetcher& fetcher, const QUrl& address, AnswerKind kind,
                     std::chrono::milliseconds timeout = 5s) {
    QSignalSpy finished(&fetcher, &Fetcher::finished);
    fetcher.start(address, kind, timeout);
    EXPECT_TRUE(finished.wait(15000)) << qPrintable(address.toString());
    return finished.isEmpty() ? FetchOutcome{} : finished.first().first().value<FetchOutcome>();
}

QByteArray soundingFile() {
    QFile file(QStringLiteral(SOUNDING_DATA_DIR "/1999050400-OUN.csv"));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QByteArray garbage() {
    QByteArray bytes;
    for (int i = 0; i < 4096; ++i)
        bytes.append(char((i * 7919 + 13) % 256));
    return bytes;
}

} // namespace

TEST(Fetcher, EveryAnswerOfTheServerEndsWithItsOutcome) {
    LocalHttpServer server;
    const QByteArray metar = "KOKC 041552Z 18010KT 10SM CLR 12/M01 A3001\n";
    const qint64 overLimit = 8 * 1024 * 1024 + 64 * 1024;
    const struct {
        const char* path;
        HttpAnswer answer;
        AnswerKind kind;
        FetchProblem problem;
        QString text;
    } cases[] = {
        {"/good", HttpAnswer::of(200, "text/plain", metar), AnswerKind::Reports, FetchProblem::None,
         QString::fromLatin1(metar).trimmed()},
        {"/sounding", HttpAnswer::of(200, "text/csv", soundingFile()), AnswerKind::Sounding,
         FetchProblem::None, QString::fromLatin1(soundingFile())},
        {"/empty",
         HttpAnswer::of(200, "text/plain", ""),
         AnswerKind::Reports,
         FetchProblem::NoData,
         {}},
        {"/archive-has-none",
         HttpAnswer::of(404, "text/plain; charset=UTF-8",
                        "Unable to retrieve the data for BOI at 2010-12-09.\n"),
         AnswerKind::Sounding,
         FetchProblem::NoData,
         {}},
        {"/error",
         HttpAnswer::of(500, "text/html", "<h1>Internal Server Error</h1>"),
         AnswerKind::Reports,
         FetchProblem::ServerError,
         {}},
        {"/streamed-oversize",
         HttpAnswer::streamed(overLimit),
         AnswerKind::Reports,
         FetchProblem::TooLarge,
         {}},
        {"/announced-oversize",
         HttpAnswer::announcing(overLimit, "KOKC"),
         AnswerKind::Reports,
         FetchProblem::TooLarge,
         {}},
        {"/elsewhere",
         HttpAnswer::redirect(302, "http://example.invalid/api/data/metar"),
         AnswerKind::Reports,
         FetchProblem::RedirectRefused,
         {}},
        {"/secure-elsewhere",
         HttpAnswer::redirect(307, "https://example.invalid/metar"),
         AnswerKind::Reports,
         FetchProblem::RedirectRefused,
         {}},
        {"/hop",
         HttpAnswer::redirect(302, "/elsewhere"),
         AnswerKind::Reports,
         FetchProblem::RedirectRefused,
         {}},
        {"/moved", HttpAnswer::redirect(301, "/good"), AnswerKind::Reports, FetchProblem::None,
         QString::fromLatin1(metar).trimmed()},
        {"/garbage",
         HttpAnswer::of(200, "text/plain", garbage()),
         AnswerKind::Reports,
         FetchProblem::WrongKind,
         {}},
        {"/page",
         HttpAnswer::of(200, "text/html", "<html><body>KOKC</body></html>"),
         AnswerKind::Reports,
         FetchProblem::WrongKind,
         {}},
    };
    for (const auto& c : cases)
        server.answer(c.path, c.answer);
    Fetcher fetcher(builtModule);
    for (const auto& c : cases) {
        const QUrl address = server.base().resolved(QUrl(QString::fromLatin1(c.path)));
        const FetchOutcome outcome = fetched(fetcher, address, c.kind);
        EXPECT_EQ(outcome.problem, c.problem) << c.path;
        EXPECT_EQ(outcome.text, c.text) << c.path;
        EXPECT_FALSE(fetcher.busy()) << c.path;
    }
    // Nothing was asked of the hosts the redirects named, and every request named Nimbrel.
    EXPECT_EQ(server.targets().size(), std::size(cases) + 2);
    for (const QByteArray& agent : server.userAgents())
        EXPECT_EQ(agent, "Nimbrel/" NIMBREL_VERSION);
}

TEST(Fetcher, ASlowServerTimesOutInTheTimeGiven) {
    LocalHttpServer server;
    server.answer("/slow", HttpAnswer::silence());
    Fetcher fetcher(builtModule);
    QElapsedTimer clock;
    clock.start();
    const FetchOutcome outcome =
        fetched(fetcher, server.base().resolved(QUrl("/slow")), AnswerKind::Reports, 800ms);
    EXPECT_EQ(outcome.problem, FetchProblem::TimedOut);
    EXPECT_GE(clock.elapsed(), 700);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(problemMessage(outcome, "KOKC"), "The service did not answer within 0.8 s.");
}

TEST(Fetcher, AFetchIsCancelledAtOnce) {
    LocalHttpServer server;
    server.answer("/slow", HttpAnswer::silence());
    Fetcher fetcher(builtModule);
    QSignalSpy finished(&fetcher, &Fetcher::finished);
    fetcher.start(server.base().resolved(QUrl("/slow")), AnswerKind::Reports, 30s);
    EXPECT_TRUE(fetcher.busy());
    // A second start while one is under way is not a second fetch.
    fetcher.start(server.base().resolved(QUrl("/slow")), AnswerKind::Reports, 30s);
    fetcher.cancel();
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished.first().first().value<FetchOutcome>().problem, FetchProblem::Cancelled);
    EXPECT_FALSE(fetcher.busy());
    // Nothing more comes of the cancelled fetch, and the next one runs.
    server.answer("/good", HttpAnswer::of(200, "text/plain", "KOKC 041552Z"));
    const FetchOutcome next =
        fetched(fetcher, server.base().resolved(QUrl("/good")), AnswerKind::Reports);
    EXPECT_EQ(next.text, "KOKC 041552Z");
    EXPECT_EQ(finished.size(), 2);
}

TEST(Fetcher, NoServerOrNoModuleIsSaidSo) {
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QUrl nowhere(QStringLiteral("http://127.0.0.1:%1/api").arg(closed.serverPort()));
    closed.close();
    Fetcher fetcher(builtModule);
    const FetchOutcome unreachable = fetched(fetcher, nowhere, AnswerKind::Reports);
    EXPECT_EQ(unreachable.problem, FetchProblem::Unreachable);
    EXPECT_FALSE(unreachable.detail.isEmpty());

    const FetchOutcome refused =
        fetched(fetcher, QUrl(QStringLiteral("http://example.invalid/api")), AnswerKind::Reports);
    EXPECT_EQ(refused.problem, FetchProblem::Unfetchable);
    EXPECT_EQ(problemMessage(refused, "KOKC"),
              "Nimbrel does not fetch from \"http://example.invalid/api\": the address must begin "
              "with https://, or with http:// for this computer.");

    Fetcher without({QStringLiteral("/nonexistent")});
    const FetchOutcome missing = fetched(without, nowhere, AnswerKind::Reports);
    EXPECT_EQ(missing.problem, FetchProblem::NoModule);
    EXPECT_EQ(problemMessage(missing, "KOKC"),
              "Nothing can be fetched: Nimbrel's part for it (nimbrel-network) is missing. "
              "Install Nimbrel again.");
}
