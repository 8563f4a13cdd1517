// SPDX-License-Identifier: MIT
// The Analyse Sounding window, driven by clicks and keys as a user drives it.
#include "QtPrinting.h"
#include "RecordingSink.h"
#include "TabFocus.h"

#include "sounding/SoundingReader.h"
#include "soundingwindow/Hodograph.h"
#include "soundingwindow/PictureExport.h"
#include "soundingwindow/SkewT.h"
#include "soundingwindow/SkewTPainter.h"
#include "soundingwindow/SoundingWindow.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstring>

using namespace nimbrel::calculators;
using namespace nimbrel::sounding;
using namespace nimbrel::soundingwindow;

namespace {

// Full path of a sounding among the test data.
QString fixture(const char* name) {
    return QStringLiteral(SOUNDING_DATA_DIR "/") + QString::fromLatin1(name);
}

// A window whose file dialogs answer with the names the test sets, and whose SVG module is the
// one just built.
struct WindowHarness {
    // The two names are read by the callbacks below at the moment the window asks for a file, so a
    // test sets them before it clicks.
    RecordingSink sink;
    QString fileToOpen;
    QString pictureToSave;
    // A QPointer turns null when the window is deleted, so the destructor's delete is harmless
    // even if the window has gone already.
    QPointer<SoundingWindow> window =
        new SoundingWindow(sink, QIcon(),
                           {[this](QWidget*) { return fileToOpen; },
                            [this](QWidget*) { return pictureToSave; },
                            {QStringLiteral(NIMBREL_SVG_MODULE_FOLDER)}});

    // Waits until the window is active: before that no widget has the focus, and the tests that
    // use focusWidget() or access keys would fail.
    WindowHarness() {
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    }
    ~WindowHarness() { delete window; }

