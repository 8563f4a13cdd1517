// SPDX-License-Identifier: MIT
#include "QtPrinting.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct CalcRun {
    int status;
    QString out;
    QString err;
};

struct CalcSetting {
    QStringList environment{"LC_ALL=C"}; // NAME=VALUE each
    QString inputFile;                   // standard input from this file instead of the input
    QString outputFile;                  // standard output into this file instead of a pipe
};

CalcSetting inLocale(const QStringList& environment) {
    CalcSetting setting;
    setting.environment = environment;
    return setting;
}

CalcSetting writingTo(const QString& file) {
    CalcSetting setting;
    setting.outputFile = file;
    return setting;
}

CalcSetting readingFrom(const QString& file) {
    CalcSetting setting;
    setting.inputFile = file;
    return setting;
}

// Runs the real program in the UTC zone and the C locale unless told otherwise, so its answers do
// not depend on the machine.
CalcRun calc(const QStringList& arguments, const QByteArray& input = {},
             const CalcSetting& setting = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TZ", "UTC");
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"})
        environment.remove(name);
    for (const QString& variable : setting.environment) {
        const qsizetype equals = variable.indexOf(u'=');
        environment.insert(variable.left(equals), variable.mid(equals + 1));
    }
    process.setProcessEnvironment(environment);
    if (!setting.inputFile.isEmpty())
        process.setStandardInputFile(setting.inputFile);
    if (!setting.outputFile.isEmpty())
        process.setStandardOutputFile(setting.outputFile);
    process.start(QStringLiteral(NIMBREL_CALC), arguments);
    if (setting.inputFile.isEmpty()) {
        process.write(input);
        process.closeWriteChannel();
    }
    process.waitForFinished();
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Whether the system locale follows the locale variables here, as it does on Linux.
bool localeFollowsTheEnvironment() {
    return calc({"windchill", "10", "12,5"}, {}, inLocale({"LC_ALL=de_DE.UTF-8"})).status == 0;
}

} // namespace

TEST(NimbrelCalc, EachCommandPrintsWhatItsPageShows) {
    const struct {
        QStringList arguments;
        int status;
        const char* out;
    } cases[] = {
        {{"convert", "1013.25", "Millibars"},
         0,
         "1013.25 millibars converts to 29.92 Inches of Hg.\n"
         "1013.25 millibars converts to 101325.00 Pascals.\n"},
        {{"convert", "45", "Degree -> Direction"}, 0, "45 degrees points to Northeast\n"},
        {{"convert", "361", "Degree -> Direction"}, 3, ""},
        {{"windchill", "10", "20"}, 0, "3.7 °F\n"},
        {{"windchill", "--metric", "16", "-7"}, 0, "-16.1 °C\n"},
        {{"heatindex", "50", "90"}, 0, "94.6 °F\n34.8 °C\n"},
        {{"humidity", "80", "60"}, 0, "51%\n"},
        {{"moisture", "80", "70", "29.92"}, 0, "65.5°F\n61.0%\n"},
        {{"severe", "cape", "3000"}, 0, "Cape: Very Unstable\n"},
        {{"severe", "tt", "20"}, 3, ""},
        {{"maptime", "1800", "--offset", "-5"}, 0, "01:00 PM\n"},
        {{"maptime", "0000"}, 0, "12:00 AM\n"},
        {{"zone"}, 0, "UTC :  0 hour(s)\n"},
        {{"windchill", "", "20"}, 1, ""},
        {{"maptime", "2400"}, 1, ""},
    };
    for (const auto& c : cases) {
        const CalcRun run = calc(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.out, QString::fromUtf8(c.out)) << c.arguments.join(' ').toStdString();
    }
}

TEST(NimbrelCalc, MessagesAndUsageGoToStandardError) {
    const CalcRun message = calc({"windchill", "abc", "20"});
    EXPECT_EQ(message.status, 1);
    EXPECT_EQ(message.err, "nimbrel-calc: Please enter a valid number!\n");
    for (const QStringList& words :
         {QStringList{"convert", "1", "furlongs"}, QStringList{"severe", "xx", "1"},
          QStringList{"windchill", "10"}, QStringList{"windchill", "1", "2", "--celsius"},
          QStringList{"maptime", "1200", "--offset"},
          QStringList{"maptime", "1200", "--offset", "x"}, QStringList{"fly"}, QStringList{}}) {
        const CalcRun usage = calc(words);
        EXPECT_EQ(usage.status, 2) << words.join(' ').toStdString();
        EXPECT_TRUE(usage.out.isEmpty());
        EXPECT_FALSE(usage.err.isEmpty());
    }
    EXPECT_TRUE(calc({"convert", "1", "furlongs"}).err.contains("Meters Per Second"));
    EXPECT_TRUE(calc({"severe", "xx", "1"}).err.contains("tt, ki, li, sweat, cape"));
    EXPECT_EQ(calc({"--help"}).status, 0);
    EXPECT_EQ(calc({"-h"}).out, calc({"--help"}).out);
    EXPECT_TRUE(calc({"--version"}).out.startsWith("nimbrel-calc "));
}

