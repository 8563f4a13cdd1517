// SPDX-License-Identifier: MIT
#include "stations/StationTable.h"

#include "QtPrinting.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace nimbrel::stations;

// Checks that a station table is read from a CSV file and searched by station code, first on the
// table at STATION_TABLE, then on a small file written for the test. Both tests assert the
// optional that read returns before they look into it, since it is empty when the file cannot be
// read.
TEST(StationTable, TheShippedTableKnowsMetarStations) {
    const std::optional<StationTable> table = StationTable::read(STATION_TABLE);
    ASSERT_TRUE(table);
    EXPECT_GT(table->size(), 5000);
    const std::optional<Station> oklahomaCity = table->find("kokc");
    ASSERT_TRUE(oklahomaCity);
    EXPECT_EQ(oklahomaCity->icao, "KOKC");
    EXPECT_EQ(oklahomaCity->name, "WILL ROGERS WORLD AIRPORT");
    EXPECT_NEAR(oklahomaCity->latitude, 35.39, 0.01);
    EXPECT_NEAR(oklahomaCity->longitude, -97.60, 0.01);
    // A missing elevation becomes 0, far outside 389 to 391, so it fails here.
    EXPECT_NEAR(oklahomaCity->elevationM.value_or(0), 390, 1);
    for (const char* known : {"EDDF", "EGLL", "RJTT", "YSSY", "PANC", "AGGH", "ZYTX"})
        EXPECT_TRUE(table->find(known)) << known;
    for (const char* unknown : {"KXQZ", "ZZZZ", "KOK", "KOKCX", ""})
        EXPECT_FALSE(table->find(unknown)) << unknown;
}

TEST(StationTable, ReadsWhatItCanAndRefusesNothing) {
    QTemporaryDir folder;
    const QString path = folder.filePath("stations.csv");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Two of the five rows count: KTUL, whose 206 is followed by a carriage return, and EDDF,
    // whose elevation may be empty.
    file.write("icao,name,latitude,longitude,elevation_m\n"
               "KTUL,TULSA INTERNATIONAL AIRPORT,36.199,-95.887,206\r\n"
               "EDDF,FRANKFURT MAIN,50.026,8.543,\n"
               "BAD LINE\n"
               "K1,TOO SHORT,1,2,3\n"
               "KXXX,NO LATITUDE,,2,3\n");
    // Closing flushes the buffered rows, so that read finds them all.
    file.close();
    const std::optional<StationTable> table = StationTable::read(path);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->size(), 2);
    ASSERT_TRUE(table->find("EDDF"));
    EXPECT_FALSE(table->find("EDDF")->elevationM);
    EXPECT_EQ(table->find("KTUL")->elevationM, 206);
    EXPECT_FALSE(table->find("KXXX"));

    EXPECT_FALSE(StationTable::read(folder.filePath("missing.csv")));
    EXPECT_FALSE(StationTable::read(folder.path()));
    EXPECT_TRUE(StationTable::readFirst({folder.filePath("missing.csv"), path}));
}