    // A missing child is reported by name and comes back as null. EXPECT is used because ASSERT
    // works only in functions that return void.
    template <typename T> T* child(const char* name) const {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    // Sends a real mouse press and release at the button's centre, so a disabled button stays
    // unpressed as it would for a user.
    void click(const char* button) const {
        QPushButton* pushed = child<QPushButton>(button);
        QTest::mouseClick(pushed, Qt::LeftButton, {}, pushed->rect().center());
    }
    // The name is stored first, because the window asks for it during the click.
    void open(const char* name) {
        fileToOpen = fixture(name);
        click("cmdOpen");
    }
    QTableWidget* table() const { return child<QTableWidget>("tblIndices"); }
    // Finds the row by its header's text, so most checks do not depend on the order of the rows. A
    // missing name is reported and gives row 0, which keeps the index usable unless the table is
    // empty.
    int rowNamed(const QString& name) const {
        for (int row = 0; row < table()->rowCount(); ++row)
            if (table()->verticalHeaderItem(row)->text() == name)
                return row;
        ADD_FAILURE() << name.toStdString();
        return 0;
    }
    QString cellOf(const QString& name, int column) const {
        return table()->item(rowNamed(name), column)->text();
    }
    // visualItemRect() gives coordinates within the viewport, so the click goes to the viewport
    // and not to the table around it.
    void clickRow(const QString& name) const {
        QTableWidget* indices = table();
        const QRect cell = indices->visualItemRect(indices->item(rowNamed(name), 0));
        QTest::mouseClick(indices->viewport(), Qt::LeftButton, {}, cell.center());
    }
};

TEST(SoundingWindow, OpensAFileAndListsItsIndices) {
    WindowHarness harness;
    // The window opens with the focus on Open, ready for the keyboard.
    EXPECT_EQ(QApplication::focusWidget(), harness.child<QPushButton>("cmdOpen"));
    EXPECT_FALSE(harness.child<QPushButton>("cmdSave")->isEnabled());
    harness.open("OUN_1999050400.html");
    // The count includes the 1000 hPa level, which lies below the ground and has a height only.
    EXPECT_EQ(harness.child<QLabel>("lblSource")->text(),
              QStringLiteral("OUN, 1999-05-04 00:00 UTC: 32 levels"));
    EXPECT_EQ(harness.cellOf(QStringLiteral("Lifted index"), 0), QStringLiteral("-8.04"));
    EXPECT_EQ(harness.cellOf(QStringLiteral("Lifted index"), 1), QStringLiteral("°C"));
    EXPECT_EQ(harness.cellOf(QStringLiteral("Lifted index"), 2), QStringLiteral("Very Unstable"));
    EXPECT_EQ(harness.cellOf(QStringLiteral("CAPE"), 2), QStringLiteral("Moderately Unstable"));
    // An index without a wording for its strength leaves the third column empty.
    EXPECT_EQ(harness.cellOf(QStringLiteral("Showalter index"), 2), QString());
    EXPECT_EQ(harness.cellOf(QStringLiteral("Equilibrium level"), 0), QStringLiteral("none"));
    // A value that is missing reads "none" and loses its unit as well.
    EXPECT_EQ(harness.cellOf(QStringLiteral("Equilibrium level"), 1), QString());
    EXPECT_TRUE(harness.child<QLabel>("lblNotes")->text().contains(QStringLiteral("top of")));
    EXPECT_TRUE(harness.child<QPushButton>("cmdSave")->isEnabled());
    EXPECT_TRUE(harness.sink.shown.isEmpty());
}

// What is no sounding is refused with a message over the window, and the sounding shown stays.
TEST(SoundingWindow, PastesFromTheClipboard) {
    // Three pastes in turn: a sounding, text that is no sounding, and an empty clipboard. The last
    // two have different messages, and neither may disturb the first.
    WindowHarness harness;
    QFile bna(fixture("14072800.BNA"));
    ASSERT_TRUE(bna.open(QIODevice::ReadOnly));
    QGuiApplication::clipboard()->setText(QString::fromUtf8(bna.readAll()));
    harness.click("cmdPaste");
    EXPECT_TRUE(harness.child<QLabel>("lblSource")->text().startsWith(QStringLiteral("BNA, ")));

    QGuiApplication::clipboard()->setText(QStringLiteral("hello"));
    harness.click("cmdPaste");
    QGuiApplication::clipboard()->clear();
    harness.click("cmdPaste");
    // Stops the test if the count is wrong, since the lines below index both messages.
    ASSERT_EQ(harness.sink.shown.size(), 2);
    EXPECT_TRUE(harness.sink.shown[0].text.contains(QStringLiteral("not a sounding")));
    EXPECT_TRUE(harness.sink.shown[1].text.contains(QStringLiteral("no text")));
    EXPECT_EQ(harness.sink.shown[0].caption, QStringLiteral("Analyse Sounding"));
    EXPECT_EQ(harness.sink.shown[0].owner, harness.window);
    EXPECT_TRUE(harness.child<QLabel>("lblSource")->text().startsWith(QStringLiteral("BNA, ")));
}

// Another parcel, chosen from the keyboard, gives other CAPE; the lifted index stays.
TEST(SoundingWindow, ParcelChosenByKeyboard) {
    WindowHarness harness;
    harness.open("OUN_1999050400.html");
    // Kept from before the change, as the test asks only that the new parcel gives another CAPE,
    // not a certain one.
    const QString mixedCape = harness.cellOf(QStringLiteral("CAPE"), 0);
    QComboBox* parcel = harness.child<QComboBox>("cboParcel");
    // The access key moves the focus to the list of parcels.
    QTest::keyClick(harness.window, Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), parcel);
    // Down selects the next parcel without opening the list, so the tables must follow the change
    // of index at once.
    QTest::keyClick(parcel, Qt::Key_Down);
    EXPECT_EQ(parcel->currentIndex(), 1);
    EXPECT_NE(harness.cellOf(QStringLiteral("CAPE"), 0), mixedCape);
    EXPECT_EQ(harness.cellOf(QStringLiteral("Lifted index"), 0), QStringLiteral("-8.04"));
    // The diagram lifts the parcel chosen: the surface parcel starts at the ground's 959 hPa.
    const SkewTContent& drawn = harness.child<SkewT>("SkewT")->content();
    // Checked first because the lines below dereference the analysis and take the path's first
    // point.
    ASSERT_TRUE(drawn.analysis && !drawn.analysis->parcelPath.empty());
    EXPECT_EQ(drawn.analysis->parcel, ParcelKind::Surface);
    // The file's first level is 1000 hPa, but it lies below the ground and has no temperature, so
    // the path must start one level higher.
    EXPECT_EQ(drawn.analysis->parcelPath.front().pressure, 959);
}

// The level under the pointer is read out below the diagram; with the diagram's focus, the keys
// move the mark from level to level, and another parcel keeps it where it is.
TEST(SoundingWindow, ReadsOutTheLevelUnderThePointerAndByKeyboard) {
    WindowHarness harness;
    harness.open("OUN_1999050400.html");
    auto* skewT = harness.child<SkewT>("SkewT");
    auto* readOut = harness.child<QLabel>("lblReadOut");
    EXPECT_TRUE(readOut->text().startsWith(QStringLiteral("Point at the skew-T")));
    // Built from the diagram's own size, font and content, so that a pressure maps to the same
    // height here as on the screen.
    const SkewTGeometry geometry = skewTGeometry(skewT->rect(), skewT->font(), skewT->content());
    // The cast drops the fraction of a pixel, so the pointer lands slightly above 700 hPa and
    // reads a little less. That is why the check below allows 3 hPa either way.
    QTest::mouseMove(skewT, QPoint(int(geometry.plot().center().x()), int(geometry.y(700))));
    // The hint shown at first has no degree sign, so its appearance means that a level has been
    // read out.
    ASSERT_TRUE(QTest::qWaitFor([readOut] { return readOut->text().contains(u'°'); }, 5000));
    // The first word of the text is the pressure, as in "700 hPa, ...".
    const double pointed = readOut->text().section(u' ', 0, 0).toDouble();
    EXPECT_NEAR(pointed, 700, 3) << readOut->text().toStdString();

    tabTo(skewT);
    const struct {
        Qt::Key key;
        QString readOut;
    } keys[] = {
        {Qt::Key_Home, QStringLiteral("959 hPa, 345 m (0 m above ground), 22.2 °C, dewpoint "
                                      "19.0 °C, wind 160° 18 kt")},
        {Qt::Key_Down, QStringLiteral("959 hPa, 345 m (0 m above ground), 22.2 °C, dewpoint "
                                      "19.0 °C, wind 160° 18 kt")},
        {Qt::Key_Up, QStringLiteral("931 hPa, 610 m (265 m above ground), 20.2 °C, dewpoint "
                                    "17.5 °C, wind 165° 40 kt")},
        {Qt::Key_PageUp, QStringLiteral("850 hPa, 1397 m (1052 m above ground), 17.0 °C, "
                                        "dewpoint 12.5 °C, wind 195° 38 kt")},
    };
    for (const auto& press : keys) {
        // Each key starts from the level the one before it left: Home goes to the ground, Down
        // stays there because nothing lower has readings, Up takes one level to 931 hPa, and Page
        // Up goes several levels on to 850 hPa. Changing the order of the rows changes the texts
        // expected.
        QTest::keyClick(skewT, press.key);
        EXPECT_EQ(readOut->text(), press.readOut) << press.key;
    }
    QTest::keyClick(harness.window, Qt::Key_R, Qt::AltModifier);
    QTest::keyClick(harness.child<QComboBox>("cboParcel"), Qt::Key_Down);
    // Still the Page Up level: a new parcel redraws the diagram but must not reset the mark.
    EXPECT_EQ(readOut->text(), keys[3].readOut);
    // Sent straight to the diagram, although the focus is now on the list of parcels.
    QTest::keyClick(skewT, Qt::Key_End);
    EXPECT_TRUE(readOut->text().startsWith(QStringLiteral("251 hPa, 10505 m")))
        << readOut->text().toStdString();
}

// Like the harness's cellOf(), but for whichever table is passed, and it returns an empty text
// when the row is missing. A check that expects an empty cell then still fails, through the
// reported name.
QString rowValue(const QTableWidget* table, const QString& name, int column) {
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->verticalHeaderItem(row)->text() == name)
            return table->item(row, column)->text();
    ADD_FAILURE() << name.toStdString();
    return {};
}

