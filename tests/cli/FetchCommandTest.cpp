// SPDX-License-Identifier: MIT
// nimbrel-calc fetch, the real program, against a stand-in server in this process.
#include "LocalHttpServer.h"
#include "QtPrinting.h"
#include "TemporaryConfigHome.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// What one run of the program left behind. Across these tests the status is 0 when data was
// printed, 1 when the service has none, 2 for a usage error and 4 when the service or the network
// failed.
struct FetchRun {
    int status = -1;
    QString out;
    QString err;
};

// Runs nimbrel-calc while this process's event loop keeps the server answering.
FetchRun calc(const QStringList& arguments, const QByteArray& input = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL outranks LANG and the other LC_ variables, so this one entry settles the locale
    // whatever the machine has set.
    environment.insert("LC_ALL", "C");
    process.setProcessEnvironment(environment);
    // The spy must exist before the start, or a program that ends quickly could emit its signal
    // unseen and the wait below would run to its limit.
    QSignalSpy finished(&process, &QProcess::finished);
    process.start(QStringLiteral(NIMBREL_CALC), arguments);
    process.write(input);
    // Closing the channel gives the child its end of input; without it a command that reads
    // standard input, such as decode without words, would wait on.
    process.closeWriteChannel();
    // This wait spins the event loop, which lets the server in this same thread accept and answer.
    // QProcess::waitForFinished would block that loop, and the child would wait for an answer that
    // cannot come.
    EXPECT_TRUE(finished.wait(30000)) << qPrintable(arguments.join(' '));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The server sends these bytes and the test expects them back, so both sides come from one source.
// The file is opened without text mode, which keeps its line ends as they are.
QByteArray soundingFile() {
    QFile file(QStringLiteral(SOUNDING_DATA_DIR "/1999050400-OUN.csv"));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// GoogleTest builds a new fixture for each test, so the list of requested targets starts empty.
// The first part of a path plays the service: /awc and /uwyo answer properly, /none has no data,
// /garbage sends nonsense.
class FetchCommand : public ::testing::Test {
protected:
    FetchCommand() {
        // Answers are registered by path alone; the query that follows in a real request is
        // checked separately through targets().
        server.answer("/awc/metar",
                      HttpAnswer::of(200, "text/plain",
                                     "METAR KOKC 041552Z 18010KT 10SM CLR 12/M01 A3001\n"
                                     "METAR KOKC 041452Z 17009KT 10SM CLR 10/M02 A3002\n"));
        // The second line is a folded continuation of the same TAF, which the program is expected
        // to join to the first.
        server.answer("/awc/taf", HttpAnswer::of(200, "text/plain",
                                                 "TAF KOKC 041720Z 0418/0518 18012KT P6SM SCT250\n"
                                                 "      FM042100 20015G25KT P6SM BKN250\n"));
        server.answer("/uwyo/sounding", HttpAnswer::of(200, "text/csv", soundingFile()));
        // Two ways for a service to say it has nothing: an empty answer with status 200 here, and
        // a 404 for the sounding below. Both must end in exit status 1, not in a failure.
        server.answer("/none/metar", HttpAnswer::of(200, "text/plain", ""));
        server.answer(
            "/none/sounding",
            HttpAnswer::of(404, "text/plain; charset=UTF-8",
                           "Unable to retrieve the data for OUN at 1999-05-04 00:00:00.\n"));
        // The address is where the redirecting answer points; the expected message for /elsewhere
        // quotes it word for word.
        server.answerFailures("metar", "http://example.invalid/awc/metar");
        // Status and content type both claim good text, but the bytes 0x89 and 0xff cannot stand
        // where they do in UTF-8, so the body itself has to be examined.
        server.answer("/garbage/metar", HttpAnswer::of(200, "text/plain", "\x89PNG\r\n\x1a\n\xff"));
        server.answer("/garbage/sounding", HttpAnswer::of(200, "text/csv", "no,sounding\n1,2\n"));
    }

    // The path brings its own leading slash. A trailing one is allowed, as "/awc/" shows below.
    QString from(const char* path) const { return server.base().toString() + path; }

    // Declared before the server, so it is set up first and removed last. The settings file that
    // the child reads lies in here.
    TemporaryConfigHome home;
    LocalHttpServer server;
};

} // namespace

TEST_F(FetchCommand, PrintsTheReportsOneALine) {
    const FetchRun metars =
        calc({"fetch", "metar", "kokc", "--hours", "2", "--from", from("/awc")});
    EXPECT_EQ(metars.status, 0) << qPrintable(metars.err);
    EXPECT_EQ(metars.out, "METAR KOKC 041552Z 18010KT 10SM CLR 12/M01 A3001\n"
                          "METAR KOKC 041452Z 17009KT 10SM CLR 10/M02 A3002\n");
    EXPECT_EQ(metars.err, "");
    // The base ends in a slash this time, yet the target below has no doubled one. EGLL gets no
    // TAF in the answer; one report out of two stations still counts as success.
    const FetchRun tafs = calc({"fetch", "taf", "KOKC", "EGLL", "--from", from("/awc/")});
    EXPECT_EQ(tafs.status, 0) << qPrintable(tafs.err);
    EXPECT_EQ(tafs.out, "TAF KOKC 041720Z 0418/0518 18012KT P6SM SCT250 FM042100 20015G25KT "
                        "P6SM BKN250\n");
    // The entries are read by index next, so a wrong count must stop the test here.
    ASSERT_EQ(server.targets().size(), 2);
    // The station typed as "kokc" is asked for in capitals, and hours appears in the query only
    // when --hours was given, as the TAF target shows.
    EXPECT_EQ(server.targets()[0], "/awc/metar?ids=KOKC&format=raw&hours=2");
    EXPECT_EQ(server.targets()[1], "/awc/taf?ids=KOKC,EGLL&format=raw");
    EXPECT_EQ(server.userAgents().value(0), "Nimbrel/" NIMBREL_VERSION);

    // What was fetched decodes as a paste would.
    const FetchRun decoded = calc({"decode"}, metars.out.toUtf8());
    EXPECT_EQ(decoded.status, 0) << qPrintable(decoded.err);
    EXPECT_TRUE(decoded.out.contains("KOKC")) << qPrintable(decoded.out);
}

// The answer passes through unaltered, so it can be piped into the sounding command. The time
// 1999-05-04T00 becomes "1999-05-04 00:00:00" in the query, its blank sent as %20.
TEST_F(FetchCommand, PrintsTheSoundingAsTheServiceGaveIt) {
    const FetchRun fetched =
        calc({"fetch", "sounding", "OUN", "--time", "1999-05-04T00", "--from", from("/uwyo")});
    EXPECT_EQ(fetched.status, 0) << qPrintable(fetched.err);
    // Going through QString and back loses nothing as long as the file is valid UTF-8; other bytes
    // would turn into replacement characters and fail here.
    EXPECT_EQ(fetched.out.toUtf8(), soundingFile());
    ASSERT_EQ(server.targets().size(), 1);
    EXPECT_EQ(server.targets()[0],
              "/uwyo/sounding?type=TEXT:CSV&datetime=1999-05-04%2000:00:00&id=OUN");
    const FetchRun analysed = calc({"sounding", "-"}, fetched.out.toUtf8());
    EXPECT_EQ(analysed.status, 0) << qPrintable(analysed.err);
    EXPECT_TRUE(analysed.out.contains("CAPE")) << qPrintable(analysed.out);
}

TEST_F(FetchCommand, TheSettingsFileNamesTheService) {
    // QFile creates a file but not the folders above it.
    QDir().mkpath(home.settingsFolder());
    QFile settings(home.settingsFile());
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write(("[Options]\nalwaysontop=False\n[Services]\nmetar=" + from("/awc") +
                    "\nsounding=" + from("/none") + "\n")
                       .toUtf8());
    // Closing flushes the text to disk, which must happen before the child reads it.
    settings.close();
    const FetchRun metars = calc({"fetch", "metar", "KOKC"});
    EXPECT_EQ(metars.status, 0) << qPrintable(metars.err);
    EXPECT_EQ(server.targets().value(0), "/awc/metar?ids=KOKC&format=raw");
    const FetchRun sounding = calc({"fetch", "sounding", "72357"});
    EXPECT_EQ(sounding.status, 1) << qPrintable(sounding.err);
    // --from outranks the setting.
    EXPECT_EQ(calc({"fetch", "metar", "KOKC", "--from", from("/error")}).status, 4);
}

TEST_F(FetchCommand, EachFailureHasItsStatusAndOneLine) {
    // A null message means that only the status and the single line are checked. That suits the
    // last row, where the connection to port 1 fails and the wording may come from the system.
    const struct {
        QStringList arguments;
        int status;
        const char* message;
    } cases[] = {
        {{"fetch", "metar", "KOKC", "--from", from("/none")},
         1,
         "nimbrel-calc: The service has no data for KOKC.\n"},
        {{"fetch", "sounding", "OUN", "--time", "1999-05-04T00", "--from", from("/none")},
         1,
         "nimbrel-calc: The service has no data for OUN at 1999-05-04 00 UTC.\n"},
        {{"fetch", "metar", "KOKC", "--from", from("/error")},
         4,
         "nimbrel-calc: The service answered with an error (HTTP status 503).\n"},
        {{"fetch", "metar", "KOKC", "--from", from("/large")},
         4,
         "nimbrel-calc: The service's answer was larger than 8 MiB and was refused.\n"},
        {{"fetch", "metar", "KOKC", "--from", from("/elsewhere")},
         4,
         "nimbrel-calc: The service sent the request on to http://example.invalid/awc/metar, "
         "which Nimbrel does not follow.\n"},
        {{"fetch", "metar", "KOKC", "--from", from("/garbage")},
         4,
         "nimbrel-calc: The service's answer was not what was asked for (bytes that are no "
         "text) and was refused.\n"},
        {{"fetch", "sounding", "OUN", "--from", from("/garbage")}, 4, nullptr},
        {{"fetch", "metar", "KOKC", "--from", "http://127.0.0.1:1/awc"}, 4, nullptr},
    };
    for (const auto& c : cases) {
        const FetchRun run = calc(c.arguments);
        EXPECT_EQ(run.status, c.status) << qPrintable(c.arguments.join(' ')) << qPrintable(run.err);
        // A failed fetch prints nothing on standard output, so a command reading from the pipe
        // gets no half answer.
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.count(u'\n'), 1) << qPrintable(run.err);
        if (c.message) {
            EXPECT_EQ(run.err, c.message);
        }
    }
}

