// SPDX-License-Identifier: MIT
#include "platform/SettingsStore.h"
#include "QtPrinting.h"
#include "TemporaryConfigHome.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace nimbrel;

namespace {

// Each read and write makes a SettingsStore for that one call, so a value that comes back has
// outlived the object that wrote it.
class SettingsStoreTest : public ::testing::Test {
protected:
    QString read(const QString& key, const QString& defaultValue = {}) const {
        return SettingsStore().read("Nimbrel", "Options", key, defaultValue);
    }
    void write(const QString& key, const QString& text) {
        SettingsStore().write("Nimbrel", "Options", key, text);
    }
    // Makes the folder first, because QFile creates a missing file but not the folders above it. A
    // failed assertion leaves only this helper; the test that called it runs on, marked as failed.
    void handWrite(const QByteArray& contents) {
        QDir().mkpath(config.settingsFolder());
        QFile file(config.settingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    // A file that is missing or cannot be opened gives empty bytes, the same as an empty file.
    QByteArray fileContents() const {
        QFile file(config.settingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TemporaryConfigHome config;
};

} // namespace

TEST_F(SettingsStoreTest, TextsComeBackExactlyAsWrittenInALaterStore) {
    // Texts that a settings format could take for something else: truth values, numbers, nothing
    // at all, outer blanks, backslashes and commas, the notation QSettings uses for byte arrays,
    // and INI punctuation.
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
        // The default differs from every text in the list, so the empty text that was written
        // cannot be mistaken for a missing key.
        EXPECT_EQ(read("wincalcloc", "default"), text);
    }
    EXPECT_TRUE(QFile::exists(config.settingsFile()));
}

TEST_F(SettingsStoreTest, MissingKeyGivesTheDefaultWithoutCreatingIt) {
    EXPECT_EQ(read("alwaysutc", "0"), "0");
    EXPECT_EQ(read("nimbreltop"), "");
    // Another key is written so that there is a file to look into; with none, fileContents() would
    // be empty and the last check would pass whatever read() had done.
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
    // The section is spelled "options" while read() asks for "Options", so the case of the group
    // must not matter either.
    handWrite("[options]\nALWAYSUTC=1\nStartMinimized=True\n");
    EXPECT_EQ(read("alwaysutc", "0"), "1");
    EXPECT_EQ(read("startminimized"), "True");
    write("startminimized", "False");
    EXPECT_EQ(read("STARTMINIMIZED"), "False");
    EXPECT_EQ(read("AlwaysUTC"), "1");
}

TEST_F(SettingsStoreTest, ADamagedFileReadsAsDefaultsAndTakesNewValues) {
    static const char damaged[] = "\xff\xfe\x00\x01[[[Opt\nnimbreltop\n=\x80\x81\n";
    // The bytes contain a zero, so the length is given: without it QByteArray would stop there.
    // The minus one drops the zero that ends the literal.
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
    // Nothing reports the loss to the caller; it shows only in the default that comes back below.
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
