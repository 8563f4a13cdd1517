// SPDX-License-Identifier: MIT
#include "settings/SettingsStore.h"
#include "QtPrinting.h"
#include "TemporaryConfigHome.h"
#include "settings/SettingsFile.h"
#include "settings/WindowPreferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <functional>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace nimbrel::settings;

namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    QString read(const QString& key, const QString& defaultValue = {}) const {
        return SettingsStore().read("Nimbrel", "Options", key, defaultValue);
    }
    void write(const QString& key, const QString& text) {
        SettingsStore().write("Nimbrel", "Options", key, text);
    }
    void handWrite(const QByteArray& contents) { writeFile(config.settingsFile(), contents); }
    static void writeFile(const QString& path, const QByteArray& contents) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    QByteArray fileContents() const { return contentsOf(config.settingsFile()); }
    static QByteArray contentsOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TemporaryConfigHome config;
};

} // namespace

TEST_F(SettingsStoreTest, TextsComeBackExactlyAsWrittenInALaterStore) {
    const QString texts[] = {"True",
                             "False",
                             "1",
                             "0",
                             "4245",
                             "-300",
                             "",
                             " padded ",
                             "C:\\Program Files\\calc.exe /x, y",
                             "@ByteArray(x)",
                             "a=b; [c]",
                             "Zürich"};
    for (const QString& text : texts) {
        write("wincalcloc", text);
        EXPECT_EQ(read("wincalcloc", "default"), text);
    }
    EXPECT_TRUE(QFile::exists(config.settingsFile()));
}

TEST_F(SettingsStoreTest, MissingKeyGivesTheDefaultWithoutCreatingIt) {
    EXPECT_EQ(read("alwaysutc", "0"), "0");
    EXPECT_EQ(read("nimbreltop"), "");
    write("nimbrelleft", "3945");
    EXPECT_EQ(read("alwaysutc", "0"), "0");
    EXPECT_FALSE(fileContents().contains("alwaysutc"));
}

TEST_F(SettingsStoreTest, KeysMatchWhateverTheirLetterCase) {
    write("AlwaysUTC", "1");
    EXPECT_EQ(read("alwaysutc", "0"), "1");
    write("ALWAYSUTC", "0");
    EXPECT_EQ(read("AlwaysUTC"), "0");
    // One entry, still spelled as first written.
    EXPECT_EQ(fileContents().count("=0"), 1);
    EXPECT_TRUE(fileContents().contains("AlwaysUTC=0"));
}

TEST_F(SettingsStoreTest, AFileEditedByHandIsReadWithoutRegardToCase) {
    handWrite("[options]\nALWAYSUTC=1\nStartMinimized=True\n");
    EXPECT_EQ(read("alwaysutc", "0"), "1");
    EXPECT_EQ(read("startminimized"), "True");
    write("startminimized", "False");
    EXPECT_EQ(read("STARTMINIMIZED"), "False");
    EXPECT_EQ(read("AlwaysUTC"), "1");
}

TEST_F(SettingsStoreTest, ADamagedFileReadsAsDefaultsAndTakesNewValues) {
    static const char damaged[] = "\xff\xfe\x00\x01[[[Opt\nnimbreltop\n=\x80\x81\n";
    handWrite(QByteArray(damaged, sizeof damaged - 1));
    EXPECT_EQ(read("nimbreltop", "none"), "none");
    EXPECT_EQ(read("alwaysutc", "0"), "0");
    write("nimbreltop", "1500");
    EXPECT_EQ(read("nimbreltop"), "1500");
}

