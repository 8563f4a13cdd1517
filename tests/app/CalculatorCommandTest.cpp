// SPDX-License-Identifier: MIT
#include "MainFormHarness.h"
#include "QtPrinting.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

using namespace nimbrel::system;

namespace nimbrel {
void PrintTo(const CommandLine& command, std::ostream* out) {
    *out << '[' << command.program.toStdString() << "] "
         << command.arguments.join(' ').toStdString();
}
} // namespace nimbrel

TEST(CalculatorCommand, StartsTheStoredCommandLineOrTheDesktopsCalculator) {
    QTemporaryDir folder;
    const QString spacedProgram = folder.filePath("my calc");
    QFile(spacedProgram).open(QIODevice::WriteOnly);
    const struct {
        std::optional<QString> stored;
        CommandLine started;
    } cases[] = {
        {{}, systemCalculator()},
        {"", systemCalculator()},
        {"/usr/bin/xcalc -geometry 200x100", {"/usr/bin/xcalc", {"-geometry", "200x100"}}},
        {spacedProgram, {spacedProgram, {}}},
        // A folder, as the folder browser leaves it, is tried as it stands and fails to start.
        {folder.path(), {folder.path(), {}}},
        {"   ", {}},
    };
    for (const auto& c : cases) {
        MainFormHarness h;
        if (c.stored)
            h.store("wincalcloc", *c.stored);
        h.form.findChild<QAction*>("optCalc")->trigger();
        ASSERT_EQ(h.launched.size(), 1) << c.stored.value_or("missing").toStdString();
        EXPECT_EQ(h.launched.first(), c.started) << c.stored.value_or("missing").toStdString();
    }
}

TEST(CalculatorCommand, AFailedStartIsSilentAndNothingElseIsTried) {
    MainFormHarness h;
    h.launchSucceeds = false;
    h.store("wincalcloc", "/no/such/program");
    h.form.findChild<QAction*>("optCalc")->trigger();
    EXPECT_EQ(h.launched, QList<CommandLine>({{"/no/such/program", {}}}));
    EXPECT_TRUE(h.sink.shown.isEmpty());
}