TEST(NimbrelCalc, BatchAnswersEveryLineOnOneLine) {
    const QByteArray input = "convert\t1\tInches of Hg\r\n"
                             "bogus\n"
                             "windchill\t10\t20\n"
                             "humidity\t50\t60\n"
                             "\n"
                             "severe\ttt\t20\n"
                             "heatindex\t50\t90\n"
                             "convert\t 5\tCelsius";
    const CalcRun run = calc({"--batch"}, input);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "ok\t1 Inches of Hg converts to 34 millibars.\t"
              "1 Inches of Hg converts to 3400.00 pascals.\n"
              "usage\tunknown command \"bogus\"\n"
              "ok\t3.7 °F\n"
              "message\tIt is extremely rare to see the air temperature less than the "
              "dewpoint temperature. Please enter another value.\n"
              "usage\tunknown command \"\"\n"
              "none\n"
              "ok\t94.6 °F\t34.8 °C\n"
              "ok\t 5°C converted to Fahrenheit: 41.0°F\t 5°C converted to Kelvin: 278.1°K\n");
}

namespace {

// A wind chill line of `length` bytes, made long with blanks around its number.
QByteArray windChillLine(qsizetype length) {
    const QByteArray start = "windchill\t10\t";
    return start + QByteArray(length - start.size() - 2, ' ') + "20";
}

} // namespace

// Lines that were once answered wrongly: each must give exactly its one answer line.
TEST(NimbrelCalc, BatchAnswersHostileLinesOnOneLineEach) {
    const QByteArray longLine = windChillLine(1 << 21);
    const QByteArray longest = windChillLine(1 << 20);
    const QByteArray tooLong = windChillLine((1 << 20) + 1);
    const struct {
        QByteArray line;
        const char* answer;
    } cases[] = {
        // A character cut off at the end of a line is no part of a number, nor of a unit.
        {"windchill\t10\t20\xe2\x82", "message\tPlease enter a valid number!"},
        {"convert\t5\tCelsius\xe2\x82",
         "usage\tunknown UNIT \"Celsius\xef\xbf\xbd\xef\xbf\xbd\"; UNIT is one of: Fahrenheit, "
         "Celsius, Kelvin, Millibars, Inches of Hg, Pascals, Inches, Centimeters, Millimeters, "
         "MPH, Knots, Kilometers Per Hour, Degree -> Direction, Meters Per Second"},
        // Blanks around a number are repeated with it, escaped when they break a line.
        {"convert\t5\r\tCelsius",
         "ok\t5\\r°C converted to Fahrenheit: 41.0°F\t5\\r°C converted to Kelvin: 278.1°K"},
        {"convert\t5\x0b\tCelsius", "ok\t5\\u000b°C converted to Fahrenheit: 41.0°F\t"
                                    "5\\u000b°C converted to Kelvin: 278.1°K"},
        {"convert\t5\x0c\tCelsius", "ok\t5\\u000c°C converted to Fahrenheit: 41.0°F\t"
                                    "5\\u000c°C converted to Kelvin: 278.1°K"},
        {"convert\t5\xc2\x85\tCelsius", "ok\t5\\u0085°C converted to Fahrenheit: 41.0°F\t"
                                        "5\\u0085°C converted to Kelvin: 278.1°K"},
        {"convert\t\xe2\x80\xa8"
         "5\xe2\x80\xa9\tCelsius",
         "ok\t\\u20285\\u2029°C converted to Fahrenheit: 41.0°F\t"
         "\\u20285\\u2029°C converted to Kelvin: 278.1°K"},
        // A line too long to hold is not read at all; its line end is not part of its length.
        {longLine, "usage\tline longer than 1048576 bytes"},
        {longest, "ok\t3.7 °F"},
        {longest + "\r", "ok\t3.7 °F"},
        {tooLong, "usage\tline longer than 1048576 bytes"},
        {tooLong + "\r", "usage\tline longer than 1048576 bytes"},
    };
    for (const auto& c : cases) {
        const CalcRun run = calc({"--batch"}, c.line + "\nwindchill\t10\t20\n");
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, QString(QString::fromUtf8(c.answer) + "\nok\t3.7 °F\n"))
            << c.line.left(40).toStdString();
    }
}

