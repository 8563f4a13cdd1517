// SPDX-License-Identifier: MIT
#include "platform/ProcessLauncher.h"
#include "QtPrinting.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using nimbrel::CommandLine;
using nimbrel::splitCommandLine;
using nimbrel::startDetached;

// Only the split is compared here, so the semicolon case runs nothing: ";" stays in the program
// name and the words after it become plain arguments.
TEST(ProcessLauncher, SplitsWithoutAShell) {
    QTemporaryDir dir;
    const QString spaced = dir.filePath("my calc");
    // Puts an empty file at a path with a space. Its case expects the whole unquoted text as the
    // program, although "speedcrunch --help" is split at its space.
    QFile(spaced).open(QIODevice::WriteOnly);
    const struct {
        QString text;
        CommandLine command;
    } cases[] = {
        {"xcalc", {"xcalc", {}}},
        {"speedcrunch --help", {"speedcrunch", {"--help"}}},
        {"\"/opt/a b/calc\" -x", {"/opt/a b/calc", {"-x"}}},
        {spaced, {spaced, {}}},
        {"calc; rm -rf /", {"calc;", {"rm", "-rf", "/"}}},
        {"", {}},
        {"   ", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitCommandLine(c.text), c.command) << c.text.toStdString();
}

TEST(ProcessLauncher, AFolderOrAMissingProgramDoesNotStart) {
    QTemporaryDir dir;
    // The folder exists, so a path that is merely there is not enough for a start.
    EXPECT_FALSE(startDetached(splitCommandLine(dir.path())));
    EXPECT_FALSE(startDetached(splitCommandLine(dir.filePath("no-such-program"))));
    EXPECT_FALSE(startDetached({}));
    // A bare name without a folder has to start too, so the machine needs a program called true.
    EXPECT_TRUE(startDetached({"true", {}}));
}
