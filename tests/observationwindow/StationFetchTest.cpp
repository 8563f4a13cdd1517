// SPDX-License-Identifier: MIT
// The decoder window's station box through real events, against a stand-in server.
#include "observationwindow/StationFetch.h"
#include "observationwindow/DecodeObservation.h"
#include "observationwindow/DecodedReports.h"
#include "settings/SettingsStore.h"

#include "LocalHttpServer.h"
#include "QtPrinting.h"
#include "TemporaryConfigHome.h"

#include <QElapsedTimer>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace nimbrel::observationwindow;
using namespace std::chrono_literals;

namespace {

// The tests type station identifiers into the decoder window and click its buttons, while a local
// HTTP server plays the weather service. A settings value names the service address, and each test
// picks a scenario by pointing that address at a different first path segment. A fetch asks for
// METARs and then TAFs, puts the text in the reports box and has it decoded in steps, so the
// helper waits for the end of the fetch and then, if reports arrived, for the end of the decode.
// Checks cover the status line, the reports box, the decoded count and the requests the server
// recorded.
const QByteArray metars = "METAR KOKC 041552Z 18010KT 10SM CLR 12/M01 A3001\n"
                          "METAR KOKC 041452Z 17009KT 10SM CLR 10/M02 A3002\n";
// One TAF over two lines. The fetch test expects the indented line to be joined to the first with
// a single space, so that the pair counts as one report.
const QByteArray tafs = "TAF KOKC 041720Z 0418/0518 18012KT P6SM SCT250\n"
                        "      FM042100 20015G25KT P6SM BKN250\n";

} // namespace

class StationFetchTest : public ::testing::Test {
protected:
    // The first path segment names a scenario and the second the kind of report asked for, so a
    // test changes scenario with useService() alone.
    void SetUp() override {
        server.answer("/awc/metar", HttpAnswer::of(200, "text/plain", metars));
        server.answer("/awc/taf", HttpAnswer::of(200, "text/plain", tafs));
        // Two forms of "no data": a 200 with an empty body and a 204. Both must end in the same
        // wording in the status line.
        server.answer("/none/metar", HttpAnswer::of(200, "text/plain", ""));
        server.answer("/none/taf", HttpAnswer::of(204, "", ""));
        server.answer("/notaf/metar", HttpAnswer::of(200, "text/plain", metars));
        server.answer("/notaf/taf", HttpAnswer::of(200, "text/plain", ""));
        server.answerFailures("metar", "https://example.invalid/awc/metar");
        // The bytes 0xFF and 0xFE occur in no valid UTF-8 text, so this answer has to be refused
        // although its status is 200 and its type is text/plain.
        server.answer("/garbage/metar", HttpAnswer::of(200, "text/plain", "\xff\xfe\x00\x01"));
        // The window, being a member, already exists here, so the tests depend on the service
        // address being read when a fetch starts rather than when the window is built.
        useService("/awc");
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
    }

    // Stores only the common part of the address; the window adds /metar or /taf and the query
    // itself.
    void useService(const QString& path) {
        nimbrel::settings::SettingsStore settings;
        settings.write("Nimbrel", "Services", "metar", server.base().toString() + path);
    }

    template <typename T> T* find(const char* name) { return window.findChild<T*>(name); }
    QString status() { return find<QLabel>("lblFetch")->text(); }

    // Types the stations, clicks Fetch and waits for the fetch to end.
    void fetch(const char* stations) {
        QLineEdit* box = find<QLineEdit>("txtStations");
        box->clear();
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClicks(box, QString::fromUtf8(stations));
        // The spies are set up before the click because a refused input, such as an empty station
        // box, can end the fetch inside the click.
        QSignalSpy ended(window.findChild<StationFetch*>(), &StationFetch::fetchEnded);
        QSignalSpy fetched(window.findChild<StationFetch*>(), &StationFetch::reportsFetched);
        QSignalSpy decoded(&window, &DecodeObservation::decodeFinished);
        QTest::mouseClick(find<QPushButton>("cmdFetch"), Qt::LeftButton);
        // wait() only notices a signal emitted after it is called, so an end that has already
        // happened is checked first; otherwise the wait would run its full 15 s and fail. A failed
        // assertion here leaves this helper only, and the calling test goes on.
        ASSERT_TRUE(ended.size() == 1 || ended.wait(15000)) << stations;
        // What was fetched is decoded in steps, as a paste is.
        if (!fetched.isEmpty()) {
            ASSERT_TRUE(decoded.size() == 1 || decoded.wait(15000)) << stations;
        }
    }

    // Members are built in this order and destroyed in reverse, so the configuration home and the
    // server are there before the window and outlive it.
    TemporaryConfigHome home;
    LocalHttpServer server;
    DecodeObservation window{QIcon()};
};

TEST_F(StationFetchTest, FetchesTheMetarsAndTafAndDecodesThem) {
    // Two steps up must appear as hours=2 in the METAR request. The TAF request carries no hours.
    QTest::keyClick(find<QSpinBox>("spnHours"), Qt::Key_Up);
    QTest::keyClick(find<QSpinBox>("spnHours"), Qt::Key_Up);
    // Typed in lower case on purpose: the requests and the status line must both show KOKC.
    fetch("kokc");
    EXPECT_EQ(find<QPlainTextEdit>("txtReports")->toPlainText(),
              "METAR KOKC 041552Z 18010KT 10SM CLR 12/M01 A3001\n"
              "METAR KOKC 041452Z 17009KT 10SM CLR 10/M02 A3002\n"
              "TAF KOKC 041720Z 0418/0518 18012KT P6SM SCT250 FM042100 20015G25KT P6SM BKN250");
    // Two METARs and one TAF make three; counting lines as they were served would give four.
    EXPECT_EQ(window.reports().reportCount(), 3);
    EXPECT_EQ(find<QTreeView>("tvDecoded")->model()->rowCount(), 3);
    EXPECT_EQ(status(), "KOKC: WILL ROGERS WORLD AIRPORT (35.39°, -97.60°).");
    EXPECT_EQ(find<QPushButton>("cmdFetch")->text(), "&Fetch");
    ASSERT_EQ(server.targets().size(), 2);
    EXPECT_EQ(server.targets()[0], "/awc/metar?ids=KOKC&format=raw&hours=2");
    EXPECT_EQ(server.targets()[1], "/awc/taf?ids=KOKC&format=raw");
}

