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
        const auto result = mapTime(c.input, c.offsetMinutes);
        EXPECT_FALSE(problemOf(result)) << c.input;
        ASSERT_TRUE(valuesOf(result)) << c.input;
        EXPECT_EQ(mapTimeText(*valuesOf(result)), c.local) << c.input;
    }
}

TEST(MapTime, BadEntriesGetOneMessageAndTheirTextSelected) {
    for (const char* input : {"2400", "9999", "1960", "123", "-50", "", "abcd", "12.5", "1e03",
                              "+123", " 123", "0060", "12345"}) {
        const auto result = mapTime(input, -300);
        const PageProblem<MapTimeBox>* problem = problemOf(result);
        ASSERT_TRUE(problem) << input;
        EXPECT_EQ(problem->text,
                  "Please enter a valid Greenwich Mean Time between 0000Z and 2359Z");
        EXPECT_EQ(problem->caption, "Nimbrel");
        EXPECT_FALSE(valuesOf(result)) << input;
        EXPECT_EQ(problem->focus, MapTimeBox::Zulu);
        EXPECT_TRUE(problem->selectText);
    }
}