TEST_F(SettingsStoreTest, AFolderThatCannotBeMadeLosesWritesSilently) {
    // A plain file where the settings folder belongs: even root cannot write below it.
    QFile blocker(config.settingsFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    write("alwaysontop", "True");
    EXPECT_EQ(read("alwaysontop", "none"), "none");
}

TEST_F(SettingsStoreTest, AnUnreadableFileReadsAsDefaults) {
    // A folder where the settings file belongs cannot be read as one.
    QDir().mkpath(config.settingsFile());
    EXPECT_EQ(read("utctop", "none"), "none");
    write("utctop", "2580");
    EXPECT_EQ(read("utctop", "none"), "none");
}

namespace {

// What a path is, told without opening it.
QString described(const QString& path) {
    const QFileInfo info(path);
    QStringList traits;
    if (info.isSymLink())
        traits << "link to " + info.symLinkTarget();
    traits << (!info.exists()  ? "nothing"
               : info.isDir()  ? "folder"
               : info.isFile() ? "file"
                               : "special");
    return traits.join(", ");
}

QStringList folderEntries(const QString& path) {
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                QDir::NoDotAndDotDot);
}

bool makePipe(const QString& path) {
    return QProcess::execute("mkfifo", {path}) == 0;
}

} // namespace

// Whatever stands at the settings file's place, the store never blocks on it, never writes over
// it, and reads it as no file.
TEST_F(SettingsStoreTest, ThingsThatAreNotOrdinaryFilesReadAsDefaultsAndAreNeverWritten) {
    const struct {
        const char* name;
        std::function<bool(const QString& file, const QString& elsewhere)> make;
    } cases[] = {
        {"pipe", [](const QString& file, const QString&) { return makePipe(file); }},
        {"link to a pipe",
         [](const QString& file, const QString& elsewhere) {
             return makePipe(elsewhere + "/pipe") && QFile::link(elsewhere + "/pipe", file);
         }},
        {"dangling link",
         [](const QString& file, const QString& elsewhere) {
             return QFile::link(elsewhere + "/missing.ini", file);
         }},
        {"folder", [](const QString& file, const QString&) { return QDir().mkpath(file); }},
        {"link to a folder", [](const QString& file,
                                const QString& elsewhere) { return QFile::link(elsewhere, file); }},
    };
    for (const auto& c : cases) {
        TemporaryConfigHome home;
        const QString elsewhere = home.path() + "/elsewhere";
        QDir().mkpath(elsewhere);
        QDir().mkpath(home.settingsFolder());
        if (!c.make(home.settingsFile(), elsewhere))
            GTEST_SKIP() << "cannot make a " << c.name << " here";
        const QString before = described(home.settingsFile());
        const QStringList elsewhereBefore = folderEntries(elsewhere);

        SettingsStore store;
        EXPECT_EQ(store.read("Nimbrel", "Options", "alwaysutc", "0"), "0") << c.name;
        store.write("Nimbrel", "Options", "alwaysutc", "1");
        EXPECT_EQ(store.read("Nimbrel", "Options", "alwaysutc", "0"), "0") << c.name;
        EXPECT_EQ(SettingsStore().read("Nimbrel", "Options", "alwaysutc", "0"), "0") << c.name;

        EXPECT_EQ(described(home.settingsFile()), before) << c.name;
        EXPECT_EQ(folderEntries(home.settingsFolder()), QStringList("Nimbrel.ini")) << c.name;
        EXPECT_EQ(folderEntries(elsewhere), elsewhereBefore) << c.name;
    }
}

TEST_F(SettingsStoreTest, ALinkToAnOrdinaryFileIsFollowedAndTheFileReplacedInItsFolder) {
    const QString elsewhere = config.path() + "/elsewhere";
    const QString real = elsewhere + "/real.ini";
    writeFile(real, "; mine\n[Options]\nalwaysutc=1\n");
    QDir().mkpath(config.settingsFolder());
    ASSERT_TRUE(QFile::link(real, config.settingsFile()));

    EXPECT_EQ(read("alwaysutc", "0"), "1");
    write("nimbreltop", "1500");
    EXPECT_EQ(read("nimbreltop"), "1500");
    EXPECT_EQ(contentsOf(real), "; mine\n[Options]\nalwaysutc=1\nnimbreltop=1500\n");
    EXPECT_EQ(described(config.settingsFile()), "link to " + real + ", file");
    EXPECT_EQ(folderEntries(config.settingsFolder()), QStringList("Nimbrel.ini"));
    EXPECT_EQ(folderEntries(elsewhere), QStringList("real.ini"));
}

