// SPDX-License-Identifier: MIT
// Fetch Sounding through real events, against a stand-in archive.
#include "LocalHttpServer.h"
#include "QtPrinting.h"
#include "RecordingSink.h"
#include "TemporaryConfigHome.h"

#include "settings/SettingsStore.h"
#include "soundingwindow/SoundingFetch.h"
#include "soundingwindow/SoundingWindow.h"

#include <QClipboard>
#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace nimbrel::soundingwindow;
using namespace std::chrono_literals;

namespace {

QByteArray soundingFile() {
    QFile file(QStringLiteral(SOUNDING_DATA_DIR "/1999050400-OUN.csv"));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

// Every test gets a fresh fixture with its own window and server. A test picks the archive's
// behaviour with useService(), then calls ask() and fetch() in that order, because the dialog that
// fetch() clicks in exists only once ask() has opened it.
class SoundingFetchTest : public ::testing::Test {
protected:
    // The first part of each path plays a different service: /uwyo has the sounding, /none has no
    // data for the time, /garbage sends a table that is no sounding.
    void SetUp() override {
        server.answer("/uwyo/sounding", HttpAnswer::of(200, "text/csv", soundingFile()));
        server.answer(
            "/none/sounding",
            HttpAnswer::of(404, "text/plain; charset=UTF-8",
                           "Unable to retrieve the data for OUN at 1999-05-04 12:00:00.\n"));
        // The address given here is the one the /elsewhere case must name in its message.
        server.answerFailures("sounding", "https://weather.example.invalid/wsgi/sounding");
        // Status 200 and the CSV type make this a successful fetch, so only the reader of the
        // sounding can refuse it.
        server.answer("/garbage/sounding",
                      HttpAnswer::of(200, "text/csv", "no,sounding\nat,all\n"));
        useService("/uwyo");
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Writes the service's base address to the settings. Tests call this with the window already
    // open, so they rely on the address being read later than the window's construction.
    void useService(const QString& path) {
        nimbrel::settings::SettingsStore settings;
        settings.write("Nimbrel", "Services", "sounding", server.base().toString() + path);
    }

    template <typename T> T* child(const char* name) { return window.findChild<T*>(name); }
    SoundingFetch* dialog() { return window.findChild<SoundingFetch*>(); }

    // Opens the dialog with the window's button and asks for `station` at `time`.
    void ask(const char* station, const QDateTime& time) {
        // The dialog may still be open from an earlier case, which is why the station box is
        // emptied before typing.
        QTest::mouseClick(child<QPushButton>("cmdFetch"), Qt::LeftButton);
        ASSERT_TRUE(dialog());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog()));
        auto* box = dialog()->findChild<QLineEdit*>("txtStation");
        box->clear();
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClicks(box, QString::fromUtf8(station));
        dialog()->findChild<QDateTimeEdit*>("dtpTime")->setDateTime(time);
    }

    // Clicks the dialog's Fetch and waits for the fetch to end.
    void fetch() {
        // The spy must exist before the click. A fetch can end inside the click itself, as when no
        // station is typed, and then waiting for another signal would run into the 15 s limit; the
        // size is therefore checked first.
        QSignalSpy ended(dialog(), &SoundingFetch::fetchEnded);
        QTest::mouseClick(dialog()->findChild<QPushButton*>("cmdFetchSounding"), Qt::LeftButton);
        ASSERT_TRUE(ended.size() == 1 || ended.wait(15000));
    }

    QString status() { return dialog()->findChild<QLabel*>("lblFetch")->text(); }

    const QDateTime may4 = QDateTime(QDate(1999, 5, 4), QTime(0, 0), Qt::UTC);
    // Members are built in this order and destroyed in reverse. The window comes last because it
    // is built from the sink, and so it goes before the sink does.
    TemporaryConfigHome home;
    LocalHttpServer server;
    RecordingSink sink;
    SoundingWindow window{sink, QIcon()};
};

TEST_F(SoundingFetchTest, TheLatestAscentIsOfferedAndAFetchedSoundingIsAnalysed) {
    QTest::mouseClick(child<QPushButton>("cmdFetch"), Qt::LeftButton);
    ASSERT_TRUE(dialog());
    const QDateTime offered = dialog()->findChild<QDateTimeEdit*>("dtpTime")->dateTime();
    EXPECT_TRUE(offered.time() == QTime(0, 0) || offered.time() == QTime(12, 0));
    // The offered time may be at most 13 h and 1 min old, that is 46860 s. At 12:30 UTC an offer
    // of 00:00 still passes; at 13:02 it would be 46920 s old and fail, as 12:00 is then due.
    EXPECT_LE(offered.secsTo(QDateTime::currentDateTimeUtc()), 13 * 3600 + 60);
    dialog()->reject();

    // Typed in small letters; the request and the window's label below must both have OUN.
    ask("oun", may4);
    fetch();
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_TRUE(sink.shown.isEmpty());
    EXPECT_EQ(child<QLabel>("lblSource")->text(), "OUN, 1999-05-04 00:00 UTC: 31 levels");
    EXPECT_TRUE(child<QPushButton>("cmdSave")->isEnabled());
    // One request in all: opening the dialog and rejecting it asked the archive for nothing.
    ASSERT_EQ(server.targets().size(), 1);
    EXPECT_EQ(server.targets()[0],
              "/uwyo/sounding?type=TEXT:CSV&datetime=1999-05-04%2000:00:00&id=OUN");
}

// The first two cases use the service that has a good sounding, so their messages can only come
// from the check of the station typed. The others send a well-formed station and differ in the
// service's behaviour.
TEST_F(SoundingFetchTest, EachFailureIsSaidInTheDialog) {
    const struct {
        const char* service;
        const char* station;
        const char* status;
    } cases[] = {
        {"/uwyo", "", "Type a station's WMO number or identifier first."},
        {"/uwyo", "OU N", "\"OU N\" is not a station identifier."},
        {"/none", "OUN", "The service has no data for OUN at 1999-05-04 00 UTC."},
        {"/error", "72357", "The service answered with an error (HTTP status 503)."},
        {"/large", "OUN", "The service's answer was larger than 8 MiB and was refused."},
        {"/elsewhere", "OUN",
         "The service sent the request on to https://weather.example.invalid/wsgi/sounding, "
         "which Nimbrel does not follow."},
    };
    for (const auto& c : cases) {
        useService(c.service);
        ask(c.station, may4);
        fetch();
        EXPECT_TRUE(dialog()->isVisible()) << c.service;
        EXPECT_EQ(status(), QString::fromUtf8(c.status)) << c.service;
        EXPECT_TRUE(sink.shown.isEmpty()) << c.service;
    }
    // After all the failures the window still shows its opening hint.
    EXPECT_EQ(child<QLabel>("lblSource")->text(),
              "Open a sounding's file, or copy one and paste it.");
}

TEST_F(SoundingFetchTest, AnAnswerThatIsNoSoundingIsRefusedAsAPasteWouldBe) {
    useService("/garbage");
    ask("OUN", may4);
    fetch();
    // The answer arrived, so the complaint goes to the window's message sink, where a bad paste is
    // reported too, and not to the dialog's status line.
    ASSERT_EQ(sink.shown.size(), 1);
    EXPECT_FALSE(child<QPushButton>("cmdSave")->isEnabled());
}

TEST_F(SoundingFetchTest, ASlowArchiveTimesOutOrIsCancelledAndTheWindowAnswersMeanwhile) {
    useService("/slow");
    ask("OUN", may4);
    // Set after ask(), which creates the dialog.
    dialog()->setTimeout(1s);
    QElapsedTimer clock;
    clock.start();
    fetch();
    // 100 ms below the timeout, so that a timer firing slightly early still passes.
    EXPECT_GE(clock.elapsed(), 900);
    EXPECT_EQ(status(), "The service did not answer within 1 s.");

    // Started by hand, since fetch() would wait for the end and leave nothing under way to test.
    QSignalSpy ended(dialog(), &SoundingFetch::fetchEnded);
    QTest::mouseClick(dialog()->findChild<QPushButton*>("cmdFetchSounding"), Qt::LeftButton);
    EXPECT_FALSE(dialog()->findChild<QPushButton*>("cmdFetchSounding")->isEnabled());
    // The window takes a click while the fetch is under way.
    QGuiApplication::clipboard()->clear();
    // With the clipboard empty, a click that gets through gives exactly one message, which shows
    // that the open dialog does not block the window.
    QTest::mouseClick(child<QPushButton>("cmdPaste"), Qt::LeftButton);
    ASSERT_EQ(sink.shown.size(), 1);
    EXPECT_EQ(sink.shown[0].text, "The clipboard holds no text. Copy a sounding's table first.");
    EXPECT_TRUE(ended.isEmpty());
    QPushButton* cancel = dialog()->findChild<QPushButton*>("cmdCancel");
    EXPECT_EQ(cancel->text(), "Cancel Fetch");
    QTest::mouseClick(cancel, Qt::LeftButton);
    // Checked without waiting: cancelling must end the fetch before the click returns.
    ASSERT_EQ(ended.size(), 1);
    EXPECT_EQ(status(), "The fetch was cancelled.");
    EXPECT_TRUE(dialog()->isVisible());
    // The same button has two uses: during a fetch it stops the fetch and leaves the dialog open,
    // and afterwards it closes the dialog.
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_FALSE(dialog()->isVisible());
}
