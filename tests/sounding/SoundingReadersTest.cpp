// SPDX-License-Identifier: MIT
// The readers on real soundings of every format (tests/sounding/data/README.md names their
// sources), and on texts cut from them to show one case each.
#include "PrintedIndices.h"
#include "QtPrinting.h"

#include "sounding/LevelCollector.h"
#include "sounding/SoundingReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace nimbrel::sounding;

namespace {

QString fixtureText(const char* name) {
    QFile file(QStringLiteral(SOUNDING_DATA_DIR "/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(file.readAll());
}

QString notesOf(const Sounding& sounding) {
    return sounding.notes.join(u' ');
}

const SoundingLevel& levelAt(const Sounding& sounding, double pressure) {
    for (const SoundingLevel& level : sounding.levels)
        if (level.pressure == pressure)
            return level;
    ADD_FAILURE() << "no level at " << pressure;
    return sounding.levels.front();
}

struct RealFile {
    const char* file;
    const char* station;
    const char* time; // ISO 8601, empty when the file gives none
    size_t levels;
};

void PrintTo(const RealFile& f, std::ostream* os) {
    *os << f.file;
}

class RealFileTest : public testing::TestWithParam<RealFile> {};

TEST_P(RealFileTest, ReadsStationTimeAndEveryLevel) {
    const Sounding sounding = readFixture(QString::fromLatin1(GetParam().file));
    EXPECT_EQ(sounding.station, QString::fromLatin1(GetParam().station));
    EXPECT_EQ(sounding.time ? sounding.time->toString(Qt::ISODate) : QString(),
              QString::fromLatin1(GetParam().time));
    EXPECT_EQ(sounding.levels.size(), GetParam().levels);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, RealFileTest,
    testing::Values(RealFile{"OUN_1999050400.html", "OUN", "1999-05-04T00:00:00Z", 32},
                    RealFile{"OUN_2018122212.html", "OUN", "2018-12-22T12:00:00Z", 104},
                    RealFile{"1999050400-OUN.csv", "OUN", "1999-05-04T00:00:00Z", 31},
                    RealFile{"BOI_2010120912.txt", "", "", 132},
                    RealFile{"14072800.BNA", "BNA", "2014-07-28T00:00:00Z", 87}),
    [](const testing::TestParamInfo<RealFile>& info) { return caseName(info.param.file); });

// A blank field is a missing value on its own: the level keeps the rest.
TEST(SoundingReaders, BlankFieldsAreMissingValuesNotMissingLevels) {
    const Sounding page = readFixture("OUN_1999050400.html");
    const SoundingLevel& underground = page.levels.front();
    EXPECT_EQ(underground.pressure, 1000);
    EXPECT_EQ(underground.height, -7);
    EXPECT_FALSE(underground.temperature);
    const SoundingLevel& ground = levelAt(page, 959);
    EXPECT_EQ(ground.temperature, 22.2);
    EXPECT_EQ(ground.dewpoint, 19.0);
    EXPECT_EQ(ground.windDirection, 160);
    EXPECT_EQ(ground.windSpeed, 18);
    EXPECT_FALSE(levelAt(page, 251).windSpeed);
    EXPECT_EQ(levelAt(page, 251).temperature, -52.5);

    const Sounding upper = readFixture("BOI_2010120912.txt");
    const SoundingLevel& dry = levelAt(upper, 598);
    EXPECT_EQ(dry.temperature, -14.7);
    EXPECT_FALSE(dry.dewpoint);
    EXPECT_EQ(dry.windDirection, 270);
    EXPECT_EQ(dry.windSpeed, 42);
}

// Two levels of that sounding repeat the pressure of the level before: they are left out, said.
TEST(SoundingReaders, LevelsThatDoNotRunUpwardAreLeftOut) {
    const Sounding sounding = readFixture("BOI_2010120912.txt");
    for (size_t i = 1; i < sounding.levels.size(); ++i)
        ASSERT_LT(sounding.levels[i].pressure, sounding.levels[i - 1].pressure);
    EXPECT_TRUE(notesOf(sounding).contains(QStringLiteral("2 levels whose pressure")));
    EXPECT_TRUE(notesOf(sounding).contains(QStringLiteral("names no station")));
    EXPECT_TRUE(notesOf(sounding).contains(QStringLiteral("no observation time")));
}

// The SPC text marks what is missing with -9999.
TEST(SoundingReaders, SpcMissingMarks) {
    const Sounding sounding = readFixture("14072800.BNA");
    EXPECT_EQ(sounding.levels.front().height, 82);
    EXPECT_FALSE(sounding.levels.front().temperature);
    EXPECT_FALSE(sounding.levels.front().windSpeed);
    EXPECT_EQ(sounding.levels[1].windDirection, 265);
}

// The CSV gives wind in m/s, and the same sounding as the page in knots.
TEST(SoundingReaders, CsvWindIsConvertedToKnots) {
    const Sounding csv = readFixture("1999050400-OUN.csv");
    EXPECT_NEAR(*levelAt(csv, 959).windSpeed, 9.3 / 0.514444, 1e-3);
    EXPECT_FALSE(levelAt(csv, 251).windDirection);
    const Sounding page = readFixture("OUN_1999050400.html");
    EXPECT_NEAR(*levelAt(csv, 850).windSpeed, *levelAt(page, 850).windSpeed, 0.5);
}

// Columns found by name wherever they stand, quoted or not, the first of a repeated name
// counting, each unit converted once.
TEST(SoundingReaders, CsvColumnsAndUnits) {
    const struct {
        const char* csv;
        double temperature; // °C at the first level
        double dewpoint;
        double speed; // knots
    } cases[] = {
        {"pressure_hPa,temperature_C,dewpoint_C,wind speed_km/h\n1000,20,10,18.52\n"
         "900,12,4,37.04\n",
         20, 10, 10},
        {"\"pressure_hPa\",\"temperature_K\",\"dewpoint_F\",\"wind speed_m/s\"\n"
         "1000,293.15,50,5.144444\n900,285.15,39.2,10\n",
         20, 10, 10},
        {"temperature_C,pressure_Pa,temperature_C,dewpoint_C,wind speed_knot\n"
         "20,100000,99,10,10\n12,90000,99,4,20\n",
         20, 10, 10},
        {"pressure_mb,dewpoint_C,temperature_C,wind speed_kt\n1000,10,20,10\n900,4,12,20\n", 20, 10,
         10},
    };
    for (const auto& c : cases) {
        const SoundingRead read = readSounding(QString::fromUtf8(c.csv));
        ASSERT_TRUE(read.value) << c.csv;
        const SoundingLevel& ground = levelAt(*read.value, 1000);
        EXPECT_NEAR(*ground.temperature, c.temperature, 1e-6) << c.csv;
        EXPECT_NEAR(*ground.dewpoint, c.dewpoint, 1e-6) << c.csv;
        EXPECT_NEAR(*ground.windSpeed, c.speed, 1e-5) << c.csv;
        EXPECT_EQ(read.value->levels.size(), 2u) << c.csv;
    }
}

// The table's heading gives the station and the time, before the block of station information
// under the table; either form of the hour is read; the first of a repeated column counts, and
// a speed in m/s becomes knots.
TEST(SoundingReaders, TextHeadingAndColumns) {
    const QString table = QStringLiteral("   PRES   HGHT   TEMP   TEMP   DWPT   DRCT   SPED\n"
                                         "    hPa     m      C      C      C    deg    m/s\n"
                                         "-------------------------------------------------\n"
                                         " 1000.0    100   20.0   99.0   10.0    180   10.0\n"
                                         "  900.0   1000   12.0   99.0    4.0    200   20.0\n"
                                         "\n");
    const QString block =
        QStringLiteral("Station identifier: ABC\nObservation time: 990504/0000\n");
    const struct {
        QString text;
        const char* station;
        const char* time;
    } cases[] = {
        {QStringLiteral("72357 OUN Norman Observations at 12Z 03 May 1999\n") + table + block,
         "ABC", "1999-05-03T12:00:00Z"},
        {QStringLiteral("72357 OUN Norman Observations at 06 UTC 03 May 1999\n") + table, "OUN",
         "1999-05-03T06:00:00Z"},
        {QStringLiteral("72357 Norman Observations at 1200 03 May 1999\n") + table + block, "ABC",
         "1999-05-04T00:00:00Z"},
        {QStringLiteral("72357 nor Norman Observations at 12Z 03 May\n") + table, "72357", ""},
        {table + block, "ABC", "1999-05-04T00:00:00Z"},
    };
    for (const auto& c : cases) {
        const SoundingRead read = readSounding(c.text);
        ASSERT_TRUE(read.value) << c.text.toStdString();
        EXPECT_EQ(read.value->station, QString::fromLatin1(c.station)) << c.text.toStdString();
        EXPECT_EQ(read.value->time ? read.value->time->toString(Qt::ISODate) : QString(),
                  QString::fromLatin1(c.time))
            << c.text.toStdString();
        const SoundingLevel& ground = levelAt(*read.value, 1000);
        EXPECT_EQ(ground.temperature, 20.0);
        EXPECT_EQ(ground.dewpoint, 10.0);
        EXPECT_NEAR(*ground.windSpeed, 10 / 0.514444, 1e-3);
    }
}

// Without the site's file name the CSV names no station, and its time is the launch, the time
// of its first row.
TEST(SoundingReaders, CsvWithoutItsFileName) {
    const SoundingRead read = readSounding(fixtureText("1999050400-OUN.csv"), u"sounding.csv");
    ASSERT_TRUE(read.value);
    EXPECT_EQ(read.value->station, QString());
    EXPECT_EQ(read.value->time->toString(Qt::ISODate), QStringLiteral("1999-05-03T23:02:00Z"));
    EXPECT_TRUE(notesOf(*read.value).contains(QStringLiteral("names no station")));
    // The station is what stands between the time and ".csv", one letter or more.
    const SoundingRead shortName =
        readSounding(fixtureText("1999050400-OUN.csv"), u"/data/1999050400-K.csv");
    ASSERT_TRUE(shortName.value);
    EXPECT_EQ(shortName.value->station, QStringLiteral("K"));
    EXPECT_EQ(shortName.value->time->toString(Qt::ISODate), QStringLiteral("1999-05-04T00:00:00Z"));
}

// A CSV with relative humidity but no dewpoint: the dewpoints are worked out from it, close to
// the dewpoints of the same rows (the humidity is rounded to whole per cent).
TEST(SoundingReaders, CsvDewpointsFromRelativeHumidity) {
    QStringList rows = fixtureText("1999050400-OUN.csv").split(u'\n');
    QStringList withoutDewpoint;
    for (const QString& row : rows) {
        QStringList fields = row.split(u',');
        if (fields.size() > 6)
            fields.removeAt(6);
        withoutDewpoint << fields.join(u',');
    }
    const SoundingRead read = readSounding(withoutDewpoint.join(u'\n'), u"1999050400-OUN.csv");
    ASSERT_TRUE(read.value);
    const Sounding listed = readFixture("1999050400-OUN.csv");
    for (const double p : {959.0, 850.0, 700.0, 500.0})
        EXPECT_NEAR(*levelAt(*read.value, p).dewpoint, *levelAt(listed, p).dewpoint, 0.4) << p;
    EXPECT_TRUE(notesOf(*read.value).contains(QStringLiteral("relative humidity")));
}

// Where there is a dewpoint column, wherever it stands, the humidity is not used, not even for
// a row whose dewpoint is blank.
TEST(SoundingReaders, CsvHumidityBesideADewpointColumn) {
    const SoundingRead read =
        readSounding(QStringLiteral("dewpoint_C,pressure_hPa,temperature_C,relative humidity_%\n"
                                    ",1000,20,50\n"
                                    "4,900,12,60\n"));
    ASSERT_TRUE(read.value);
    EXPECT_FALSE(levelAt(*read.value, 1000).dewpoint);
    EXPECT_NEAR(*levelAt(*read.value, 900).dewpoint, 4, 1e-9);
    EXPECT_FALSE(notesOf(*read.value).contains(QStringLiteral("relative humidity")));
}

// A temperature no air can have is left out before a dewpoint is worked out from it: at
// -243.5 °C Bolton's formula divides by zero. Nothing that is not a number reaches a result.
TEST(SoundingReaders, CsvHumidityBesideAnImpossibleTemperature) {
    const QString csv = QStringLiteral("pressure_hPa,temperature_C,relative humidity_%\n"
                                       "1000,25,60\n"
                                       "925,-243.5,60\n"
                                       "850,15,abc\n"
                                       "700,5,0\n"
                                       "500,-15,40\n");
    const SoundingRead read = readSounding(csv);
    ASSERT_TRUE(read.value);
    EXPECT_FALSE(levelAt(*read.value, 925).temperature);
    EXPECT_FALSE(levelAt(*read.value, 925).dewpoint);
    EXPECT_FALSE(levelAt(*read.value, 850).dewpoint);
    EXPECT_FALSE(levelAt(*read.value, 700).dewpoint); // dry air has none
    EXPECT_NEAR(*levelAt(*read.value, 1000).dewpoint, 16.7, 0.1);
    EXPECT_TRUE(notesOf(*read.value).contains(QStringLiteral("1 value that is not a number")));
    EXPECT_TRUE(notesOf(*read.value).contains(QStringLiteral("1 value outside")));
    for (const SoundingLevel& level : read.value->levels)
        for (const std::optional<double>& value : {level.temperature, level.dewpoint})
            if (value) {
                EXPECT_TRUE(std::isfinite(*value)) << level.pressure;
            }
}

// A level whose height is not above the last one reported is left out, as a level whose
// pressure does not fall is; a level without a height is kept.
TEST(SoundingReaders, HeightsMustRise) {
    const QString raw = QStringLiteral("%RAW%\n"
                                       "1000,100,25,20,180,10\n"
                                       "925,800,20,15,190,15\n"
                                       "900,-9999,18,14,200,20\n"
                                       "850,800,16,12,200,20\n"
                                       "800,700,13,10,210,25\n"
                                       "700,3000,6,0,220,30\n"
                                       "500,5600,-12,-20,240,40\n"
                                       "%END%\n");
    const SoundingRead read = readSounding(raw);
    ASSERT_TRUE(read.value);
    std::vector<double> pressures;
    for (const SoundingLevel& level : read.value->levels)
        pressures.push_back(level.pressure);
    EXPECT_EQ(pressures, (std::vector<double>{1000, 925, 900, 700, 500}));
    EXPECT_TRUE(notesOf(*read.value)
                    .contains(QStringLiteral("2 levels whose height was not above the level "
                                             "before were left out")));
}

TEST(SoundingReaders, CrLfLineEndsReadAlike) {
    QString text = fixtureText("OUN_1999050400.html");
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    const SoundingRead read = readSounding(text);
    ASSERT_TRUE(read.value);
    EXPECT_EQ(read.value->levels.size(), 32u);
    EXPECT_EQ(read.value->station, QStringLiteral("OUN"));
}

// A page of several soundings gives its first, and says so.
TEST(SoundingReaders, PageOfSeveralSoundings) {
    const QString pages = fixtureText("OUN_1999050400.html") + fixtureText("OUN_2018122212.html");
    const SoundingRead read = readSounding(pages);
    ASSERT_TRUE(read.value);
    EXPECT_EQ(read.value->levels.size(), 32u);
    EXPECT_TRUE(notesOf(*read.value).contains(QStringLiteral("more than one sounding")));
}

// A value that is no number, or that no air can have, is left out on its own and counted.
TEST(SoundingReaders, UnreadableAndImplausibleValues) {
    QString text = fixtureText("OUN_1999050400.html");
    text.replace(QStringLiteral("  931.3    610   20.2"), QStringLiteral("  931.3    610   abcd"));
    text.replace(QStringLiteral("  925.0    671   19.8"), QStringLiteral("  925.0    671  999.0"));
    // A dewpoint whose vapour would press with more than half the air's pressure at 300 hPa.
    text.replace(QStringLiteral("  300.0   9330  -43.5  -47.6"),
                 QStringLiteral("  300.0   9330  -43.5   60.0"));
    const SoundingRead read = readSounding(text);
    ASSERT_TRUE(read.value);
    EXPECT_FALSE(levelAt(*read.value, 931.3).temperature);
    EXPECT_EQ(levelAt(*read.value, 931.3).dewpoint, 17.5);
    EXPECT_FALSE(levelAt(*read.value, 925).temperature);
    EXPECT_EQ(levelAt(*read.value, 300).temperature, -43.5);
    EXPECT_FALSE(levelAt(*read.value, 300).dewpoint);
    EXPECT_TRUE(notesOf(*read.value).contains(QStringLiteral("1 value that is not a number")));
    EXPECT_TRUE(notesOf(*read.value).contains(QStringLiteral("2 values outside")));
}

TEST(SoundingReaders, FieldValues) {
    const struct {
        const char16_t* text;
        FieldValue::Kind kind;
        double value;
    } cases[] = {
        {u"", FieldValue::Kind::Missing, 0},        {u"   ", FieldValue::Kind::Missing, 0},
        {u"M", FieldValue::Kind::Missing, 0},       {u"-9999.00", FieldValue::Kind::Missing, 0},
        {u"-999", FieldValue::Kind::Missing, 0},    {u" -52.5 ", FieldValue::Kind::Number, -52.5},
        {u"1e3", FieldValue::Kind::Number, 1000},   {u"abc", FieldValue::Kind::Unreadable, 0},
        {u"nan", FieldValue::Kind::Unreadable, 0},  {u"inf", FieldValue::Kind::Unreadable, 0},
        {u"12,5", FieldValue::Kind::Unreadable, 0},
    };
    for (const auto& c : cases) {
        const FieldValue field = readField(QStringView(c.text));
        EXPECT_EQ(field.kind, c.kind) << QString::fromUtf16(c.text).toStdString();
        if (c.kind == FieldValue::Kind::Number) {
            EXPECT_EQ(field.value, c.value);
        }
    }
}

// An SPC text cut short of its %END% gives the levels it has, and says so; a whole one says
// nothing of it.
TEST(SoundingReaders, SpcTextWithoutItsEnd) {
    const SoundingRead cut =
        readSounding(QStringLiteral("%TITLE%\n BNA 140728/0000\n%RAW%\n989,210,32.6,23.6,265,10\n"
                                    "982,271,32,24,264,12\n943.75,610,28.1,22.76,260,25\n"));
    ASSERT_TRUE(cut.value);
    EXPECT_EQ(cut.value->levels.size(), 3u);
    EXPECT_TRUE(notesOf(*cut.value).contains(QStringLiteral("no %END%")));
    EXPECT_FALSE(notesOf(readFixture("14072800.BNA")).contains(QStringLiteral("%END%")));
}

// Whatever is not a sounding gets a message saying what was expected, or what is wrong.
TEST(SoundingReaders, TextsThatAreNoSounding) {
    const struct {
        QString text;
        const char* says;
    } cases[] = {
        {QString(), "not a sounding"},
        {QStringLiteral("hello"), "not a sounding"},
        {QStringLiteral("<html><body>404 Not Found</body></html>"), "not a sounding"},
        {QStringLiteral("a,b\n1,2\n"), "not a sounding"},
        {QStringLiteral("{}"), "not a sounding"},
        {QStringLiteral("%TITLE%"), "not a sounding"}, // cut after its title
        {QStringLiteral("%RAW%\n%END%\n"), "fewer than two levels"},
        {QStringLiteral("%RAW%\n500,5600,-20,-30,270,40\n900,1000,10,5,180,10\n%END%"),
         "must run upward"},
        {QStringLiteral("time,pressure_hPa,temperature_X\n1,1000,20\n"), "no temperature column"},
    };
    for (const auto& c : cases) {
        const SoundingRead read = readSounding(c.text);
        EXPECT_FALSE(read.value) << c.text.toStdString();
        EXPECT_TRUE(read.problem.contains(QString::fromLatin1(c.says)))
            << read.problem.toStdString();
    }
}

TEST(SoundingReaders, FilesThatCannotBeRead) {
    QTemporaryDir folder;
    EXPECT_TRUE(readSoundingFile(folder.path()).problem.contains(QStringLiteral("no file")));
    EXPECT_TRUE(readSoundingFile(folder.filePath(QStringLiteral("none")))
                    .problem.contains(QStringLiteral("There is no file")));
    QFile big(folder.filePath(QStringLiteral("big.txt")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(QByteArray(longestSoundingText + 1, ' '));
    big.close();
    EXPECT_TRUE(readSoundingFile(big.fileName()).problem.contains(QStringLiteral("longer than")));
    // Links that lead back to themselves are a loop, not a missing file; a link to nothing is.
    const QString first = folder.filePath(QStringLiteral("first")),
                  second = folder.filePath(QStringLiteral("second"));
    ASSERT_TRUE(QFile::link(second, first));
    ASSERT_TRUE(QFile::link(first, second));
    EXPECT_TRUE(readSoundingFile(first).problem.contains(QStringLiteral("loop of symbolic links")));
    const QString self = folder.filePath(QStringLiteral("self"));
    ASSERT_TRUE(QFile::link(self, self));
    EXPECT_TRUE(readSoundingFile(self).problem.contains(QStringLiteral("loop of symbolic links")));
    const QString dangling = folder.filePath(QStringLiteral("dangling"));
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("none")), dangling));
    EXPECT_TRUE(readSoundingFile(dangling).problem.contains(QStringLiteral("There is no file")));
    const QString toFile = folder.filePath(QStringLiteral("to-file"));
    QFile::copy(QStringLiteral(SOUNDING_DATA_DIR "/14072800.BNA"),
                folder.filePath(QStringLiteral("real.BNA")));
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("real.BNA")), toFile));
    EXPECT_TRUE(readSoundingFile(toFile).value);
}

} // namespace
