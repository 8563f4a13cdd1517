// SPDX-License-Identifier: MIT
#include "timetools/MapTime.h"
#include "QtPrinting.h"

#include <gtest/gtest.h>

using namespace nimbrel::timetools;
using namespace nimbrel::widgets;

TEST(MapTime, ValidTimesMoveByTheOffsetOnATwelveHourClock) {
    const struct {
        const char* input;
        qint32 offsetMinutes;
        const char* local;
    } cases[] = {
        {"0000", -300, "07:00 PM"}, {"1800", -300, "01:00 PM"}, {"0300", -300, "10:00 PM"},
        {"2300", 120, "01:00 AM"},  {"2359", 0, "11:59 PM"},    {"1200", 0, "12:00 PM"},
        {"0030", 0, "12:30 AM"},    {"0959", 360, "03:59 PM"},  {"0000", 330, "05:30 AM"},
    };
    for (const auto& c : cases) {
        const PageOutcome outcome = mapTime(c.input, c.offsetMinutes);
        EXPECT_FALSE(outcome.message) << c.input;
        ASSERT_EQ(outcome.results.size(), 1) << c.input;
        EXPECT_EQ(outcome.results[0].control, "lblmap");
        EXPECT_EQ(outcome.results[0].text, c.local) << c.input;
    }
}

TEST(MapTime, BadEntriesGetOneMessageAndTheirTextSelected) {
    for (const char* input : {"2400", "9999", "1960", "123", "-50", "", "abcd", "12.5", "1e03",
                              "+123", " 123", "0060", "12345"}) {
        const PageOutcome outcome = mapTime(input, -300);
        ASSERT_TRUE(outcome.message) << input;
        EXPECT_EQ(outcome.message->text,
                  "Please enter a valid Greenwich Mean Time between 0000Z and 2359Z");
        EXPECT_EQ(outcome.message->caption, "Nimbrel");
        EXPECT_TRUE(outcome.results.isEmpty()) << input;
        EXPECT_EQ(outcome.focusBox, "txtZulu");
        EXPECT_TRUE(outcome.selectFocusText);
    }
}
