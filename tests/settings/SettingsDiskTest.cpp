// SPDX-License-Identifier: MIT
// This program is linked with the store's calls of fsync and rename wrapped (ld --wrap): the
// wrappers below log each call and can make one kind fail, so that a test sees in which order a
// save reaches the disk and what a failed one leaves behind.
#include "QtPrinting.h"
#include "TemporaryConfigHome.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <gtest/gtest.h>

using namespace nimbrel::settings;

extern "C" int __real_fsync(int fd);
extern "C" int __real_rename(const char* from, const char* to);

namespace {

QStringList diskCalls; // "fsync PATH" and "rename FROM TO", in the order made
QString failingCall;   // "fsync" or "rename": such calls fail

// Logs the call; true when it is to fail, with errno set as a failing disk sets it.
bool loggedAndFailing(const QString& kind, const QString& arguments) {
    diskCalls << kind + ' ' + arguments;
    if (kind != failingCall)
        return false;
    errno = EIO;
    return true;
}

} // namespace

extern "C" int __wrap_fsync(int fd) {
    const QString path = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(fd));
    return loggedAndFailing("fsync", path) ? -1 : __real_fsync(fd);
}

extern "C" int __wrap_rename(const char* from, const char* to) {
    const QString arguments = QFile::decodeName(from) + ' ' + QFile::decodeName(to);
    return loggedAndFailing("rename", arguments) ? -1 : __real_rename(from, to);
}

namespace {

class SettingsDiskTest : public ::testing::Test {
protected:
    void TearDown() override {
        failingCall.clear();
        diskCalls.clear();
    }

    static QByteArray contentsOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }
    static void writeFile(const QString& path, const QByteArray& contents) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    static QStringList folderEntries(const QString& path) {
        return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                    QDir::NoDotAndDotDot);
    }

    TemporaryConfigHome config;
};

} // namespace

// Renamed before it is on the disk, the new file could be found empty after a power cut, and the
// old one gone. The rename itself is on the disk once the folder is.
TEST_F(SettingsDiskTest, TheNewFileIsOnTheDiskBeforeItTakesTheOldOnesPlace) {
    const QString file = config.settingsFile();
    SettingsStore store;
    for (const char* text : {"1", "0"}) { // the first save makes the file, the second replaces it
        diskCalls.clear();
        writeOption(store, "alwaysutc", text);
        ASSERT_EQ(contentsOf(file), QByteArray("[Options]\nalwaysutc=") + text + "\n");
        const auto rename =
            std::find_if(diskCalls.cbegin(), diskCalls.cend(), [&](const QString& call) {
                return call.startsWith("rename ") && call.endsWith(' ' + file);
            });
        ASSERT_NE(rename, diskCalls.cend()) << diskCalls.join(", ").toStdString();
        const QString temporary = rename->section(' ', 1, 1);
        EXPECT_EQ(QFileInfo(temporary).absolutePath(), config.settingsFolder());
        EXPECT_TRUE(std::find(diskCalls.cbegin(), rename, "fsync " + temporary) != rename)
            << diskCalls.join(", ").toStdString();
        EXPECT_TRUE(std::find(rename, diskCalls.cend(), "fsync " + config.settingsFolder()) !=
                    diskCalls.cend())
            << diskCalls.join(", ").toStdString();
    }
}

TEST_F(SettingsDiskTest, AFailedSaveLeavesOnlyTheFileAsItWas) {
    for (const char* failing : {"fsync", "rename"}) {
        for (const QByteArray& before :
             {QByteArray("(none)"), QByteArray("[Options]\nalwaysutc=1\n")}) {
            TemporaryConfigHome home;
            QDir().mkpath(home.settingsFolder());
            if (before != "(none)")
                writeFile(home.settingsFile(), before);
            failingCall = failing;
            SettingsStore store;
            writeOption(store, "alwaysutc", "0");
            failingCall.clear();
            const std::string label = failing + (' ' + before.toStdString());
            EXPECT_EQ(contentsOf(home.settingsFile()), before) << label;
            EXPECT_EQ(folderEntries(home.settingsFolder()),
                      before == "(none)" ? QStringList() : QStringList("Nimbrel.ini"))
                << label;
            EXPECT_EQ(readOption(store, "alwaysutc", "none"), before == "(none)" ? "none" : "1")
                << label;
        }
    }
}