// A file saved with a byte-order mark starts as any other; a mark later on is no part of one.
TEST(NimbrelCalc, BatchSkipsAByteOrderMarkThatStartsTheInput) {
    const struct {
        QByteArray input;
        const char* out;
    } cases[] = {
        {"\xef\xbb\xbfwindchill\t10\t20\n\xef\xbb\xbfwindchill\t10\t20\n",
         "ok\t3.7 °F\nusage\tunknown command \"\xef\xbb\xbfwindchill\"\n"},
        {"\xef\xbb\xbf\r\n", "usage\tunknown command \"\"\n"},
        {"\xef\xbb\xbf", ""},
        {"\xef\xbb", "usage\tunknown command \"\xef\xbf\xbd\xef\xbf\xbd\"\n"},
    };
    for (const auto& c : cases) {
        const CalcRun run = calc({"--batch"}, c.input);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, QString::fromUtf8(c.out)) << c.input.toPercentEncoding().toStdString();
    }
}

// The escapes cannot be mistaken for one another: a backslash is doubled.
TEST(NimbrelCalc, BatchEscapesControlCharactersAndLineBreaks) {
    const CalcRun run =
        calc({"--batch"}, "a\\n\x01\x7f\xc2\x80\xe2\x80\xa8\xed\xa0\x80\xf0\x9f\x8c\xa7\n");
    EXPECT_EQ(run.out, QString::fromUtf8("usage\tunknown command \"a\\\\n\\u0001\\u007f\\u0080"
                                         "\\u2028\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd🌧\"\n"));
}

TEST(NimbrelCalc, FailedReadsAndWritesAreReported) {
    if (!QFile::exists("/dev/full"))
        GTEST_SKIP() << "no device that is always full";
    const struct {
        QStringList arguments;
        CalcSetting setting;
    } cases[] = {
        {{"--help"}, writingTo("/dev/full")},
        {{"-h"}, writingTo("/dev/full")},
        {{"--version"}, writingTo("/dev/full")},
        {{"windchill", "10", "20"}, writingTo("/dev/full")},
        {{"--batch"}, writingTo("/dev/full")},
        {{"--batch"}, readingFrom(QDir::tempPath())},
    };
    for (const auto& c : cases) {
        const CalcRun run = calc(c.arguments, "windchill\t10\t20\n", c.setting);
        EXPECT_EQ(run.status, 4) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.startsWith("nimbrel-calc: cannot ")) << run.err.toStdString();
    }
}

// Scripts read its words: they stay English whatever language the user reads the desktop program
// in, though its translation lies beside it in the build folder.
TEST(NimbrelCalc, SpeaksEnglishInEveryLanguage) {
    const CalcSetting german = inLocale({"LANG=de_DE.UTF-8", "LC_MESSAGES=de_DE.UTF-8"});
    EXPECT_EQ(calc({"windchill", "abc", "20"}, {}, german).err,
              "nimbrel-calc: Please enter a valid number!\n");
    EXPECT_TRUE(calc({"convert", "90", "Degree -> Direction"}, {}, german).out.contains("East"));
}

