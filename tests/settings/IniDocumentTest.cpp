// SPDX-License-Identifier: MIT
#include "settings/IniDocument.h"

#include "QtPrinting.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace nimbrel::settings;

using nimbrel::settings::IniDocument;

namespace {

std::optional<QString> valueIn(const QByteArray& file, const char* key) {
    return IniDocument(file).value("Options", key);
}

QByteArray afterWriting(const QByteArray& file, const char* key, const QString& text) {
    IniDocument document(file);
    document.setValue("Options", key, text);
    return document.bytes();
}

} // namespace

TEST(IniDocument, FindsKeysInTheirSectionWhateverTheLetterCase) {
    const QByteArray file = "; Nimbrel\n"
                            "[General]\n"
                            "alwaysutc=9\n"
                            "[ options ]\n"
                            "  AlwaysUTC = 1 \n"
                            "WinCalcLoc=/opt/calc,v2/calc --precision=10\n"
                            "[Other]\n"
                            "startminimized=True\n"
                            "[OPTIONS]\n"
                            "nimbreltop=100\n"
                            "nimbreltop=200\n"
                            "[]\n"
                            "utctop=300\n";
    EXPECT_EQ(valueIn(file, "alwaysutc"), "1");
    EXPECT_EQ(valueIn(file, "wincalcloc"), "/opt/calc,v2/calc --precision=10");
    EXPECT_EQ(valueIn(file, "startminimized"), std::nullopt);
    EXPECT_EQ(valueIn(file, "NIMBRELTOP"), "200");
    EXPECT_EQ(valueIn(file, "utctop"), std::nullopt);
}