// The severe-weather tables, a tab away by their access key, name each row by its header.
TEST(SoundingWindow, ShowsTheSevereWeatherParameters) {
    WindowHarness harness;
    auto* parcels = harness.child<QTableWidget>("tblParcels");
    auto* severe = harness.child<QTableWidget>("tblSevere");
    // The row is there before a sounding is opened, with its value blank and not "none".
    EXPECT_EQ(rowValue(severe, QStringLiteral("0–1 km storm-relative helicity"), 0), QString());
    harness.open("OUN_1999050400.html");
    EXPECT_FALSE(severe->isVisible());
    QTest::keyClick(harness.window, Qt::Key_V, Qt::AltModifier);
    // Cells can be read while their page is hidden; the wait is there to prove that the access key
    // turned the page.
    ASSERT_TRUE(QTest::qWaitFor([severe] { return severe->isVisible(); }, 5000));
    EXPECT_EQ(rowValue(parcels, QStringLiteral("Surface-based"), 0), QStringLiteral("2779"));
    EXPECT_EQ(rowValue(parcels, QStringLiteral("Surface-based"), 1), QStringLiteral("-44"));
    // What a parcel lacks reads "none" here too.
    EXPECT_EQ(rowValue(parcels, QStringLiteral("Surface-based"), 4), QStringLiteral("none"));
    EXPECT_EQ(parcels->horizontalHeaderItem(2)->text(), QStringLiteral("LCL (m)"));
    EXPECT_EQ(rowValue(severe, QStringLiteral("0–1 km storm-relative helicity"), 0),
              QStringLiteral("213"));
    EXPECT_EQ(rowValue(severe, QStringLiteral("0–1 km storm-relative helicity"), 1),
              QStringLiteral("m²/s²"));
    // Written as the direction in degrees, then the speed: 218° at 22.
    EXPECT_EQ(rowValue(severe, QStringLiteral("Right-moving storm motion"), 0),
              QStringLiteral("218° 22"));
    EXPECT_EQ(rowValue(severe, QStringLiteral("Storm-motion method"), 0),
              QStringLiteral("Bunkers et al. 2000"));
    EXPECT_EQ(rowValue(severe, QStringLiteral("Significant tornado parameter, fixed layer"), 0),
              QStringLiteral("2.8"));
    // The access key of the first page brings the indices back.
    QTest::keyClick(harness.window, Qt::Key_I, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&harness] { return harness.table()->isVisible(); }, 5000));
}

