// SPDX-License-Identifier: MIT
// The Analyse Sounding window, driven by clicks and keys as a user drives it.
#include "QtPrinting.h"
#include "RecordingSink.h"
#include "TabFocus.h"

#include "sounding/SoundingReader.h"
#include "soundingwindow/PictureExport.h"
#include "soundingwindow/SkewT.h"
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

QString fixture(const char* name) {
    return QStringLiteral(SOUNDING_DATA_DIR "/") + QString::fromLatin1(name);
}

// A window whose file dialogs answer with the names the test sets, and whose SVG module is the
// one just built.
struct WindowHarness {
    RecordingSink sink;
    QString fileToOpen;
    QString pictureToSave;
    QPointer<SoundingWindow> window =
        new SoundingWindow(sink, QIcon(),
                           {[this](QWidget*) { return fileToOpen; },
                            [this](QWidget*) { return pictureToSave; },
                            {QStringLiteral(NIMBREL_SVG_MODULE_FOLDER)}});

    WindowHarness() {
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    }
    ~WindowHarness() { delete window; }

    template <typename T> T* child(const char* name) const {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    void click(const char* button) const {
        QPushButton* pushed = child<QPushButton>(button);
        QTest::mouseClick(pushed, Qt::LeftButton, {}, pushed->rect().center());
    }
    void open(const char* name) {
        fileToOpen = fixture(name);
        click("cmdOpen");
    }
    QTableWidget* table() const { return child<QTableWidget>("tblIndices"); }
    int rowNamed(const QString& name) const {
        for (int row = 0; row < table()->rowCount(); ++row)
            if (table()->item(row, 0)->text() == name)
                return row;
        ADD_FAILURE() << name.toStdString();
        return 0;
    }
    QString cellOf(const QString& name, int column) const {
        return table()->item(rowNamed(name), column)->text();
    }
    void clickRow(const QString& name) const {
        QTableWidget* indices = table();
        const QRect cell = indices->visualItemRect(indices->item(rowNamed(name), 0));
        QTest::mouseClick(indices->viewport(), Qt::LeftButton, {}, cell.center());
    }
};

TEST(SoundingWindow, OpensAFileAndListsItsIndices) {
    WindowHarness harness;
    EXPECT_EQ(QApplication::focusWidget(), harness.child<QPushButton>("cmdOpen"));
    EXPECT_FALSE(harness.child<QPushButton>("cmdSave")->isEnabled());
    harness.open("OUN_1999050400.html");
    EXPECT_EQ(harness.child<QLabel>("lblSource")->text(),
              QStringLiteral("OUN, 1999-05-04 00:00 UTC: 32 levels"));
    EXPECT_EQ(harness.cellOf(QStringLiteral("Lifted index"), 1), QStringLiteral("-8.04"));
    EXPECT_EQ(harness.cellOf(QStringLiteral("Lifted index"), 2), QStringLiteral("°C"));
    EXPECT_EQ(harness.cellOf(QStringLiteral("Lifted index"), 3), QStringLiteral("Very Unstable"));
    EXPECT_EQ(harness.cellOf(QStringLiteral("CAPE"), 3), QStringLiteral("Moderately Unstable"));
    EXPECT_EQ(harness.cellOf(QStringLiteral("Showalter index"), 3), QString());
    EXPECT_EQ(harness.cellOf(QStringLiteral("Equilibrium level"), 1), QStringLiteral("none"));
    EXPECT_EQ(harness.cellOf(QStringLiteral("Equilibrium level"), 2), QString());
    EXPECT_TRUE(harness.child<QLabel>("lblNotes")->text().contains(QStringLiteral("top of")));
    EXPECT_TRUE(harness.child<QPushButton>("cmdSave")->isEnabled());
    EXPECT_TRUE(harness.sink.shown.isEmpty());
}

// What is no sounding is refused with a message over the window, and the sounding shown stays.
TEST(SoundingWindow, PastesFromTheClipboard) {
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
    const QString mixedCape = harness.cellOf(QStringLiteral("CAPE"), 1);
    QComboBox* parcel = harness.child<QComboBox>("cboParcel");
    QTest::keyClick(harness.window, Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), parcel);
    QTest::keyClick(parcel, Qt::Key_Down);
    EXPECT_EQ(parcel->currentIndex(), 1);
    EXPECT_NE(harness.cellOf(QStringLiteral("CAPE"), 1), mixedCape);
    EXPECT_EQ(harness.cellOf(QStringLiteral("Lifted index"), 1), QStringLiteral("-8.04"));
}

// Only the five indices the Severe page names can be sent, and only with a value.
TEST(SoundingWindow, SendsAnIndexOfTheSeverePage) {
    WindowHarness harness;
    QSignalSpy sent(harness.window, &SoundingWindow::sendToSevere);
    QPushButton* send = harness.child<QPushButton>("cmdSend");
    harness.open("OUN_2018122212.html");
    harness.clickRow(QStringLiteral("Showalter index"));
    EXPECT_FALSE(send->isEnabled());
    harness.clickRow(QStringLiteral("SWEAT index"));
    EXPECT_TRUE(send->isEnabled());
    QTest::keyClick(harness.table(), Qt::Key_Down); // CAPE
    // A button's access key presses it as a click does, after the button has shown itself down.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&sent] { return !sent.isEmpty(); }, 5000));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0][0].value<SevereIndex>(), SevereIndex::Cape);
    EXPECT_EQ(sent[0][1].toDouble(), 0.0);
}

