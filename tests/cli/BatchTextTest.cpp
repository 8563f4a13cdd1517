// SPDX-License-Identifier: MIT
#include "cli/BatchText.h"
#include "QtPrinting.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace nimbrel::cli;

using nimbrel::cli::decodeUtf8Line;

// Each view ends where the bytes after it, there in memory, would complete a character or a run
// of eight ASCII bytes: what lies past the view must not be read.
TEST(BatchText, AViewIsDecodedUpToItsEndAndNoFurther) {
    const struct {
        QByteArray bytes;
        qsizetype viewed;
        std::u16string decoded;
    } cases[] = {
        {"ab\xe2\x82\xac", 4, u"ab\ufffd\ufffd"},
        {"\xf0\x9f\x8c\xa7", 3, u"\ufffd\ufffd\ufffd"},
        {"\xf0\x9f\x8c\xa7", 4, u"\U0001F327"},
        {"\xc3\xbc", 1, u"\ufffd"},
        {"1234567\xc3\xbc", 8, u"1234567\ufffd"},
        {"12345678", 7, u"1234567"},
        {"123456789", 8, u"12345678"},
    };
    for (const auto& c : cases) {
        std::vector<char16_t> out(static_cast<size_t>(c.bytes.size()), u'#');
        const char16_t* end = decodeUtf8Line(QByteArrayView(c.bytes).first(c.viewed), out.data());
        EXPECT_EQ(QStringView(out.data(), end), QString::fromStdU16String(c.decoded))
            << c.bytes.toPercentEncoding().toStdString() << " viewed " << c.viewed;
    }
}

// The words of a batch line are cut where its TABs lie once decoded: a TAB is found inside a run
// of eight ASCII bytes as well as after a character of several bytes, and never inside one.
TEST(BatchText, TabsAreNotedWhereTheyLieInTheDecodedLine) {
    const struct {
        QByteArray bytes;
        std::u16string decoded;
        std::vector<qsizetype> tabs;
    } cases[] = {
        {"windchill\t10\t20", u"windchill\t10\t20", {9, 12}},
        {"ab\tcdefghijkl\t", u"ab\tcdefghijkl\t", {2, 13}},
        {"\t\t", u"\t\t", {0, 1}},
        {"no tab at all, long", u"no tab at all, long", {}},
        {"\xc3\xbc\t5\xe2\x82\t\xf0\x9f\x8c\xa7\tx",
         u"\u00fc\t5\ufffd\ufffd\t\U0001F327\tx",
         {1, 5, 8}},
    };
    for (const auto& c : cases) {
        std::vector<char16_t> out(static_cast<size_t>(c.bytes.size()), u'#');
        TabOffsets tabs;
        const char16_t* end = decodeUtf8Line(c.bytes, out.data(), tabs);
        EXPECT_EQ(QStringView(out.data(), end), QString::fromStdU16String(c.decoded))
            << c.bytes.toPercentEncoding().toStdString();
        EXPECT_EQ(std::vector<qsizetype>(tabs.begin(), tabs.end()), c.tabs)
            << c.bytes.toPercentEncoding().toStdString();
    }
}