// The levels, a tab away, each row headed by its pressure; what a level lacks is blank.
TEST(SoundingWindow, ListsTheLevels) {
    WindowHarness harness;
    harness.open("OUN_1999050400.html");
    auto* levels = harness.child<QTableWidget>("tblLevels");
    QTest::keyClick(harness.window, Qt::Key_L, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([levels] { return levels->isVisible(); }, 5000));
    // Stops here if the count is wrong, because the lines below use items by row.
    ASSERT_EQ(levels->rowCount(), 32);
    EXPECT_EQ(levels->verticalHeaderItem(0)->text(), QStringLiteral("1000.0 hPa"));
    // A level below the ground: its height is 7 m below sea level, while the ground, in the next
    // row, is at 345 m. Its temperature is blank, not zero.
    EXPECT_EQ(levels->item(0, 0)->text(), QStringLiteral("-7"));
    EXPECT_EQ(levels->item(0, 1)->text(), QString());
    EXPECT_EQ(levels->verticalHeaderItem(1)->text(), QStringLiteral("959.0 hPa"));
    // In the order of the columns: height, temperature, dewpoint, wind direction, wind speed.
    const QStringList ground{QStringLiteral("345"), QStringLiteral("22.2"), QStringLiteral("19.0"),
                             QStringLiteral("160"), QStringLiteral("18")};
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(levels->item(1, column)->text(), ground[column]) << column;
    EXPECT_EQ(levels->horizontalHeaderItem(3)->text(), QStringLiteral("Wind from (°)"));
}

