// SPDX-License-Identifier: MIT
#include "app/ProgramArguments.h"
#include "QtPrinting.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

using namespace nimbrel::app;

using nimbrel::app::ProgramArguments;
using nimbrel::app::readProgramArguments;
using Action = ProgramArguments::Action;

TEST(ProgramArguments, OwnOptionsQtOptionsAndRefusals) {
    const struct {
        QStringList arguments;
        Action action;
        QString display;
        bool windowSystemGiven;
    } cases[] = {
        {{}, Action::Start, "", false},
        {{"--help"}, Action::Help, "", false},
        {{"-h"}, Action::Help, "", false},
        {{"--version"}, Action::Version, "", false},
        {{"-v"}, Action::Version, "", false},
        {{"--version", "--help"}, Action::Version, "", false},
        {{"-style", "fusion", "--help"}, Action::Help, "", false},
        // Qt's options, with one dash or two, and their values, whatever these look like.
        {{"-platform", "offscreen"}, Action::Start, "", true},
        {{"--platform", "xcb"}, Action::Start, "", true},
        {{"-display", ":1"}, Action::Start, ":1", true},
        {{"-style", "--help"}, Action::Start, "", false},
        {{"-qwindowtitle", "My weather", "-qwindowgeometry", "400x300+0+0"},
         Action::Start,
         "",
         false},
        {{"-style=fusion", "-stylesheet=a.qss", "-reverse", "-session", "1a2b"},
         Action::Start,
         "",
         false},
        {{"-platformtheme", "gtk3", "-plugin", "evdevtouch", "-qmljsdebugger=port:1234"},
         Action::Start,
         "",
         false},
        // A value option at the very end is left to Qt, which ignores it.
        {{"-style"}, Action::Start, "", false},
        {{"--bogus"}, Action::Refuse, "", false},
        {{"-x"}, Action::Refuse, "", false},
        {{"-"}, Action::Refuse, "", false},
        {{"--"}, Action::Refuse, "", false},
        {{"forecast.txt"}, Action::Refuse, "", false},
        {{"--help", "--bogus"}, Action::Refuse, "", false},
        {{"-platform=offscreen"}, Action::Refuse, "", false},
        {{"--style-sheet", "a.qss"}, Action::Refuse, "", false},
    };
    for (const auto& c : cases) {
        const ProgramArguments read = readProgramArguments(c.arguments);
        const std::string label = c.arguments.join(' ').toStdString();
        EXPECT_EQ(read.action, c.action) << label;
        EXPECT_EQ(read.display, c.display) << label;
        EXPECT_EQ(read.windowSystemGiven, c.windowSystemGiven) << label;
        EXPECT_EQ(read.complaint.isEmpty(), c.action != Action::Refuse) << label;
    }
}

TEST(ProgramArguments, ARefusalIsOneLineNamingTheWord) {
    for (const QString word : {"--bogus", "forecast.txt"}) {
        const QString complaint = readProgramArguments({"-style", "fusion", word}).complaint;
        EXPECT_TRUE(complaint.startsWith("nimbrel: ")) << complaint.toStdString();
        EXPECT_TRUE(complaint.contains("\"" + word + "\"")) << complaint.toStdString();
        EXPECT_TRUE(complaint.contains("--help")) << complaint.toStdString();
        EXPECT_FALSE(complaint.contains('\n')) << complaint.toStdString();
    }
}

// A display named is still an X display to choose a platform for; a platform named is not ours
// to choose.
TEST(ProgramArguments, OnlyThePlatformOptionChoosesThePlatform) {
    EXPECT_TRUE(readProgramArguments({"-platform", "xcb"}).platformGiven);
    EXPECT_TRUE(readProgramArguments({"--platform", "wayland"}).platformGiven);
    EXPECT_FALSE(readProgramArguments({"-display", ":1"}).platformGiven);
    EXPECT_FALSE(readProgramArguments({"-platformtheme", "gtk3"}).platformGiven);
    EXPECT_FALSE(readProgramArguments({"-platform"}).platformGiven);
}

// A help or a version that did not reach its reader is no success, and says so.
TEST(ProgramArguments, AHelpOrVersionThatCannotBeWrittenFails) {
    if (!QFile::exists("/dev/full"))
        GTEST_SKIP() << "no device that is always full";
    for (const char* option : {"--help", "-h", "--version"}) {
        QProcess process;
        process.setStandardOutputFile("/dev/full");
        process.start(QStringLiteral(NIMBREL_PROGRAM), {option});
        ASSERT_TRUE(process.waitForFinished(10000));
        EXPECT_EQ(process.exitCode(), nimbrel::app::outputFailure) << option;
        EXPECT_EQ(QString::fromLocal8Bit(process.readAllStandardError()),
                  "nimbrel: cannot write the output: No space left on device\n")
            << option;
    }
}
