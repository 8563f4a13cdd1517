// SPDX-License-Identifier: MIT
#include "system/ProcessLauncher.h"
#include "QtPrinting.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace nimbrel::system;

using nimbrel::system::commandFolder;
using nimbrel::system::CommandLine;
using nimbrel::system::splitCommandLine;
using nimbrel::system::startDetached;

TEST(ProcessLauncher, SplitsWithoutAShell) {
    QTemporaryDir dir;
    const QString spaced = dir.filePath("my calc");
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
    EXPECT_FALSE(startDetached(splitCommandLine(dir.path())));
    EXPECT_FALSE(startDetached(splitCommandLine(dir.filePath("no-such-program"))));
    EXPECT_FALSE(startDetached({}));
    EXPECT_TRUE(startDetached({"true", {}}));
}

TEST(ProcessLauncher, TheFolderOfACommandsProgram) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("my tools");
    const QString tools = dir.filePath("my tools");
    const QString onPath = QFileInfo(QStandardPaths::findExecutable("true")).absolutePath();
    ASSERT_FALSE(onPath.isEmpty());
    const struct {
        QString command;
        QString folder;
    } cases[] = {
        {"/usr/bin/xcalc -rv", "/usr/bin"},
        {"\"" + tools + "/calc\" --simple", tools},
        {tools, tools},
        {"true", onPath},
        {"no-such-program-anywhere", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(commandFolder(c.command), c.folder) << c.command.toStdString();
}