// Only the five indices the Severe page names can be sent, and only with a value.
TEST(SoundingWindow, SendsAnIndexOfTheSeverePage) {
    WindowHarness harness;
    // Connected before anything is clicked, so that a signal sent too early would be counted too.
    QSignalSpy sent(harness.window, &SoundingWindow::sendToSevere);
    QPushButton* send = harness.child<QPushButton>("cmdSend");
    harness.open("OUN_2018122212.html");
    // Selecting an index that the Severe page does not take must leave Send disabled.
    harness.clickRow(QStringLiteral("Showalter index"));
    EXPECT_FALSE(send->isEnabled());
    harness.clickRow(QStringLiteral("SWEAT index"));
    EXPECT_TRUE(send->isEnabled());
    // This step depends on the table's order: CAPE must be the row right below the SWEAT index.
    QTest::keyClick(harness.table(), Qt::Key_Down); // CAPE
    // A button's access key presses it as a click does, after the button has shown itself down.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&sent] { return !sent.isEmpty(); }, 5000));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0][0].value<SevereIndex>(), SevereIndex::Cape);
    // This sounding's CAPE is 0, which is a value and must be sent; only an index with no value is
    // held back.
    EXPECT_EQ(sent[0][1].toDouble(), 0.0);
}

// Whether the picture holds the red of the hodograph's 0–3 km band.
bool hasRedTrace(const QImage& picture) {
    // Strong red with little green and blue: (200, 30, 30) counts, while white, black, and a pale
    // edge such as (230, 120, 120) do not. The search stops at the first such pixel.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            if (colour.red() > 150 && colour.green() < 60 && colour.blue() < 60)
                return true;
        }
    return false;
}

// The picture holds the skew-T and, beside it, the hodograph.
TEST(SoundingWindow, SavesThePictureAsPngAndSvg) {
    WindowHarness harness;
    harness.open("OUN_1999050400.html");
    QTemporaryDir folder;
    harness.pictureToSave = folder.filePath(QStringLiteral("oun.png"));
    harness.click("cmdSave");
    const QImage png(harness.pictureToSave);
    const QSize skewT = harness.child<SkewT>("SkewT")->size();
    // The PNG has two pixels for each unit of the picture's size, in both directions.
    EXPECT_EQ(png.size(), soundingPictureSize(skewT) * 2);
    // Cuts away the skew-T, which may have red lines of its own. At double scale a skew-T 400 wide
    // ends at x = 800, so the copy starts there. It reaches past the picture's right edge, where
    // QImage fills in zero pixels, which are not red.
    EXPECT_TRUE(hasRedTrace(png.copy(QRect(QPoint(skewT.width() * 2, 0), png.size()))))
        << "the hodograph's lowest band beside the skew-T";
    harness.pictureToSave = folder.filePath(QStringLiteral("oun.svg"));
    harness.click("cmdSave");
    QFile svg(harness.pictureToSave);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray drawing = svg.readAll();
    EXPECT_TRUE(drawing.contains("<svg"));
    EXPECT_TRUE(drawing.contains("OUN, 1999-05-04 00:00 UTC"));
    // The angle brackets make the short names match only as the whole text of an SVG element, not
    // as letters within some other word.
    for (const char* hodograph : {"Hodograph", "0–3 km", "9–12 km", ">RM<", ">LM<", ">MW<"})
        EXPECT_TRUE(drawing.contains(hodograph)) << hodograph;
    harness.pictureToSave = folder.filePath(QStringLiteral("no/such/folder/oun.png"));
    harness.click("cmdSave");
    // Exactly one message in all, so the two saves before this one raised none.
    ASSERT_EQ(harness.sink.shown.size(), 1);
    EXPECT_TRUE(harness.sink.shown[0].text.contains(QStringLiteral("could not be saved")));
}