TEST(SoundingWindow, SavesThePictureAsPngAndSvg) {
    WindowHarness harness;
    harness.open("OUN_1999050400.html");
    QTemporaryDir folder;
    harness.pictureToSave = folder.filePath(QStringLiteral("oun.png"));
    harness.click("cmdSave");
    const QImage png(harness.pictureToSave);
    EXPECT_EQ(png.size(), harness.child<SkewT>("SkewT")->size() * 2);
    harness.pictureToSave = folder.filePath(QStringLiteral("oun.svg"));
    harness.click("cmdSave");
    QFile svg(harness.pictureToSave);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray drawing = svg.readAll();
    EXPECT_TRUE(drawing.contains("<svg"));
    EXPECT_TRUE(drawing.contains("OUN, 1999-05-04 00:00 UTC"));
    harness.pictureToSave = folder.filePath(QStringLiteral("no/such/folder/oun.png"));
    harness.click("cmdSave");
    ASSERT_EQ(harness.sink.shown.size(), 1);
    EXPECT_TRUE(harness.sink.shown[0].text.contains(QStringLiteral("could not be saved")));
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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
    writeFile(picture, "old");
    harness.pictureToSave = picture;
    harness.click("cmdSave");
    ASSERT_EQ(harness.sink.asked.size(), 1);
    EXPECT_EQ(harness.sink.asked[0].text,
              QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(picture));
    EXPECT_EQ(harness.sink.asked[0].caption, QStringLiteral("Save Picture"));
    EXPECT_EQ(contentsOf(picture), "old");

    const QString link = folder.filePath(QStringLiteral("latest.png"));
    ASSERT_TRUE(QFile::link(picture, link));
    harness.pictureToSave = link;
    harness.sink.answer = true;
    harness.click("cmdSave");
    ASSERT_EQ(harness.sink.asked.size(), 2);
    EXPECT_EQ(
        harness.sink.asked[1].text,
        QStringLiteral("%1 is a link to %2, which already exists.\nDo you want to replace %2?")
            .arg(link, picture));
    EXPECT_EQ(QImage(picture).size(), harness.child<SkewT>("SkewT")->size() * 2);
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
    WindowHarness harness;
    harness.open("OUN_1999050400.html");
    QTemporaryDir folder;
    harness.pictureToSave = folder.filePath(QStringLiteral("oun.png"));
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit small{4096, limit.rlim_max};
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    harness.click("cmdSave");
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldHandler);
    ASSERT_EQ(harness.sink.shown.size(), 1);
    EXPECT_EQ(harness.sink.shown[0].text,
              QStringLiteral("The picture could not be saved in \"%1\": %2")
                  .arg(harness.pictureToSave, QString::fromLocal8Bit(std::strerror(EFBIG))));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// Without its SVG module the program still saves PNG pictures, and says why it makes no SVG.
TEST(SoundingWindow, SvgWithoutItsModule) {
    const Sounding sounding = readSoundingFile(fixture("OUN_1999050400.html")).value.value();
    const SoundingAnalysis analysis = analyseSounding(sounding);
    QTemporaryDir folder;
    const SkewTContent content{&sounding, &analysis, QStringLiteral("OUN")};
    const QString svg = folder.filePath(QStringLiteral("oun.svg"));
    EXPECT_TRUE(saveSkewTPicture(svg, content, {400, 500}, QPalette(), {folder.path()})
                    .problem.contains(QStringLiteral("nimbrel-svg")));
    EXPECT_FALSE(QFile::exists(svg));
    EXPECT_EQ(saveSkewTPicture(folder.filePath(QStringLiteral("oun.png")), content, {400, 500},
                               QPalette(), {folder.path()})
                  .problem,
              QString());
}

// The keyboard reaches every control, and Escape closes the window.
TEST(SoundingWindow, KeyboardReachAndEscape) {
    WindowHarness harness;
    harness.open("OUN_1999050400.html");
    harness.clickRow(QStringLiteral("K index"));
    for (const char* name :
         {"cmdOpen", "cmdPaste", "cboParcel", "tblIndices", "cmdSend", "cmdSave", "cmdClose"})
        tabTo(harness.window->findChild<QWidget*>(QString::fromLatin1(name)));
    EXPECT_FALSE(harness.child<SkewT>("SkewT")->accessibleDescription().isEmpty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(harness.window->isVisible());
}

// Ctrl+W closes the window too, and the Close button has its access key.
TEST(SoundingWindow, CtrlWAndTheCloseAccessKey) {
    WindowHarness harness;
    EXPECT_EQ(QKeySequence::mnemonic(harness.child<QPushButton>("cmdClose")->text()),
              QKeySequence(Qt::ALT | Qt::Key_C));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(harness.window->isVisible());
}

} // namespace