TEST_F(StationFetchTest, EachFailureEndsWithItsMessage) {
    const struct {
        const char* service;
        const char* stations;
        const char* status;
        // Requests expected at the server: 0 when the input is refused before anything is sent, 1
        // when the METAR request fails and the TAF is not asked for, and 2 when both are answered
        // without data.
        int requests;
    } cases[] = {
        {"/awc", "KXQZ", "KXQZ is not a station in Nimbrel's list of METAR stations.", 0},
        {"/awc", "KOKC K!", "\"K!\" is not a station identifier.", 0},
        {"/awc", "", "Type one or more stations' ICAO identifiers first.", 0},
        {"/none", "KOKC",
         "KOKC: WILL ROGERS WORLD AIRPORT (35.39°, -97.60°). The service has no "
         "data for METARs of KOKC. The service has no data for TAFs of KOKC.",
         2},
        {"/error", "KOKC", "The service answered with an error (HTTP status 503).", 1},
        {"/large", "KOKC", "The service's answer was larger than 8 MiB and was refused.", 1},
        {"/elsewhere", "KOKC",
         "The service sent the request on to https://example.invalid/awc/metar, which Nimbrel "
         "does not follow.",
         1},
        {"/garbage", "KOKC",
         "The service's answer was not what was asked for (bytes that are no text) and was "
         "refused.",
         1},
    };
    for (const auto& c : cases) {
        useService(c.service);
        find<QPlainTextEdit>("txtReports")->setPlainText("KTUL 041553Z 00000KT");
        // One server serves all the cases and its list of requests keeps growing, so each case
        // counts from here.
        const qsizetype before = server.targets().size();
        fetch(c.stations);
        EXPECT_EQ(status(), QString::fromUtf8(c.status)) << c.service << " " << c.stations;
        EXPECT_EQ(server.targets().size() - before, c.requests) << c.service << " " << c.stations;
        // A failed fetch leaves the reports as they were.
        EXPECT_EQ(find<QPlainTextEdit>("txtReports")->toPlainText(), "KTUL 041553Z 00000KT");
    }
}

TEST_F(StationFetchTest, AMissingTafStillDecodesTheMetars) {
    useService("/notaf");
    fetch("KOKC");
    // Only the two METARs are decoded, and the status line reports the station and the lack of
    // TAFs together.
    EXPECT_EQ(window.reports().reportCount(), 2);
    EXPECT_EQ(status(), "KOKC: WILL ROGERS WORLD AIRPORT (35.39°, -97.60°). The service has no "
                        "data for TAFs of KOKC.");
}

TEST_F(StationFetchTest, ASlowServerTimesOutAndTheWindowAnswersMeanwhile) {
    useService("/slow");
    // Shortened so that the test takes about a second; the expected message quotes this value.
    window.findChild<StationFetch*>()->setTimeout(1s);
    QLineEdit* box = find<QLineEdit>("txtStations");
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, "KOKC");
    QSignalSpy ended(window.findChild<StationFetch*>(), &StationFetch::fetchEnded);
    QElapsedTimer clock;
    clock.start();
    // Return in the station box starts the fetch just as the button does.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(find<QPushButton>("cmdFetch")->text(), "&Cancel");
    EXPECT_EQ(status(), "Fetching the reports of KOKC...");
    // The window takes typing while the fetch is under way.
    QPlainTextEdit* reports = find<QPlainTextEdit>("txtReports");
    QTest::mouseClick(reports->viewport(), Qt::LeftButton);
    QTest::keyClicks(reports, "KTUL");
    EXPECT_EQ(reports->toPlainText(), "KTUL");
    // Shows that the typing above was handled before the fetch ended, not after it.
    EXPECT_TRUE(ended.isEmpty());
    ASSERT_TRUE(ended.wait(10000));
    // The bound is 100 ms under the timeout, leaving room for a timer that fires slightly early.
    EXPECT_GE(clock.elapsed(), 900);
    EXPECT_EQ(status(), "The service did not answer within 1 s.");
    EXPECT_EQ(find<QPushButton>("cmdFetch")->text(), "&Fetch");
}

TEST_F(StationFetchTest, CancelStopsTheFetch) {
    useService("/slow");
    QLineEdit* box = find<QLineEdit>("txtStations");
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, "KOKC");
    QSignalSpy ended(window.findChild<StationFetch*>(), &StationFetch::fetchEnded);
    QPushButton* button = find<QPushButton>("cmdFetch");
    // The same button starts and cancels: its text turns to "&Cancel" while a fetch runs, and a
    // second click stops it.
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(button->text(), "&Cancel");
    QTest::mouseClick(button, Qt::LeftButton);
    // Checked without waiting, so cancelling has to emit fetchEnded before the click returns.
    ASSERT_EQ(ended.size(), 1);
    EXPECT_EQ(status(), "The fetch was cancelled.");
    EXPECT_EQ(button->text(), "&Fetch");
    EXPECT_EQ(window.reports().reportCount(), 0);
}
