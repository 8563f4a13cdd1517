// SPDX-License-Identifier: MIT
#include "QtPrinting.h"
#include "reference/NgmMosTexts.h"
#include "reference/TropRefTexts.h"

#include <gtest/gtest.h>

using namespace nimbrel::reference;

// Checks the texts without opening a window: a code table is found by its item text,
// codeTableMessage joins its lines into a message, and nameListText builds the contents of a name
// list.
TEST(CodeTables, OnlyTheExactItemTextFindsATable) {
    for (const CodeTable& table : ngmMosCodeTables())
        EXPECT_EQ(findCodeTable(table.item), &table) << table.item.toStdString();
    for (const char* text : {"snow", "SNOW", " Snow", "Snow ", "Reference Type", "", "QPF"})
        EXPECT_EQ(findCodeTable(QString::fromLatin1(text)), nullptr) << text;
}

TEST(CodeTables, MessagesUseSingleLineFeedsAndEndWithoutOne) {
    for (const CodeTable& table : ngmMosCodeTables()) {
        const QString message = codeTableMessage(table);
        EXPECT_FALSE(message.contains(u'\r')) << table.item.toStdString();
        EXPECT_FALSE(message.startsWith(u'\n')) << table.item.toStdString();
        EXPECT_FALSE(message.endsWith(u'\n')) << table.item.toStdString();
        EXPECT_EQ(message.count(u'\n'), table.lines.size() - 1) << table.item.toStdString();
    }
}

// Two periods: one empty line under each heading, two empty lines between the periods.
TEST(CodeTables, TwoPeriodTablesSeparateTheirSections) {
    for (const char* item : {"QPF Values", "Snow"}) {
        const QString message = codeTableMessage(*findCodeTable(QString::fromLatin1(item)));
        EXPECT_EQ(message.count(QStringLiteral("Period:\n\n")), 2) << item;
        EXPECT_EQ(message.count(QStringLiteral("Period:\n\n\n")), 0) << item;
        // QString::count includes overlapping matches, so four line feeds in a row would count
        // twice. One match means a single run of exactly three, which shows as two empty lines.
        EXPECT_EQ(message.count(QStringLiteral("\n\n\n")), 1) << item;
        EXPECT_EQ(message.count(QStringLiteral("\n\n\n\n")), 0) << item;
        // A missing heading gives index -1 and fails the comparison too.
        EXPECT_LT(message.indexOf(QStringLiteral("\n\n\n")),
                  message.indexOf(QStringLiteral("12 Hour Period:")))
            << item;
    }
}

TEST(NameLists, EveryNameIsFollowedByACarriageReturnAndLineFeed) {
    // The break ends a name and does not merely separate two, so the last name has one as well.
    EXPECT_EQ(nameListText({QStringLiteral("Alex"), QStringLiteral("Bonnie")}),
              "Alex\r\nBonnie\r\n");
    EXPECT_EQ(nameListText({}), "");
}