TEST_F(SettingsStoreTest, AHandEditedFileKeepsEverythingButTheValueWritten) {
    const QByteArray edited = "; my settings\n"
                              "[Options]\n"
                              "WinCalcLoc=/opt/calc,v2/calc --precision=10\n"
                              "utcTop = 2580\n"
                              "unknownkey=kept\n"
                              "[Later]\n"
                              "x=\"/opt/my calc\" one \"two three\"\n";
    handWrite(edited);
    EXPECT_EQ(read("wincalcloc"), "/opt/calc,v2/calc --precision=10");
    write("UTCTOP", "300");
    write("wincalcloc", "/opt/calc,v2/calc --precision=10");
    QByteArray expected = edited;
    expected.replace("utcTop = 2580", "utcTop = 300");
    EXPECT_EQ(fileContents(), expected);
}

TEST_F(SettingsStoreTest, AFileOfTheEarlierVersionReadsTheSame) {
    handWrite("[Options]\n"
              "AlwaysUTC=1\n"
              "nimbreltop=4245\n"
              "wincalcloc=\"/opt/calc,v2/calc --precision=10\"\n");
    EXPECT_EQ(read("alwaysutc"), "1");
    EXPECT_EQ(read("nimbreltop"), "4245");
    EXPECT_EQ(read("wincalcloc"), "/opt/calc,v2/calc --precision=10");
}

// A value written elsewhere meanwhile (by hand, or by another store) is seen, and kept.
TEST_F(SettingsStoreTest, ChangesOnDiskAreSeenAndNotOverwritten) {
    SettingsStore kept;
    EXPECT_EQ(kept.read("Nimbrel", "Options", "alwaysutc", "0"), "0");
    write("alwaysutc", "1");
    EXPECT_EQ(kept.read("Nimbrel", "Options", "alwaysutc", "0"), "1");
    kept.write("Nimbrel", "Options", "nimbreltop", "1500");
    EXPECT_EQ(read("alwaysutc"), "1");
    EXPECT_EQ(read("nimbreltop"), "1500");

    handWrite("[Options]\nalwaysutc=0\n");
    EXPECT_EQ(kept.read("Nimbrel", "Options", "alwaysutc", "none"), "0");
    EXPECT_EQ(kept.read("Nimbrel", "Options", "nimbreltop", "none"), "none");
}

// No write makes a file bigger than the store reads, and none replaces one it did not read.
TEST_F(SettingsStoreTest, AnOversizedFileReadsAsDefaultsAndIsKept) {
    const QByteArray start = "[Options]\nalwaysutc=1\n;";
    const struct {
        qint64 size;
        bool readable, written;
    } cases[] = {
        {SettingsFile::maxBytes - 100, true, true},
        {SettingsFile::maxBytes, true, false},
        {SettingsFile::maxBytes + 1, false, false},
    };
    for (const auto& c : cases) {
        const QByteArray file = start + QByteArray(c.size - start.size(), 'x');
        handWrite(file);
        EXPECT_EQ(read("alwaysutc", "0"), QString(c.readable ? "1" : "0")) << c.size;
        write("nimbreltop", "1500");
        EXPECT_EQ(read("nimbreltop", "none"), QString(c.written ? "1500" : "none")) << c.size;
        if (!c.written) {
            EXPECT_EQ(fileContents(), file) << c.size;
        }
    }
}

