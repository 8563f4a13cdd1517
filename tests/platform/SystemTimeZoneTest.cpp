// SPDX-License-Identifier: MIT
#include "platform/SystemTimeZone.h"
#include "QtPrinting.h"
#include "ScopedTimeZone.h"

#include <gtest/gtest.h>

using namespace nimbrel;

namespace {

// Both moments are fixed in UTC, so the zone a test sets changes the answer but not the moment
// asked about.
const QDateTime winter(QDate(2024, 1, 15), QTime(12, 0), Qt::UTC);
const QDateTime summer(QDate(2024, 7, 15), QTime(12, 0), Qt::UTC);

} // namespace

TEST(SystemTimeZone, DescribesThePeriodInForceWithBiasesInMinutes) {
    ScopedTimeZone newYork("America/New_York");
    SystemTimeZone zone;

    const ZoneReading january = zone.read(winter);
    EXPECT_EQ(january.period, ZonePeriod::Standard);
    // The sum is what must be added to local time to reach UTC: 07:00 in New York plus 300 minutes
    // is 12:00 UTC. How it is shared between the two fields is left open.
    EXPECT_EQ(january.zone.Bias + january.zone.StandardBias, 300);
    EXPECT_EQ(january.zone.StandardName, "Eastern Standard Time");

    const ZoneReading july = zone.read(summer);
    EXPECT_EQ(july.period, ZonePeriod::Daylight);
    EXPECT_EQ(july.zone.Bias + july.zone.DaylightBias, 240);
    EXPECT_EQ(july.zone.DaylightName, "Eastern Daylight Time");
}

TEST(SystemTimeZone, AZoneThatNeverKeptDaylightTimeHasNoPeriod) {
    ScopedTimeZone utc("UTC");
    const ZoneReading reading = SystemTimeZone().read(summer);
    EXPECT_EQ(reading.period, ZonePeriod::Unknown);
    EXPECT_EQ(reading.zone.Bias + reading.zone.StandardBias, 0);
}

TEST(SystemTimeZone, AHalfHourZoneKeepsItsMinutes) {
    ScopedTimeZone kolkata("Asia/Kolkata");
    const ZoneReading reading = SystemTimeZone().read(summer);
    EXPECT_EQ(reading.period, ZonePeriod::Standard);
    // Zones east of Greenwich count negative: 17:30 in Kolkata less 330 minutes is 12:00 UTC.
    EXPECT_EQ(reading.zone.Bias + reading.zone.StandardBias, -330);
    EXPECT_EQ(reading.zone.StandardName, "India Standard Time");
}

TEST(SystemTimeZone, AChangeOfZoneShowsAtTheNextReading) {
    // Made before either zone is set and used for both readings, so a zone remembered from
    // construction or from the first reading would fail here.
    SystemTimeZone zone;
    ScopedTimeZone first("Asia/Kolkata");
    EXPECT_EQ(zone.read(winter).zone.StandardName, "India Standard Time");
    ScopedTimeZone second("Europe/Berlin");
    const ZoneReading berlin = zone.read(winter);
    EXPECT_EQ(berlin.zone.StandardName, "Central European Standard Time");
    EXPECT_EQ(berlin.zone.Bias, -60);
}