// Numbers are read where the desktop program reads them: LC_ALL, then LC_NUMERIC, then LANG.
TEST(NimbrelCalc, ReadsNumbersUnderTheNumericLocale) {
    if (!localeFollowsTheEnvironment())
        GTEST_SKIP() << "the system locale does not follow LC_ALL here";
    const struct {
        QStringList environment;
        const char* temperature;
        int status;
    } cases[] = {
        {{"LANG=en_US.UTF-8", "LC_NUMERIC=de_DE.UTF-8"}, "12,5", 0},
        {{"LANG=en_US.UTF-8", "LC_NUMERIC=de_DE.UTF-8"}, "12.5", 1},
        {{"LANG=de_DE.UTF-8", "LC_NUMERIC=en_US.UTF-8"}, "12,5", 1},
        {{"LANG=de_DE.UTF-8"}, "12,5", 0},
        {{"LC_ALL=de_DE.UTF-8", "LC_NUMERIC=en_US.UTF-8"}, "12,5", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(calc({"windchill", "10", c.temperature}, {}, inLocale(c.environment)).status,
                  c.status)
            << c.environment.join(' ').toStdString() << ' ' << c.temperature;
}

// The second length is worked out from the first as shown, read back in the locale's own signs.
TEST(NimbrelCalc, ChainsThroughTheShownValueInEveryLocale) {
    if (!localeFollowsTheEnvironment())
        GTEST_SKIP() << "the system locale does not follow LC_ALL here";
    const CalcRun run =
        calc({"convert", "-1", "Centimeters"}, {}, inLocale({"LC_ALL=ar_EG.UTF-8"}));
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.contains(QString::fromUtf8("9٫91 millimeters."))) << run.out.toStdString();
}

// Reports of denismakhlin/denismakhlin.github.io, weather-map/california.js, and a bulletin
// framed around one of them.
TEST(NimbrelCalc, DecodesReportsAsTextOrJson) {
    const QString kf70 = "KF70 111455Z AUTO 00000KT M1/4SM OVC002 07/07 A3020 RMK AO1";
    const CalcRun plain = calc({"decode", kf70});
    EXPECT_EQ(plain.status, 0);
    EXPECT_TRUE(plain.out.startsWith(kf70 + "\n  KF70     station KF70\n"))
        << qPrintable(plain.out);
    EXPECT_TRUE(plain.out.contains("  M1/4SM   visibility less than 1/4 statute mile (402 m)\n"));

    const CalcRun json = calc({"decode", "--json", kf70, "KHAF 111515Z AUTO 00000KT 1 3/4SM BR"});
    EXPECT_EQ(json.status, 0);
    const QStringList lines = json.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    const QJsonObject first = QJsonDocument::fromJson(lines[0].toUtf8()).object();
    EXPECT_EQ(first["station"].toString(), "KF70");
    EXPECT_EQ(first["kind"], QJsonValue());
    EXPECT_EQ(first["visibility"]["qualifier"].toString(), "less");
    EXPECT_EQ(first["derived"]["flight_category"].toString(), "LIFR");
    EXPECT_EQ(QJsonDocument::fromJson(lines[1].toUtf8())["visibility"]["statute_miles"], 1.75);
    // The station's name from the table beside the program; null for a station not in it.
    EXPECT_EQ(first["station_name"], QJsonValue());
    EXPECT_EQ(QJsonDocument::fromJson(lines[1].toUtf8())["station_name"].toString(),
              "HALF MOON BAY AIRPORT");
    EXPECT_TRUE(calc({"decode", "KHAF 111515Z AUTO 00000KT"})
                    .out.contains("  KHAF     station KHAF, HALF MOON BAY AIRPORT\n"));

    // From standard input: bulletins, folded lines, one JSON object a report.
    const CalcRun stream =
        calc({"decode", "--json"}, "\x01\r\r\n123\r\r\nSAUS70 KWBC 111500\r\r\nKBAB 111458Z AUTO "
                                   "00000KT 10SM BKN110 07/06\r\r\n A3029 RMK AO2 SLP261=\r\r\n"
                                   "\x03\nKF70 111455Z AUTO 00000KT M1/4SM OVC002 07/07 A3020\n");
    EXPECT_EQ(stream.status, 0);
    const QStringList objects = stream.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(objects.size(), 2);
    const QJsonObject bulletin = QJsonDocument::fromJson(objects[0].toUtf8()).object();
    EXPECT_EQ(bulletin["kind"].toString(), "METAR");
    EXPECT_EQ(bulletin["remarks"]["sea_level_pressure_hpa"], 1026.1);
    EXPECT_EQ(bulletin["unparsed"].toArray().size(), 0);
    EXPECT_EQ(bulletin["station_name"].toString(), "BEALE AIR FORCE BASE");

    EXPECT_EQ(calc({"decode"}, "\n\n").status, 3);
    EXPECT_EQ(calc({"decode", " "}).status, 3);
}

// --at DDHHMM: each TAF with what it forecasts then, from the words or from standard input; a
// time no TAF's day, hour and minute can be is a usage error.
TEST(NimbrelCalc, DecodeAtGivesWhatEachTafForecastsThen) {
    const QString taf = "TAF EGLL 301700Z 3018/0124 22010KT 9999 BKN040 BECMG 3022/0100 4000 BR "
                        "BKN008 TEMPO 0106/0112 CAVOK";
    const QString metar = "METAR EGLL 301650Z 22010KT 9999 BKN040 12/08 Q1013";
    const struct {
        QString at;
        QString inForce; // [] outside the validity
        QString category;
    } cases[] = {
        {"302300", "[1,0]", "IFR"}, {"010700", "[0,2]", "IFR"},
        {"301800", "[0]", "VFR"},   {"012359", "[0]", "IFR"},
        {"020000", "[]", ""},       {"310600", "[]", ""}, // the 1st follows the 30th
    };
    for (const auto& c : cases) {
        const CalcRun run = calc({"decode", "--json", "--at", c.at}, (taf + "\n" + metar).toUtf8());
        EXPECT_EQ(run.status, 0) << qPrintable(run.err);
        const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 2) << qPrintable(run.out);
        const QJsonObject at = QJsonDocument::fromJson(lines[0].toUtf8())["forecast_at"].toObject();
        EXPECT_EQ(QJsonDocument(at["in_force"].toArray()).toJson(QJsonDocument::Compact),
                  c.inForce.toUtf8())
            << qPrintable(c.at);
        EXPECT_EQ(at["flight_category"].toString(), c.category) << qPrintable(c.at);
        EXPECT_EQ(at["within_validity"].toBool(), !c.category.isEmpty()) << qPrintable(c.at);
        EXPECT_FALSE(QJsonDocument::fromJson(lines[1].toUtf8()).object().contains("forecast_at"));
    }

    const CalcRun plain = calc({"decode", "--at", "010700", taf, metar});
    EXPECT_EQ(plain.status, 0);
    EXPECT_TRUE(plain.out.contains("  Forecast for day 1, 07:00 UTC\n"
                                   "    in force: BASE from day 30, 18:00 UTC to day 1, 24:00 UTC\n"
                                   "    in force: TEMPO from day 1, 06:00 UTC to day 1, 12:00 UTC\n"
                                   "    wind from 220° at 10 kt\n"
                                   "    visibility 4000 m\n"
                                   "    mist\n"))
        << qPrintable(plain.out);
    EXPECT_TRUE(plain.out.contains(
        "    flight category IFR (the worst of the conditions in force)\n\n" + metar))
        << qPrintable(plain.out);
    EXPECT_TRUE(calc({"decode", "--at", "020000", taf})
                    .out.endsWith("  Forecast for day 2, 00:00 UTC: outside the validity\n"));

    for (const QStringList& words :
         {QStringList{"decode", "--at", "322300", taf},
          QStringList{"decode", "--at", "302400", taf},
          QStringList{"decode", "--at", "302360", taf},
          QStringList{"decode", "--at", "002300", taf}, QStringList{"decode", "--at", "3023", taf},
          QStringList{"decode", "--at", "30230Z", taf}, QStringList{"decode", taf, "--at"},
          QStringList{"decode", "--json", "--at"}}) {
        const CalcRun run = calc(words);
        EXPECT_EQ(run.status, 2) << qPrintable(words.join(' '));
        EXPECT_TRUE(run.err.startsWith("nimbrel-calc: --at takes DDHHMM")) << qPrintable(run.err);
    }
}

