// SPDX-License-Identifier: MIT
#include "settings/IniValue.h"

#include <gtest/gtest.h>
#include <string>

using namespace nimbrel::settings;

using nimbrel::settings::iniStoredValue;
using nimbrel::settings::iniValueText;

namespace {

std::string shown(const QByteArray& bytes) {
    return bytes.toPercentEncoding(" ,;=\"\\/@:-_.").toStdString();
}

} // namespace

TEST(IniValue, HandWrittenValuesReadAsWritten) {
    const char* values[] = {
        "/opt/calc,v2/calc --precision=10",
        "\"/opt/my calc\" one \"two three\"",
        "\"/opt/my calc\"",
        "\"/opt/my calc\" --x",
        "\"/opt/my calc\" --mode=rpn",
        "C:\\new\\test.exe",
        "\\\\server\\share\\calc.exe",
        "a ; not a comment",
        "# not a comment either",
        "\"",
        "\"\"",
        "\"unterminated",
        "\"a\\\"",
        "@ByteArray(x)",
        "True",
        "",
    };
    for (const char* value : values)
        EXPECT_EQ(iniValueText(value), QByteArray(value)) << value;
}

TEST(IniValue, BlanksAroundAValueAreLayout) {
    EXPECT_EQ(iniValueText("  4245 \t\v"), "4245");
    EXPECT_EQ(iniValueText(" \"/opt/my calc\" "), "\"/opt/my calc\"");
}

// What the earlier versions wrote for texts typed in the Options dialog.
TEST(IniValue, ValuesOfEarlierVersionsReadAsTheTextsTheyStoodFor) {
    const struct {
        const char* stored;
        const char* text;
    } cases[] = {
        {"\"a, b\"", "a, b"},
        {"\"/opt/calc,v2/calc --precision=10\"", "/opt/calc,v2/calc --precision=10"},
        {"\" padded \"", " padded "},
        {"\"a;b\"", "a;b"},
        {"\"a,\\tb\"", "a,\tb"},
        {"\"x=y\"", "x=y"},
        {"\"C:\\\\Program Files\\\\calc.exe /x, y\"", "C:\\Program Files\\calc.exe /x, y"},
        {"C:\\\\Program Files\\\\calc.exe", "C:\\Program Files\\calc.exe"},
        {"\\\"/opt/my calc\\\" -x", "\"/opt/my calc\" -x"},
        {"\"\\\"a, b\\\"\"", "\"a, b\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(iniValueText(c.stored), QByteArray(c.text)) << c.stored;
}

TEST(IniValue, PlainTextsAreWrittenPlainly) {
    const char* texts[] = {"True",
                           "4245",
                           "-300",
                           "",
                           "/opt/calc,v2/calc --precision=10",
                           "\"/opt/my calc\" one \"two three\"",
                           "\"/opt/my calc\"",
                           "C:\\Program Files\\calc.exe /x, y",
                           "a=b; [c]",
                           "Z\xc3\xbcrich"};
    for (const char* text : texts)
        EXPECT_EQ(iniStoredValue(text), QByteArray(text)) << text;
}

TEST(IniValue, TextsThatCannotStandPlainlyAreQuoted) {
    const struct {
        const char* text;
        const char* stored;
    } cases[] = {
        {" padded ", "\" padded \""},      {"\tx", "\"\tx\""},
        {"two\nlines", "\"two\\nlines\""}, {"a\r\nb", "\"a\\r\\nb\""},
        {"\"a, b\"", "\"\\\"a, b\\\"\""},  {"C:\\\\x", "\"C:\\\\\\\\x\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(iniStoredValue(c.text), QByteArray(c.stored)) << c.text;
}

// Every text of up to five characters drawn from those that matter to the format reads back
// as it was written.
TEST(IniValue, EveryTextComesBackAsWritten) {
    const QByteArray alphabet(" \t\f\"\\,=n\n\ra");
    std::vector<QByteArray> texts{QByteArray()};
    for (size_t start = 0, length = 0; length < 5; ++length) {
        const size_t end = texts.size();
        for (size_t i = start; i < end; ++i)
            for (char c : alphabet)
                texts.push_back(QByteArray(texts[i]).append(c));
        start = end;
    }
    for (const QByteArray& text : texts) {
        const QByteArray stored = iniStoredValue(text);
        ASSERT_FALSE(stored.contains('\n') || stored.contains('\r')) << shown(text);
        ASSERT_EQ(iniValueText(stored), text) << shown(text) << " stored as " << shown(stored);
    }
}