// A file that cannot be opened gives an empty result, which differs from the "old" the test looks
// for.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE needs that. The QFile closes as it goes out of scope, so the
// bytes are written out before the caller goes on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file in the way is replaced only when the user says so, asked about the file that would be
// written: through a link, the file the link leads to, and the link stays a link.
TEST(SoundingWindow, AsksBeforeReplacingTheFileTheSaveWouldWrite) {
    WindowHarness harness;
    harness.open("OUN_1999050400.html");
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("oun.png"));
    // Not a picture, so it is easy to tell whether the save has touched the file.
    writeFile(picture, "old");
    harness.pictureToSave = picture;
    harness.click("cmdSave");
    // The sink's answer has not been set to true yet, so this question counts as declined and the
    // old bytes must survive.
    ASSERT_EQ(harness.sink.asked.size(), 1);
    EXPECT_EQ(harness.sink.asked[0].text,
              QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(picture));
    EXPECT_EQ(harness.sink.asked[0].caption, QStringLiteral("Save Picture"));
    EXPECT_EQ(contentsOf(picture), "old");

    const QString link = folder.filePath(QStringLiteral("latest.png"));
    ASSERT_TRUE(QFile::link(picture, link));
    harness.pictureToSave = link;
    // Stays true for the rest of the test, so the last save would also go through if it asked;
    // only the count of questions shows that it did not.
    harness.sink.answer = true;
    harness.click("cmdSave");
    ASSERT_EQ(harness.sink.asked.size(), 2);
    // The text names both the link and its target, and the question itself is about the target.
    // Passing both paths to one arg() call fills them in together, so a "%2" inside a path is not
    // replaced in turn.
    EXPECT_EQ(
        harness.sink.asked[1].text,
        QStringLiteral("%1 is a link to %2, which already exists.\nDo you want to replace %2?")
            .arg(link, picture));
    // Read through the target's own path: a new picture of the right size shows that the link was
    // followed.
    EXPECT_EQ(QImage(picture).size(),
              soundingPictureSize(harness.child<SkewT>("SkewT")->size()) * 2);
    // Putting a finished file in the link's place would turn it into a plain file and leave the
    // target old.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(harness.sink.shown.isEmpty());

    harness.pictureToSave = folder.filePath(QStringLiteral("new.png"));
    harness.click("cmdSave");
    EXPECT_EQ(harness.sink.asked.size(), 2); // nothing in the way, nothing asked
    EXPECT_TRUE(QFile::exists(harness.pictureToSave));
}