TEST_F(SettingsStoreTest, AWriteKeepsTheFilesPermissions) {
    handWrite("[Options]\n");
    const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    ASSERT_TRUE(QFile::setPermissions(config.settingsFile(), ownerOnly));
    write("alwaysutc", "1");
    EXPECT_EQ(read("alwaysutc"), "1");
    const auto everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                          QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFile::permissions(config.settingsFile()) & everyone, ownerOnly);
}

namespace {

// Runs the writer program (another copy of the store, in a process of its own) to its end.
QProcess* startWriter(QObject* owner, const QStringList& arguments) {
    auto* writer = new QProcess(owner);
    writer->start(QStringLiteral(SETTINGS_WRITER), arguments);
    return writer;
}

int finished(QProcess* writer) {
    return writer->waitForFinished(120000) && writer->exitStatus() == QProcess::NormalExit
               ? writer->exitCode()
               : -1;
}

} // namespace

// Each save reads the file afresh under a lock that every save takes, so that none undoes
// another: every key of two processes saving at full speed at once is kept.
TEST_F(SettingsStoreTest, SavesOfTwoProcessesAtOnceAreAllKept) {
    constexpr int keys = 60;
    QObject owner;
    QProcess* first = startWriter(&owner, {"a", QString::number(keys)});
    QProcess* second = startWriter(&owner, {"b", QString::number(keys)});
    ASSERT_EQ(finished(first), 0);
    ASSERT_EQ(finished(second), 0);
    SettingsStore store;
    int lost = 0;
    for (int i = 0; i < keys; ++i)
        for (const char* prefix : {"a", "b"})
            lost +=
                store.read("Nimbrel", "Options", prefix + QString::number(i)) != QString::number(i);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(folderEntries(config.settingsFolder()), QStringList("Nimbrel.ini"));
}

// A save killed between making its temporary and the rename leaves the temporary behind; a later
// save removes such files, of its own name pattern and its own user, and nothing else.
TEST_F(SettingsStoreTest, ALaterSaveRemovesTheTemporariesOfKilledSavesAndNothingElse) {
    handWrite("[Options]\n");
    const QString folder = config.settingsFolder() + "/";
    const QString elsewhere = config.path() + "/elsewhere.ini";
    writeFile(elsewhere, "kept");
    for (const char* stale : {".Nimbrel.ini.saving-0123abcd", ".Nimbrel.ini.saving-ffffffff"})
        writeFile(folder + stale, "[Options]\nalwaysutc=1\n");
    const QStringList kept = {".Nimbrel.ini.swp",
                              ".Nimbrel.ini.saving-0123abc",
                              ".Nimbrel.ini.saving-0123abcde",
                              ".Nimbrel.ini.saving-0123ABCD",
                              ".Nimbrel.ini.saving-0123abcg",
                              ".Other.ini.saving-0123abcd",
                              "Nimbrel.ini.saving-0123abcd",
                              "Nimbrel.ini.bak"};
    for (const QString& name : kept)
        writeFile(folder + name, "mine");
    const QStringList keptOthers = {".Nimbrel.ini.saving-00000001", ".Nimbrel.ini.saving-00000002"};
    ASSERT_TRUE(QDir().mkpath(folder + keptOthers[0]));
    ASSERT_TRUE(QFile::link(elsewhere, folder + keptOthers[1]));
    QStringList expected = kept + keptOthers + QStringList("Nimbrel.ini");
    // Root may meet a file of another user there; it is not root's to remove.
    if (const passwd* nobody = ::getpwnam("nobody"); ::geteuid() == 0 && nobody) {
        const QString othersFile = folder + ".Nimbrel.ini.saving-00000003";
        writeFile(othersFile, "");
        ASSERT_EQ(
            ::chown(QFile::encodeName(othersFile).constData(), nobody->pw_uid, nobody->pw_gid), 0);
        expected << QFileInfo(othersFile).fileName();
    }

    write("alwaysutc", "1");
    QStringList entries = folderEntries(folder);
    entries.sort();
    expected.sort();
    EXPECT_EQ(entries, expected);
    EXPECT_EQ(contentsOf(elsewhere), "kept");
    EXPECT_EQ(fileContents(), "[Options]\nalwaysutc=1\n");
}

