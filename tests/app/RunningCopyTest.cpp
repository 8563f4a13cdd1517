// SPDX-License-Identifier: MIT
#include "QtPrinting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The real program, on the offscreen platform, with runtime and config folders of its own. It
// reports on standard error when its main window is made.
class RunningCopyTest : public ::testing::Test {
protected:
    std::unique_ptr<QProcess> start(const QStringList& arguments = {}) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        environment.insert("TMPDIR", temporary.path());
        environment.insert("XDG_CONFIG_HOME", config.path());
        environment.insert("NIMBREL_TRACE_STARTUP", "1");
        process->setProcessEnvironment(environment);
        process->start(QStringLiteral(NIMBREL_PROGRAM), arguments);
        return process;
    }
    static bool mainWindowMade(QProcess& process) {
        QByteArray said;
        return QTest::qWaitFor(
                   [&] {
                       said += process.readAllStandardError();
                       return said.contains("timer2") || process.state() == QProcess::NotRunning;
                   },
                   10000) &&
               said.contains("timer2");
    }
    static void end(QProcess& process) {
        process.kill();
        process.waitForFinished();
    }

    QTemporaryDir runtime;
    QTemporaryDir config;
    QTemporaryDir temporary;
};

} // namespace

TEST_F(RunningCopyTest, ASecondStartLeavesTheFirstRunningAndEndsWithSuccess) {
    const auto first = start();
    ASSERT_TRUE(mainWindowMade(*first));
    const auto second = start();
    ASSERT_TRUE(second->waitForFinished(10000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(QDir(runtime.path()).entryList(QDir::Files | QDir::System).size(), 2);
    EXPECT_EQ(first->state(), QProcess::Running);
    end(*first);
}

// A runtime folder others may read, or one the user may not write in, is not the program's to
// change: the guard keeps its files in a folder of its own, and still lets one copy run.
TEST_F(RunningCopyTest, ARuntimeFolderNotTheUsersAloneIsLeftAsItIsAndOneCopyRuns) {
    for (const QFile::Permissions mode :
         {QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
              QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther,
          QFile::ReadOwner | QFile::ExeOwner}) {
        ASSERT_TRUE(QFile::setPermissions(runtime.path(), mode));
        const auto first = start();
        ASSERT_TRUE(mainWindowMade(*first));
        const auto second = start();
        ASSERT_TRUE(second->waitForFinished(10000));
        EXPECT_EQ(second->exitCode(), 0);
        EXPECT_EQ(first->state(), QProcess::Running);
        const QFile::Permissions user = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
        EXPECT_EQ(QFileInfo(runtime.path()).permissions() & ~user, mode);
        EXPECT_TRUE(QDir(runtime.path()).isEmpty());
        end(*first);
        QFile::setPermissions(runtime.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

TEST_F(RunningCopyTest, ACopyThatWasKilledStopsNoStart) {
    const auto killed = start();
    ASSERT_TRUE(mainWindowMade(*killed));
    end(*killed);
    ASSERT_FALSE(QDir(runtime.path()).isEmpty()) << "the killed copy left its lock and socket";
    const auto next = start();
    EXPECT_TRUE(mainWindowMade(*next));
    end(*next);
}

TEST_F(RunningCopyTest, HelpAndVersionNeedNoDisplayAndRefusalsSayWhy) {
    const struct {
        QStringList arguments;
        int status;
        const char* out;
        const char* err;
    } cases[] = {
        {{"--version"}, 0, "nimbrel " NIMBREL_VERSION "\n", ""},
        {{"--help"}, 0, "usage: nimbrel", ""},
        {{"--bogus"}, 2, "", "nimbrel: unknown option \"--bogus\""},
    };
    for (const auto& c : cases) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(variable);
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(NIMBREL_PROGRAM), c.arguments);
        ASSERT_TRUE(process.waitForFinished(10000));
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        const QString err = QString::fromUtf8(process.readAllStandardError());
        const std::string label = c.arguments.join(' ').toStdString();
        EXPECT_EQ(process.exitCode(), c.status) << label;
        EXPECT_EQ(out.left(qstrlen(c.out)), QString::fromUtf8(c.out)) << label;
        EXPECT_EQ(err.left(qstrlen(c.err)), QString::fromUtf8(c.err)) << label;
        EXPECT_EQ(err.count('\n'), *c.err ? 1 : 0) << label;
    }
}

// Displays named but not there: the start ends with the manual's one line and status 1, never
// with an abort.
TEST_F(RunningCopyTest, AnUnreachableDisplayEndsWithOneLineAndStatusOne) {
    const struct {
        QStringList unset;
        QList<std::pair<QString, QString>> set;
        QStringList arguments;
    } cases[] = {
        {{"WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, {{"DISPLAY", ":349"}}, {}},
        {{"DISPLAY", "QT_QPA_PLATFORM"}, {{"WAYLAND_DISPLAY", "nimbrel-guard-missing"}}, {}},
        {{"QT_QPA_PLATFORM"},
         {{"DISPLAY", ":349"}, {"WAYLAND_DISPLAY", "nimbrel-guard-missing"}},
         {}},
        {{"WAYLAND_DISPLAY"}, {{"DISPLAY", ":349"}, {"QT_QPA_PLATFORM", "xcb"}}, {}},
        {{"DISPLAY", "QT_QPA_PLATFORM"},
         {{"WAYLAND_DISPLAY", "nimbrel-guard-missing"}},
         {"-platform", "wayland"}},
    };
    for (const auto& c : cases) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString& variable : c.unset)
            environment.remove(variable);
        for (const auto& [variable, value] : c.set)
            environment.insert(variable, value);
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        environment.insert("XDG_CONFIG_HOME", config.path());
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(NIMBREL_PROGRAM), c.arguments);
        ASSERT_TRUE(process.waitForFinished(10000));
        const QString label =
            environment.toStringList().filter("DISPLAY").join(' ') + " " + c.arguments.join(' ');
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << label.toStdString();
        EXPECT_EQ(process.exitCode(), 1) << label.toStdString();
        EXPECT_EQ(QString::fromLocal8Bit(process.readAllStandardError()),
                  "nimbrel: no display found; run it in a desktop session, or on a virtual display "
                  "with: xvfb-run nimbrel\n")
            << label.toStdString();
        EXPECT_TRUE(QDir(config.path()).isEmpty()) << label.toStdString();
    }
}
