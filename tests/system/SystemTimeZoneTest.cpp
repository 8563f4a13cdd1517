// SPDX-License-Identifier: MIT
#include "system/SystemTimeZone.h"
#include "QtPrinting.h"
#include "ScopedTimeZone.h"

#include <gtest/gtest.h>

using namespace nimbrel::system;

namespace {

const QDateTime winter(QDate(2024, 1, 15), QTime(12, 0), Qt::UTC);
const QDateTime summer(QDate(2024, 7, 15), QTime(12, 0), Qt::UTC);
// Ramadan 2024: Morocco sets its clocks back to UTC.
const QDateTime ramadan(QDate(2024, 3, 25), QTime(12, 0), Qt::UTC);

QString nameInForce(const ZoneReading& reading) {
    return reading.period == ZonePeriod::Daylight ? reading.zone.DaylightName
                                                  : reading.zone.StandardName;
}

int minutesAhead(const ZoneReading& reading) {
    const int periodBias = reading.period == ZonePeriod::Daylight ? reading.zone.DaylightBias
                                                                  : reading.zone.StandardBias;
    return -(reading.zone.Bias + periodBias);
}

} // namespace

TEST(SystemTimeZone, DescribesThePeriodInForceWithBiasesInMinutes) {
    ScopedTimeZone newYork("America/New_York");
    SystemTimeZone zone;

    const ZoneReading january = zone.read(winter);
    EXPECT_EQ(january.period, ZonePeriod::Standard);
    EXPECT_EQ(january.zone.Bias + january.zone.StandardBias, 300);
    EXPECT_EQ(january.zone.StandardName, "Eastern Standard Time");

    const ZoneReading july = zone.read(summer);
    EXPECT_EQ(july.period, ZonePeriod::Daylight);
    EXPECT_EQ(july.zone.Bias + july.zone.DaylightBias, 240);
    EXPECT_EQ(july.zone.DaylightName, "Eastern Daylight Time");
}

// Some zones keep their daylight period in winter; the name is always that of the time in force.
TEST(SystemTimeZone, NamesThePeriodInForceWhicheverSeasonItFallsIn) {
    const struct {
        const char* zone;
        QDateTime at;
        const char* name;
        int minutesAhead;
    } cases[] = {
        {"Europe/Dublin", winter, "Greenwich Mean Time", 0},
        {"Europe/Dublin", summer, "Irish Standard Time", 60},
        {"Africa/Casablanca", winter, "GMT+01:00", 60},
        {"Africa/Casablanca", ramadan, "GMT", 0},
        {"Europe/London", winter, "Greenwich Mean Time", 0},
        {"Europe/London", summer, "British Summer Time", 60},
        {"America/New_York", summer, "Eastern Daylight Time", -240},
    };
    for (const auto& c : cases) {
        ScopedTimeZone pinned(c.zone);
        const ZoneReading reading = SystemTimeZone().read(c.at);
        EXPECT_EQ(nameInForce(reading), c.name) << c.zone;
        EXPECT_EQ(minutesAhead(reading), c.minutesAhead) << c.zone;
    }
}

// The clock keeps one reader for its whole life: its kept names follow the change of period.
TEST(SystemTimeZone, OneReaderFollowsItsZoneAcrossTheChangesOfPeriod) {
    ScopedTimeZone dublin("Europe/Dublin");
    SystemTimeZone zone;
    for (const QDateTime& at : {winter, summer, winter, summer})
        EXPECT_EQ(nameInForce(zone.read(at)),
                  at == winter ? "Greenwich Mean Time" : "Irish Standard Time")
            << at.toString(Qt::ISODate).toStdString();
}

// Morocco kept GMT as its standard time until 2018, and GMT+01:00 since: the same period of the
// same zone, named anew because its offset changed.
TEST(SystemTimeZone, OneReaderNamesAPeriodAnewWhenItsOffsetChanges) {
    ScopedTimeZone casablanca("Africa/Casablanca");
    const QDateTime before2018(QDate(2017, 1, 15), QTime(12, 0), Qt::UTC);
    SystemTimeZone zone;
    for (const QDateTime& at : {before2018, winter, before2018}) {
        const ZoneReading reading = zone.read(at);
        EXPECT_EQ(reading.period, ZonePeriod::Standard);
        EXPECT_EQ(reading.zone.StandardName, at == winter ? "GMT+01:00" : "GMT")
            << at.toString(Qt::ISODate).toStdString();
    }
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
    EXPECT_EQ(reading.zone.Bias + reading.zone.StandardBias, -330);
    EXPECT_EQ(reading.zone.StandardName, "India Standard Time");
}

TEST(SystemTimeZone, AChangeOfZoneShowsAtTheNextReading) {
    SystemTimeZone zone;
    ScopedTimeZone first("Asia/Kolkata");
    EXPECT_EQ(zone.read(winter).zone.StandardName, "India Standard Time");
    ScopedTimeZone second("Europe/Berlin");
    const ZoneReading berlin = zone.read(winter);
    EXPECT_EQ(berlin.zone.StandardName, "Central European Standard Time");
    EXPECT_EQ(berlin.zone.Bias, -60);
}
