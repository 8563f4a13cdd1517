// SPDX-License-Identifier: MIT
#include "fetch/StationIdentifiers.h"

#include "QtPrinting.h"

#include <gtest/gtest.h>

using namespace nimbrel::fetch;
using nimbrel::stations::StationTable;

TEST(StationIdentifiers, AreCheckedBeforeAnyRequest) {
    const std::optional<StationTable> table = StationTable::read(STATION_TABLE);
    ASSERT_TRUE(table);
    EXPECT_FALSE(metarStationProblem("KOKC", &*table));
    EXPECT_FALSE(metarStationProblem("kokc", &*table));
    EXPECT_EQ(metarStationProblem("KXQZ", &*table),
              "KXQZ is not a station in Nimbrel's list of METAR stations.");
    EXPECT_EQ(metarStationProblem("K&C", &*table), "\"K&C\" is not a station identifier.");
    // Without a table only the shape is checked.
    EXPECT_FALSE(metarStationProblem("KXQZ", nullptr));
    EXPECT_TRUE(metarStationProblem("1OKC", nullptr));

    EXPECT_EQ(stationWords(" kokc, KTUL\tegll,,"), QStringList({"KOKC", "KTUL", "EGLL"}));
    for (const char* good : {"72357", "OUN", "KOUN", "10410"})
        EXPECT_TRUE(isUpperAirStation(good)) << good;
    for (const char* bad : {"7235", "723570", "OU", "OUN/", "O N", ""})
        EXPECT_FALSE(isUpperAirStation(bad)) << bad;
}
