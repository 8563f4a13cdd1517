// SPDX-License-Identifier: MIT
#include "QtPrinting.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct CalcRun {
    int status;
    QString out;
    QString err;
};

// Runs the real program in the UTC zone and the C locale, so its answers do not depend on the
// machine.
CalcRun calc(const QStringList& arguments, const QByteArray& input = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TZ", "UTC");
    environment.insert("LC_ALL", "C");
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(NIMBREL_CALC), arguments);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished();
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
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
              "usage\n"
              "ok\t3.7 °F\n"
              "message\tIt is extremely rare to see the air temperature less than the "
              "dewpoint temperature. Please enter another value.\n"
              "usage\n"
              "none\n"
              "ok\t 5°C converted to Fahrenheit: 41.0°F\t 5°C converted to Kelvin: 278.1°K\n");
}