namespace {

QStringList reportsOf(const QString& jsonLines) {
    QStringList reports;
    for (const QString& line : jsonLines.split(u'\n', Qt::SkipEmptyParts))
        reports << QJsonDocument::fromJson(line.toUtf8())["report"].toString();
    return reports;
}

} // namespace

// One report a line gives one object a line, whatever ends the lines, and a line that is no
// report stays apart. Reports of california.js, weatherinfous.js, the TAF NIL and the older TAF
// of a feed (the UTO8 line is a real one of the same feed).
TEST(NimbrelCalc, DecodesEachLineOfStandardInputApart) {
    const QString kfat = "KFAT 111513Z 00000KT 1/8SM R29R/2200V4500FT FG VV002 06/06 A3032 RMK "
                         "AO2 SFC VIS 1/4 T00610061";
    const QString khaf = "KHAF 111515Z AUTO 00000KT 1 3/4SM BR OVC003 10/09 A3028 RMK AO2";
    const QString uto8 = "UTO8 M M M 160/-10/-14/3017/M/ PK WND 2922 2354Z";
    const QString tnca = "TAF TNCA 281600Z NIL";
    const QString egdg = "EGDG 011206 04012KT 9999 SCT020";
    const struct {
        QByteArray input;
        QStringList reports;
    } cases[] = {
        {(kfat + "\r" + khaf + "\r").toUtf8(), {kfat, khaf}},
        {(kfat + "\r\n" + khaf + "\n" + kfat).toUtf8(), {kfat, khaf, kfat}},
        {(kfat + "\r\r\n" + khaf + "\r\r\n").toUtf8(), {kfat, khaf}},
        {(khaf + "\n" + uto8 + "\n" + kfat + "\n").toUtf8(), {khaf, uto8, kfat}},
        {(tnca + "\n" + egdg + "\n").toUtf8(), {tnca, egdg}},
    };
    for (const auto& c : cases) {
        const CalcRun run = calc({"decode", "--json"}, c.input);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(reportsOf(run.out), c.reports) << c.input.toStdString();
    }
}

