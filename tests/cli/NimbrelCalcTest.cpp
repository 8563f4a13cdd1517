// SPDX-License-Identifier: MIT
#include "QtPrinting.h"

#include <QDir>
#include <QFile>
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
    EXPECT_EQ(message.err, "Please enter a valid number!\n");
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
    EXPECT_TRUE(calc({"--version"}).out.startsWith("nimbrel-calc "));
}

TEST(NimbrelCalc, BatchAnswersEveryLineOnOneLine) {
    const QByteArray input = "convert\t1\tInches of Hg\r\n"
                             "bogus\n"
                             "windchill\t10\t20\n"
                             "humidity\t50\t60\n"
                             "\n"
                             "severe\ttt\t20\n"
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
              "ok\t 5°C converted to Fahrenheit: 41.0°F\t 5°C converted to Kelvin: 278.1°K\n");
}

// Lines that were once answered wrongly: each must give exactly its one answer line.
TEST(NimbrelCalc, BatchAnswersHostileLinesOnOneLineEach) {
    const QByteArray longLine = "windchill\t10\t" + QByteArray(1 << 21, ' ') + "20";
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
        // A line too long to hold is not read at all.
        {longLine, "usage\tline longer than 1048576 bytes"},
    };
    for (const auto& c : cases) {
        const CalcRun run = calc({"--batch"}, c.line + "\nwindchill\t10\t20\n");
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, QString(QString::fromUtf8(c.answer) + "\nok\t3.7 °F\n"))
            << c.line.left(40).toStdString();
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