TEST_F(FetchCommand, ASlowServerTimesOutInTheSecondsGiven) {
    // The clock also counts the start of the program, hence the generous upper bound.
    QElapsedTimer clock;
    clock.start();
    const FetchRun run =
        calc({"fetch", "metar", "KOKC", "--timeout", "1", "--from", from("/slow")});
    EXPECT_EQ(run.status, 4);
    EXPECT_EQ(run.err, "nimbrel-calc: The service did not answer within 1 s.\n");
    // A little under the full second leaves room for coarse timers, while an immediate failure
    // still falls short. The upper bound lies well below the 30 s that calc() waits.
    EXPECT_GE(clock.elapsed(), 900);
    EXPECT_LT(clock.elapsed(), 10000);
}

// Many rows name a base that would answer, so a request sent by mistake would show up in the
// server's list. KXQZ has the form of an identifier but is not in the station list; "K*C" and
// "OU/N" already fail on their form. Each gets its own message.
TEST_F(FetchCommand, UsageErrorsAskNothingOfTheNetwork) {
    // A null message leaves the wording open; status 2, an empty standard output and one line of
    // error are required all the same.
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{"fetch", "metar", "KXQZ", "--from", from("/awc")},
         "KXQZ is not a station in Nimbrel's list of METAR stations."},
        {{"fetch", "taf", "KOKC", "kxqz", "--from", from("/awc")},
         "KXQZ is not a station in Nimbrel's list of METAR stations."},
        {{"fetch", "metar", "K*C", "--from", from("/awc")}, "\"K*C\" is not a station identifier."},
        {{"fetch", "sounding", "OU/N", "--from", from("/uwyo")},
         "\"OU/N\" is not a station identifier."},
        {{"fetch", "metar", "KOKC", "--from", "http://example.com/awc"},
         "Nimbrel does not fetch from \"http://example.com/awc\": the address must begin with "
         "https://, or with http:// for this computer."},
        {{"fetch", "metar", "KOKC", "--from", "file:///etc/passwd"}, nullptr},
        {{"fetch"}, "fetch what? metar, taf or sounding"},
        {{"fetch", "radar", "KTLX"}, "fetch what? metar, taf or sounding"},
        {{"fetch", "metar"}, nullptr},
        {{"fetch", "sounding", "OUN", "72357"}, nullptr},
        {{"fetch", "metar", "KOKC", "--hours"}, nullptr},
        {{"fetch", "metar", "KOKC", "--hours", "0"},
         "--hours takes a whole number of hours from 1 to 96"},
        {{"fetch", "metar", "KOKC", "--hours", "1.5"}, nullptr},
        {{"fetch", "taf", "KOKC", "--hours", "2"}, "fetch taf has no option --hours"},
        {{"fetch", "metar", "KOKC", "--time", "2027-01-04T12"}, nullptr},
        {{"fetch", "sounding", "OUN", "--time", "2027-01-04"}, nullptr},
        {{"fetch", "metar", "KOKC", "--timeout", "0"},
         "--timeout takes seconds, more than 0 and at most 3600"},
        {{"fetch", "metar", "KOKC", "--timeout", "nan"}, nullptr},
        {{"fetch", "metar", "KOKC", "--from"}, "--from takes the service's base address"},
        {{"fetch", "metar", "KOKC", "--json"}, "fetch metar has no option --json"},
    };
    for (const auto& c : cases) {
        const FetchRun run = calc(c.arguments);
        EXPECT_EQ(run.status, 2) << qPrintable(c.arguments.join(' '));
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.count(u'\n'), 1) << qPrintable(run.err);
        if (c.message) {
            EXPECT_EQ(run.err, QStringLiteral("nimbrel-calc: ") + c.message + u'\n');
        }
    }
    // Checked once after the loop, as the server gathers the targets of all the runs.
    EXPECT_TRUE(server.targets().isEmpty()) << server.targets().join(' ').toStdString();
}