// A line too long to hold is cut between its groups, never inside one nor inside a character,
// wherever the cut falls.
TEST(NimbrelCalc, CutsALongLineOnlyBetweenGroups) {
    const QStringList groups{
        "KBAB", "111458Z", "AUTO", "00000KT", "FEW050", "RMK", QString::fromUtf8("ÉTÉ")};
    for (int shift = 0; shift < 7; ++shift) {
        const QByteArray line = "KBAB 111458Z AUTO 00000KT" + QByteArray(shift, ' ') +
                                QByteArray(" FEW050").repeated(6000) + " RMK" +
                                QByteArray(" \xc3\x89T\xc3\x89").repeated(9000);
        const CalcRun run = calc({"decode", "--json"}, line + "\n");
        EXPECT_EQ(run.status, 0);
        const QStringList reports = reportsOf(run.out);
        EXPECT_GT(reports.size(), 1);
        for (const QString& report : reports)
            for (const QString& group : report.split(u' '))
                ASSERT_TRUE(groups.contains(group)) << shift << ": " << group.toStdString();
    }
}

// Text in which not one group can be read says so; no text at all is no report.
TEST(NimbrelCalc, DecodeSaysWhenNoReportIsRecognised) {
    const struct {
        QStringList arguments;
        QByteArray input;
        int status;
        const char* err;
    } cases[] = {
        {{"decode", "XYZZY"}, {}, 1, "nimbrel-calc: No report recognised in the text.\n"},
        {{"decode"}, "XYZZY\n@@\n", 1, "nimbrel-calc: No report recognised in the text.\n"},
        {{"decode", "--json"}, "XYZZY\nKHAF 111515Z AUTO 00000KT\n", 0, ""},
        {{"decode", "XYZZY", "KHAF 111515Z AUTO 00000KT"}, {}, 0, ""},
        {{"decode"}, "", 3, ""},
        {{"decode", ""}, {}, 3, ""},
    };
    for (const auto& c : cases) {
        const CalcRun run = calc(c.arguments, c.input);
        EXPECT_EQ(run.status, c.status) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.err, c.err) << c.arguments.join(' ').toStdString();
    }
}

// Wind chill and heat index in both units, each rounded from the formula's own value. Reports of
// washington.js and weatherdata.js.
TEST(NimbrelCalc, GivesDerivedTemperaturesInCelsiusAndFahrenheit) {
    const struct {
        const char* report;
        const char* line;
    } cases[] = {
        {"K1YT 111516Z AUTO 20003KT 10SM -RA OVC023 01/M01 A2992 RMK AO2 CIG 023V036 SLPNO $",
         "  wind chill -0.7 °C, 30.8 °F (NWS 2001 formula)\n"},
        {"YCCY 092100Z AUTO 00000KT //// // ////// 31/18 Q1009",
         "  heat index 31.9 °C, 89.4 °F (NWS algorithm: Rothfusz regression with its "
         "adjustments)\n"},
    };
    for (const auto& c : cases) {
        const CalcRun run = calc({"decode", c.report});
        EXPECT_EQ(run.status, 0);
        EXPECT_TRUE(run.out.contains(QString::fromUtf8(c.line))) << run.out.toStdString();
    }
}

TEST(NimbrelCalc, BatchDecodesOneReportALine) {
    const CalcRun run = calc({"--batch"}, "decode\t--json\tKF70 111455Z AUTO 00000KT M1/4SM\n"
                                          "decode\tKXYZ 031200Z ZZZ\n"
                                          "decode\n"
                                          "decode\t-\n");
    EXPECT_EQ(run.status, 0);
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith("ok\t{\"altimeter_hpa\":null,")) << qPrintable(lines[0]);
    EXPECT_EQ(lines[1], "ok\tKXYZ 031200Z ZZZ\t  KXYZ     station KXYZ\t  031200Z  observed day 3, "
                        "12:00 UTC\t  ZZZ      not understood\t  Not understood: ZZZ");
    EXPECT_EQ(lines[2], "usage\tusage: nimbrel-calc decode [--json] [--at DDHHMM] REPORT...");
    // A batch line has no standard input of its own.
    EXPECT_EQ(lines[3], lines[2]);
}

// The sounding command reads a whole file: the program runs it from its words, a batch line not.
TEST(NimbrelCalc, SoundingRunsFromTheCommandLineOnly) {
    const CalcRun run = calc({"sounding", "--json", SOUNDING_DATA_DIR "/14072800.BNA"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("\"station\": \"BNA\"")));
    EXPECT_EQ(calc({"sounding"}, "%RAW%\n").status, 1);
    EXPECT_EQ(calc({"--batch"}, "sounding\n").out,
              QStringLiteral("usage\tsounding reads a file, not a batch line\n"));
    EXPECT_TRUE(calc({"--help"}).out.contains(QStringLiteral("nimbrel-calc sounding [--json]")));
}

