// SPDX-License-Identifier: MIT
#include "QtPrinting.h"
#include "timetools/Module1.h"

#include <gtest/gtest.h>

using namespace nimbrel::system;
using namespace nimbrel::timetools;

namespace {

ZoneReading zone(ZonePeriod period, qint32 bias, qint32 standardBias = 0,
                 qint32 daylightBias = -60) {
    return {period, {bias, standardBias, daylightBias, "Standard name", "Daylight name"}};
}

} // namespace

TEST(GetZoneOffset, WholeHoursRoundedHalfToEvenWithThePeriodsName) {
    const struct {
        const char* what;
        ZoneReading reading;
        qint32 offset;
        const char* name;
    } cases[] = {
        {"US Eastern, winter", zone(ZonePeriod::Standard, 300), -5, "Standard name"},
        {"US Eastern, summer", zone(ZonePeriod::Daylight, 300), -4, "Daylight name"},
        {"no daylight time at all", zone(ZonePeriod::Unknown, -60), 1, "Standard name"},
        {"5:30 east", zone(ZonePeriod::Unknown, -330), 6, "Standard name"},
        {"4:30 east", zone(ZonePeriod::Unknown, -270), 4, "Standard name"},
        {"3:30 west", zone(ZonePeriod::Standard, 210), -4, "Standard name"},
        {"5:45 east", zone(ZonePeriod::Unknown, -345), 6, "Standard name"},
        {"3:30 west in daylight time", zone(ZonePeriod::Daylight, 210), -2, "Daylight name"},
        {"standard bias counts", zone(ZonePeriod::Standard, 300, 30), -6, "Standard name"},
        {"UTC", zone(ZonePeriod::Unknown, 0), 0, "Standard name"},
        {"extreme biases", zone(ZonePeriod::Daylight, INT32_MIN, 0, INT32_MIN), 71582788,
         "Daylight name"},
    };
    for (const auto& c : cases) {
        QString name;
        EXPECT_EQ(getzoneoffset(c.reading, name), c.offset) << c.what;
        EXPECT_EQ(name, c.name) << c.what;
    }
}

TEST(GetZoneOffset, AFailedReadingGivesZeroAndLeavesTheNameAlone) {
    QString name = "kept";
    EXPECT_EQ(getzoneoffset(zone(ZonePeriod::Invalid, 300), name), 0);
    EXPECT_EQ(name, "kept");
}

TEST(GetZoneOffset, TheNameIsAppendedUpToANulOrThe32ndCharacter) {
    ZoneReading reading = zone(ZonePeriod::Standard, 0);
    reading.zone.StandardName = QString("Eastern") + QChar(u'\0') + "junk";
    QString name = "> ";
    getzoneoffset(reading, name);
    EXPECT_EQ(name, "> Eastern");

    reading.zone.StandardName = QString(40, u'x');
    name.clear();
    getzoneoffset(reading, name);
    EXPECT_EQ(name, QString(32, u'x'));
}