// Whatever the bytes, reading takes what parses and a write keeps the rest.
TEST(IniDocument, DamagedFilesReadAsMuchAsParses) {
    const struct {
        QByteArray file;
        std::optional<QString> alwaysUtc;
    } cases[] = {
        {QByteArray("\x00\xff\xfe\x01[[[Opt\nnimbreltop\n=\x80\x81\n", 22), std::nullopt},
        {"alwaysutc=1\nstartminimized=True\n", std::nullopt},
        {QByteArray("[Options]\nalwaysutc=1\x00\x00\nstartminimized=True\n", 43),
         QString::fromUtf8("1\0\0", 3)},
        {"[Options]\nwincalcloc=Z\xfcrich\n\xc3\x28=x\nalwaysutc=1\n", "1"},
        {"\xef\xbb\xbf[Options]\r\nalwaysutc=1\r\n", "1"},
        {"[Options]\rAlwaysUTC=1\r", "1"},
        {"[Options]\r\rAlwaysUTC=1", "1"},
        {"[Options]\nalwaysutc=1", "1"},
        {"[Options\nalwaysutc=1\n", std::nullopt},
        {"=1\nalwaysutc\n[Options]\n", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::string label = c.file.toPercentEncoding().toStdString();
        EXPECT_EQ(valueIn(c.file, "alwaysutc"), c.alwaysUtc) << label;
        const QByteArray written = afterWriting(c.file, "nimbreltop", "1500");
        EXPECT_EQ(valueIn(written, "nimbreltop"), "1500") << label;
        EXPECT_EQ(valueIn(written, "alwaysutc"), c.alwaysUtc) << label;
        EXPECT_TRUE(written.startsWith(c.file)) << label;
    }
    EXPECT_EQ(valueIn("[Options]\nwincalcloc=Z\xfcrich\n", "wincalcloc"), "Z\ufffdrich");
}

TEST(IniDocument, AWriteChangesOnlyItsOwnValue) {
    const QByteArray file = "\xef\xbb\xbf; kept by hand\r\n"
                            "[Options]\r\n"
                            "WinCalcLoc = /usr/bin/xcalc \r\n"
                            "MyOwnKey=anything\r\n"
                            "a line that is not a key\r\n"
                            "\r\n"
                            "# about the next section\r\n"
                            "[Other]\r\n"
                            "wincalcloc=elsewhere\r\n";
    EXPECT_EQ(afterWriting(file, "wincalcloc", "\"/opt/my calc\" -x"),
              "\xef\xbb\xbf; kept by hand\r\n"
              "[Options]\r\n"
              "WinCalcLoc = \"/opt/my calc\" -x \r\n"
              "MyOwnKey=anything\r\n"
              "a line that is not a key\r\n"
              "\r\n"
              "# about the next section\r\n"
              "[Other]\r\n"
              "wincalcloc=elsewhere\r\n");
    EXPECT_EQ(afterWriting(file, "AlwaysUTC", "1"), "\xef\xbb\xbf; kept by hand\r\n"
                                                    "[Options]\r\n"
                                                    "WinCalcLoc = /usr/bin/xcalc \r\n"
                                                    "MyOwnKey=anything\r\n"
                                                    "AlwaysUTC=1\r\n"
                                                    "a line that is not a key\r\n"
                                                    "\r\n"
                                                    "# about the next section\r\n"
                                                    "[Other]\r\n"
                                                    "wincalcloc=elsewhere\r\n");
}

TEST(IniDocument, AMissingSectionIsAddedAtTheEnd) {
    const struct {
        QByteArray file;
        QByteArray written;
    } cases[] = {
        {"", "[Options]\nalwaysutc=1\n"},
        {"[Other]\nx=1", "[Other]\nx=1\n\n[Options]\nalwaysutc=1\n"},
        {"[Other]\nx=1\n\n", "[Other]\nx=1\n\n[Options]\nalwaysutc=1\n"},
        {"; only a comment\r\n", "; only a comment\r\n\r\n[Options]\r\nalwaysutc=1\r\n"},
        {"[Options]", "[Options]\nalwaysutc=1\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(afterWriting(c.file, "alwaysutc", "1"), c.written) << c.file.toStdString();
}

TEST(IniDocument, AKeyWrittenTwiceOverridesTheLineThatWasRead) {
    const QByteArray file = "[Options]\nnimbreltop=100\n[options]\nNimbrelTop=200\n";
    EXPECT_EQ(afterWriting(file, "nimbreltop", "300"),
              "[Options]\nnimbreltop=100\n[options]\nNimbrelTop=300\n");
}

// A saved text reads back as it was, also one that begins as a byte-order mark does (a
// zero-width no-break space), in a file that begins with one or not.
TEST(IniDocument, ASavedTextReadsBackWhateverItBeginsWith) {
    const QString mark(QChar(0xfeff));
    const QStringList texts{mark, mark + mark + "calc", mark + " calc ", "calc"};
    for (const QByteArray& file : {QByteArray(), QByteArray("\xef\xbb\xbf[Options]\nx=1\n")})
        for (const QString& text : texts) {
            EXPECT_EQ(
                IniDocument(afterWriting(file, "wincalcloc", text)).value("Options", "wincalcloc"),
                text)
                << file.toStdString();
        }
}

// A file keeps its own line ends, whichever a system writes: a changed line keeps its end, and a
// new line takes the end of the file's first line.
TEST(IniDocument, LinesEndInLfCrLfOrCrAndNewLinesTakeTheFilesOwnEnd) {
    const struct {
        QByteArray file;
        const char* key;
        QByteArray written;
    } cases[] = {
        {"[Options]\r\nwincalcloc=\r\n", "wincalcloc",
         "[Options]\r\nwincalcloc=/usr/bin/xcalc\r\n"},
        {"[Options]\rwincalcloc=\r", "wincalcloc", "[Options]\rwincalcloc=/usr/bin/xcalc\r"},
        {"[Options]\rx=1\r", "wincalcloc", "[Options]\rx=1\rwincalcloc=/usr/bin/xcalc\r"},
        {"[Options]\rx=1", "wincalcloc", "[Options]\rx=1\rwincalcloc=/usr/bin/xcalc\r"},
        {"[Other]\rx=1", "wincalcloc", "[Other]\rx=1\r\r[Options]\rwincalcloc=/usr/bin/xcalc\r"},
        {"[Other]\r\r", "wincalcloc", "[Other]\r\r[Options]\rwincalcloc=/usr/bin/xcalc\r"},
        {"[Other]\r\n\r\n", "wincalcloc",
         "[Other]\r\n\r\n[Options]\r\nwincalcloc=/usr/bin/xcalc\r\n"},
        {"; mixed\r\n[Options]\nx=1\rwincalcloc=\n", "WINCALCLOC",
         "; mixed\r\n[Options]\nx=1\rwincalcloc=/usr/bin/xcalc\n"},
        {"; mixed\r\n[Options]\nx=1\r", "wincalcloc",
         "; mixed\r\n[Options]\nx=1\rwincalcloc=/usr/bin/xcalc\r\n"},
    };
    for (const auto& c : cases) {
        const QByteArray written = afterWriting(c.file, c.key, "/usr/bin/xcalc");
        EXPECT_EQ(written, c.written) << c.file.toPercentEncoding().toStdString();
        EXPECT_EQ(valueIn(written, "wincalcloc"), "/usr/bin/xcalc");
    }
}