// Every command, with or without its other words, prints its own usage when asked, as the
// result of the command.
TEST(NimbrelCalc, EveryCommandPrintsItsUsageWhenAsked) {
    const struct {
        QStringList arguments;
        const char* usage;
    } cases[] = {
        {{"convert", "--help"}, "usage: nimbrel-calc convert VALUE UNIT\nUNIT: Fahrenheit, "},
        {{"windchill", "-h"}, "usage: nimbrel-calc windchill SPEED TEMPERATURE [--metric]\n"},
        {{"heatindex", "50", "--help"}, "usage: nimbrel-calc heatindex "},
        {{"humidity", "--celsius", "-h"}, "usage: nimbrel-calc humidity "},
        {{"moisture", "--help"}, "usage: nimbrel-calc moisture "},
        {{"severe", "xx", "-h"}, "usage: nimbrel-calc severe INDEX VALUE\nINDEX: tt, ki, "},
        {{"maptime", "--help"}, "usage: nimbrel-calc maptime HHMM [--offset HOURS]\nHOURS: "},
        {{"zone", "-h"}, "usage: nimbrel-calc zone\n"},
        {{"decode", "--help"},
         "usage: nimbrel-calc decode [--json] [--at DDHHMM] [REPORT...]\nREPORT: "},
        {{"decode", "--json", "KOKC 041200Z 00000KT", "-h"}, "usage: nimbrel-calc decode "},
        {{"sounding", "--help"}, "usage: nimbrel-calc sounding [--json] "},
        {{"sounding", "/no/such/sounding", "-h"}, "usage: nimbrel-calc sounding "},
        {{"fetch", "--help"},
         "usage: nimbrel-calc fetch metar|taf STATION... [--hours N] [--from URL] [--timeout "
         "SECONDS]\n       nimbrel-calc fetch sounding STATION "},
        {{"fetch", "taf", "KOKC", "-h"}, "usage: nimbrel-calc fetch metar|taf STATION... "},
        {{"fetch", "sounding", "--help"}, "usage: nimbrel-calc fetch sounding STATION "},
        {{"--help", "maptime"}, "usage: nimbrel-calc maptime HHMM [--offset HOURS]\n"},
        {{"-h", "decode"}, "usage: nimbrel-calc decode [--json] [--at DDHHMM] [REPORT...]\n"},
        {{"--help", "fetch"}, "usage: nimbrel-calc fetch metar|taf STATION... "},
    };
    for (const auto& c : cases) {
        const CalcRun run = calc(c.arguments);
        EXPECT_EQ(run.status, 0) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.out.startsWith(QString::fromUtf8(c.usage))) << run.out.toStdString();
        EXPECT_TRUE(run.out.endsWith("-- ends them.\n")) << run.out.toStdString();
        EXPECT_EQ(run.err, "") << c.arguments.join(' ').toStdString();
    }
}

namespace {

const QString oneReport = "KOKC 041152Z 18012KT 10SM FEW250 12/04 A2992";

QString plainDecoded(const QString& report) {
    return calc({"decode", report}).out;
}

} // namespace