// What a user saves at once (the Options dialog's preferences, a window's top and left) reaches
// the file whole, or not at all when the file would grow past what is read back.
TEST_F(SettingsStoreTest, ASaveThatWouldOutgrowTheFileChangesNothing) {
    const QByteArray start = "[Options]\n;";
    const QByteArray file =
        start + QByteArray(SettingsFile::maxBytes - 20 - start.size(), 'x') + "\n";
    const struct {
        const char* name;
        std::function<void(SettingsStore&)> save;
    } saves[] = {
        {"two keys",
         [](SettingsStore& store) {
             writeOptions(store, {{"utctop", "1"}, {"wincalcloc", "/usr/bin/xcalc"}});
         }},
        {"window position",
         [](SettingsStore& store) { storeWindowPosition(store, mainWindowKeys, 4245, 3945); }},
    };
    for (const auto& c : saves) {
        handWrite(file);
        SettingsStore store;
        c.save(store);
        EXPECT_EQ(fileContents(), file) << c.name;
        EXPECT_EQ(store.read("Nimbrel", "Options", "utctop", "none"), "none") << c.name;
        EXPECT_EQ(store.read("Nimbrel", "Options", "nimbreltop", "none"), "none") << c.name;
    }
}

TEST_F(SettingsStoreTest, ThroughALinkAnEditInPlaceOfTheFileIsSeen) {
    const QString real = config.path() + "/elsewhere/real.ini";
    writeFile(real, "[Options]\nalwaysutc=1\n");
    QDir().mkpath(config.settingsFolder());
    ASSERT_TRUE(QFile::link(real, config.settingsFile()));
    SettingsStore store;
    EXPECT_EQ(store.read("Nimbrel", "Options", "alwaysutc"), "1");

    QFile edited(real);
    ASSERT_TRUE(edited.open(QIODevice::ReadWrite | QIODevice::Truncate));
    edited.write("[Options]\nalwaysutc=0\nutctop=2580\n");
    edited.close();
    EXPECT_EQ(store.read("Nimbrel", "Options", "alwaysutc"), "0");
    EXPECT_EQ(store.read("Nimbrel", "Options", "utctop"), "2580");
}

// A file its user may not read could hold anything: it is neither read nor replaced. Root reads
// every file, so as root the save is made by a process that has become an ordinary user.
TEST_F(SettingsStoreTest, AFileTheUserMayNotReadIsNeverWrittenOver) {
    const QByteArray contents = "[Options]\nalwaysutc=1\n";
    handWrite(contents);
    const QByteArray file = QFile::encodeName(config.settingsFile());
    ASSERT_EQ(::chmod(file.constData(), 0), 0);
    QStringList arguments{"alwaysutc", "1"};
    if (::geteuid() == 0) {
        const passwd* nobody = ::getpwnam("nobody");
        if (!nobody)
            GTEST_SKIP() << "no unprivileged user to save as";
        for (const QString& path : {config.path(), config.settingsFolder(), config.settingsFile()})
            ASSERT_EQ(::chown(QFile::encodeName(path).constData(), nobody->pw_uid, nobody->pw_gid),
                      0);
        arguments = QStringList{"--as", "nobody"} + arguments;
    }
    QObject owner;
    ASSERT_EQ(finished(startWriter(&owner, arguments)), 0);
    struct stat status;
    ASSERT_EQ(::stat(file.constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0u);
    EXPECT_EQ(folderEntries(config.settingsFolder()), QStringList("Nimbrel.ini"));
    // Only root reads a file of mode 000: the test, run by anyone, reads it once it may.
    ASSERT_EQ(::chmod(file.constData(), 0600), 0);
    EXPECT_EQ(fileContents(), contents);
}