// A save the system cuts short (a full disk, a file-size limit) says the system's reason and
// leaves no part of a picture behind.
TEST(SoundingWindow, ASaveCutShortSaysWhy) {
    // Makes the system cut the write short by lowering the process's own limit on file size. The
    // limit covers every file this process writes, so it is in force only around the one click.
    WindowHarness harness;
    harness.open("OUN_1999050400.html");
    QTemporaryDir folder;
    harness.pictureToSave = folder.filePath(QStringLiteral("oun.png"));
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    // Only the soft limit is lowered, to 4096 bytes. The hard limit stays as it was, because an
    // ordinary process that lowers it cannot raise it again.
    const rlimit small{4096, limit.rlim_max};
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with EFBIG instead, so it must be set before the limit is lowered.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    harness.click("cmdSave");
    // Undone in reverse order and before the checks, so that a failing check cannot leave the
    // limit in place for later tests.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldHandler);
    ASSERT_EQ(harness.sink.shown.size(), 1);
    // The reason is taken from strerror(), not spelled out, since its wording depends on the
    // system and its language.
    EXPECT_EQ(harness.sink.shown[0].text,
              QStringLiteral("The picture could not be saved in \"%1\": %2")
                  .arg(harness.pictureToSave, QString::fromLocal8Bit(std::strerror(EFBIG))));
    // Hidden files are listed too, so a temporary file with a leading dot would also be noticed.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// Without its SVG module the program still saves PNG pictures, and says why it makes no SVG.
TEST(SoundingWindow, SvgWithoutItsModule) {
    // The picture below is given the addresses of this sounding and its analysis, so both must
    // live until the last save is done.
    const Sounding sounding = readSoundingFile(fixture("OUN_1999050400.html")).value.value();
    const SoundingAnalysis analysis = analyseSounding(sounding);
    QTemporaryDir folder;
    const SoundingPicture picture{{&sounding, &analysis, QStringLiteral("OUN")},
                                  hodographContent(sounding, analyseSevere(sounding))};
    const QString svg = folder.filePath(QStringLiteral("oun.svg"));
    // The last argument says where to look for the module. The temporary folder has none, so the
    // SVG must fail with a message that names it.
    EXPECT_TRUE(saveSoundingPicture(svg, picture, {400, 500}, QPalette(), {folder.path()})
                    .problem.contains(QStringLiteral("nimbrel-svg")));
    EXPECT_FALSE(QFile::exists(svg));
    // The same folder without the module, but a PNG: an empty problem means that it was saved.
    EXPECT_EQ(saveSoundingPicture(folder.filePath(QStringLiteral("oun.png")), picture, {400, 500},
                                  QPalette(), {folder.path()})
                  .problem,
              QString());
}

// The keyboard reaches every control, and Escape closes the window.
TEST(SoundingWindow, KeyboardReachAndEscape) {
    WindowHarness harness;
    harness.open("OUN_1999050400.html");
    // Selects an index that can be sent, because Tab skips a disabled button and cmdSend would not
    // be reached.
    harness.clickRow(QStringLiteral("K index"));
    for (const char* name : {"cmdOpen", "cmdPaste", "cboParcel", "tblIndices", "SkewT", "Hodograph",
                             "cmdSend", "cmdSave", "cmdClose"})
        tabTo(harness.window->findChild<QWidget*>(QString::fromLatin1(name)));
    // A drawing has no text that a screen reader could read, so both diagrams must describe
    // themselves.
    EXPECT_FALSE(harness.child<SkewT>("SkewT")->accessibleDescription().isEmpty());
    EXPECT_TRUE(harness.child<Hodograph>("Hodograph")
                    ->accessibleDescription()
                    .startsWith(QStringLiteral("Winds from the ground")));
    // Sent to the control that has the focus, by now the Close button, so Escape must work from
    // inside the window and not only on the window itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(harness.window->isVisible());
}

// A screen reader names the split pane and each page of the tables.
TEST(SoundingWindow, TheSplitPaneAndTheTablesPagesAreNamed) {
    WindowHarness harness;
    // Looked up by type alone, so this takes the window's first splitter.
    const auto* splitter = harness.window->findChild<QSplitter*>();
    ASSERT_TRUE(splitter);
    EXPECT_EQ(splitter->accessibleName(), QStringLiteral("Tables and diagrams"));
    const auto* pages = harness.child<QTabWidget>("tabTables");
    ASSERT_EQ(pages->count(), 3);
    EXPECT_EQ(pages->accessibleName(), QStringLiteral("Tables"));
    // The name is asked of the page's own widget, as the text on its tab is a separate property.
    for (int page = 0; page < pages->count(); ++page)
        EXPECT_FALSE(pages->widget(page)->accessibleName().isEmpty()) << page;
}

// Ctrl+W closes the window too, and the Close button has its access key.
TEST(SoundingWindow, CtrlWAndTheCloseAccessKey) {
    WindowHarness harness;
    // mnemonic() reads the access key out of the button's text, where an ampersand marks the
    // letter, so a changed caption that loses it fails here.
    EXPECT_EQ(QKeySequence::mnemonic(harness.child<QPushButton>("cmdClose")->text()),
              QKeySequence(Qt::ALT | Qt::Key_C));
    // Sent to whichever control has the focus after opening, with no sounding loaded: closing must
    // not depend on either.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(harness.window->isVisible());
}

} // namespace