// "--" ends the options, "--name=value" is "--name value", and "-" is standard input, as
// everywhere else on the command line; a value may begin with a hyphen.
TEST(NimbrelCalc, ReadsOptionsAsOtherCommandsDo) {
    const QString oun = SOUNDING_DATA_DIR "/1999050400-OUN.csv";
    const struct {
        QStringList arguments;
        QByteArray input;
        int status;
        QString out; // how standard output begins
        QString err; // how standard error begins
    } cases[] = {
        {{"convert", "--", "-5", "Celsius"}, {}, 0, "-5°C converted to Fahrenheit: 23.0°F", ""},
        {{"convert", "-5", "Celsius"}, {}, 0, "-5°C converted to Fahrenheit: 23.0°F", ""},
        {{"windchill", "--", "16", "-7", "--metric"},
         {},
         2,
         "",
         "nimbrel-calc: usage: "
         "nimbrel-calc windchill SPEED "
         "TEMPERATURE [--metric]"},
        {{"windchill", "16", "-7", "--metric"}, {}, 0, "-16.1 °C", ""},
        {{"windchill", "--metric=yes", "16", "-7"},
         {},
         2,
         "",
         "nimbrel-calc: usage: "
         "nimbrel-calc windchill SPEED "
         "TEMPERATURE [--metric]"},
        {{"maptime", "1800", "--offset=-5"}, {}, 0, "01:00 PM", ""},
        {{"maptime", "1800", "--offset", "-5"}, {}, 0, "01:00 PM", ""},
        {{"maptime", "--offset=-5", "--offset=-5", "1800"},
         {},
         2,
         "",
         "nimbrel-calc: usage: "
         "nimbrel-calc maptime HHMM "
         "[--offset HOURS]"},
        {{"maptime", "1800", "--offset="},
         {},
         2,
         "",
         "nimbrel-calc: --offset takes whole hours, such as -5 or 2"},
        {{"maptime", "1800", "--offsets", "2"},
         {},
         2,
         "",
         "nimbrel-calc: usage: "
         "nimbrel-calc maptime HHMM "
         "[--offset HOURS]"},
        {{"decode", "--", oneReport}, {}, 0, oneReport, ""},
        {{"decode", "--", "--help"}, {}, 1, "", "nimbrel-calc: No report recognised in the text."},
        {{"decode", "-"}, oneReport.toUtf8(), 0, oneReport, ""},
        {{"decode", "--json", "-"}, oneReport.toUtf8(), 0, "{\"altimeter_hpa\":1013.2,", ""},
        {{"decode", "-", oneReport},
         {},
         2,
         "",
         "nimbrel-calc: decode reads either its REPORT words or standard input (-)"},
        {{"decode", "--json=yes", oneReport}, {}, 2, "", "nimbrel-calc: --json takes no value"},
        {{"decode", "--xml", oneReport}, {}, 2, "", "nimbrel-calc: decode has no option --xml"},
        {{"decode", "--at=041200", oneReport}, {}, 0, oneReport, ""},
        {{"decode", "--at=0412", oneReport}, {}, 2, "", "nimbrel-calc: --at takes DDHHMM, "},
        {{"sounding", "--parcel=surface", "--json", oun}, {}, 0, "{", ""},
        {{"sounding", "--parcel=surface", "--parcel", "mixed", oun},
         {},
         2,
         "",
         "nimbrel-calc: --parcel is given twice"},
        {{"sounding", "--mixed-layer=1km", oun},
         {},
         2,
         "",
         "nimbrel-calc: --mixed-layer takes 100hpa or 500m"},
        {{"sounding", "--", oun}, {}, 0, "Station: OUN", "nimbrel-calc: note: "},
        {{"fetch", "metar", "KOKC", "--hours=0"},
         {},
         2,
         "",
         "nimbrel-calc: --hours takes a whole number of hours from 1 to 96"},
        {{"fetch", "metar", "KOKC", "--timeout="},
         {},
         2,
         "",
         "nimbrel-calc: --timeout takes seconds, more than 0 and at most 3600"},
        {{"fetch", "taf", "--hours=2", "KOKC"},
         {},
         2,
         "",
         "nimbrel-calc: fetch taf has no option --hours=2"},
    };
    for (const auto& c : cases) {
        const CalcRun run = calc(c.arguments, c.input);
        const std::string words = c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.status, c.status) << words;
        EXPECT_EQ(run.out.left(c.out.size()), c.out) << words;
        EXPECT_EQ(run.err.left(c.err.size()), c.err) << words;
        EXPECT_EQ(run.out.isEmpty(), c.out.isEmpty()) << words;
        EXPECT_EQ(run.err.isEmpty(), c.err.isEmpty()) << words;
    }
    QFile sounding(oun);
    ASSERT_TRUE(sounding.open(QIODevice::ReadOnly));
    EXPECT_TRUE(calc({"sounding", "-"}, sounding.readAll()).out.contains("\nLevels: "));
    EXPECT_EQ(calc({"decode", "-"}, oneReport.toUtf8()).out, plainDecoded(oneReport));
}

// Whatever goes wrong, a script's log tells which program said it; the messages' own words stay
// as the pages write them.
TEST(NimbrelCalc, EveryLineOnStandardErrorNamesTheProgram) {
    const struct {
        QStringList arguments;
        QByteArray input;
    } cases[] = {
        {{"windchill", "abc", "20"}, {}},
        {{"windchill", "10"}, {}},
        {{"fly"}, {}},
        {{}, {}},
        {{"decode", "XYZZY"}, {}},
        {{"decode"}, "XYZZY\n"},
        {{"decode", "--bogus"}, {}},
        {{"sounding"}, "hello\n"},
        {{"sounding", "--xml"}, {}},
        {{"sounding", "/no/such/sounding"}, {}},
        {{"sounding", SOUNDING_DATA_DIR "/1999050400-OUN.csv"}, {}}, // its notes
        {{"fetch"}, {}},
        {{"fetch", "metar"}, {}},
        {{"fetch", "metar", "KOKC", "--from", "ftp://127.0.0.1/"}, {}},
    };
    for (const auto& c : cases) {
        const CalcRun run = calc(c.arguments, c.input);
        const std::string words = c.arguments.join(' ').toStdString();
        EXPECT_FALSE(run.err.isEmpty()) << words;
        for (const QString& line : run.err.split(u'\n', Qt::SkipEmptyParts))
            EXPECT_TRUE(line.startsWith("nimbrel-calc: ")) << words << ": " << line.toStdString();
    }
}
