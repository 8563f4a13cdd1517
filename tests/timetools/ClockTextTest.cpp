// SPDX-License-Identifier: MIT
#include "timetools/ClockText.h"
#include "QtPrinting.h"

#include <gtest/gtest.h>

using namespace nimbrel::timetools;

TEST(ClockText, UtcIsLocalTimeLessTheOffsetWrappingAtMidnight) {
    // The floating clock shows seconds exactly when the offset rounds to 0 whole hours, also for
    // a zone a few minutes off UTC.
    const struct {
        qint32 hours;
        qint32 minutes;
        QTime local;
        const char* utc;
        const char* floating;
    } cases[] = {
        {-5, -300, QTime(22, 30, 15), "3:30:15", "3:30 Z"},
        {1, 60, QTime(0, 20, 5), "23:20:05", "23:20 Z"},
        {6, 360, QTime(11, 0, 59), "5:00:59", "5:00 Z"},
        {0, 0, QTime(14, 5, 9), "14:05:09", "14:05:09 Z"},
        {0, 0, QTime(0, 0, 0), "0:00:00", "0:00:00 Z"},
        {-12, -720, QTime(23, 59, 59), "11:59:59", "11:59 Z"},
        {0, 20, QTime(12, 30, 7), "12:10:07", "12:10:07 Z"},
        {0, -25, QTime(23, 50, 0), "0:15:00", "0:15:00 Z"},
    };
    for (const auto& c : cases) {
        const ClockTexts texts = clockTexts("Zone", {c.hours, c.minutes}, c.local);
        EXPECT_EQ(texts.utc, c.utc) << c.minutes;
        EXPECT_EQ(texts.floating, c.floating) << c.minutes;
    }
}

// A half-hour zone's label rounds to whole hours; its clocks still show true UTC.
TEST(ClockText, HalfHourZonesShowTrueUtc) {
    const ClockTexts india = clockTexts("India Standard Time", {6, 330}, QTime(5, 58, 10));
    EXPECT_EQ(india.zone, "India Standard Time :  6 hour(s)");
    EXPECT_EQ(india.utc, "0:28:10");
    EXPECT_EQ(india.floating, "0:28 Z");
    const ClockTexts newfoundland = clockTexts("Newfoundland", {-4, -210}, QTime(22, 0, 0));
    EXPECT_EQ(newfoundland.utc, "1:30:00");
}

TEST(ClockText, ZoneLabelShowsTheNameAndTheSignedOffset) {
    EXPECT_EQ(zoneLabel("Eastern Standard Time", -5), "Eastern Standard Time :  -5 hour(s)");
    EXPECT_EQ(zoneLabel("India Standard Time", 6), "India Standard Time :  6 hour(s)");
    EXPECT_EQ(zoneLabel("", 0), " :  0 hour(s)");
}

TEST(ClockText, LocalTimeFollowsTheLocalesLongFormatWithoutTheZone) {
    const QTime evening(22, 30, 15);
    EXPECT_EQ(clockTexts("", {}, evening, QLocale(QLocale::English, QLocale::UnitedStates)).local,
              "10:30:15 PM");
    EXPECT_EQ(clockTexts("", {}, evening, QLocale(QLocale::German, QLocale::Germany)).local,
              "22:30:15");
}

TEST(ClockText, AddingMinutesWrapsWhateverTheirNumber) {
    EXPECT_EQ(addMinutes(QTime(18, 0), -300), QTime(13, 0));
    EXPECT_EQ(addMinutes(QTime(2, 0), 1440 * 1000 + 60), QTime(3, 0));
    EXPECT_EQ(addMinutes(QTime(2, 0), INT32_MIN), addMinutes(QTime(2, 0), INT32_MIN % 1440));
}
