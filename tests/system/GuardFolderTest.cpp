// SPDX-License-Identifier: MIT
#include "system/GuardFolder.h"
#include "QtPrinting.h"
#include "ScopedVariable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace nimbrel::system;

using nimbrel::system::guardFolder;

namespace {

constexpr uid_t nobody = 65534;

mode_t modeOf(const QString& path) {
    struct stat file {};
    ::lstat(QFile::encodeName(path).constData(), &file);
    return file.st_mode & 07777;
}

// The runtime folder the session names, and the temporary folder the guard falls back on.
class GuardFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("TMPDIR", QFile::encodeName(temporary.path()));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }
    QString own() const {
        return temporary.filePath(QStringLiteral("nimbrel-%1").arg(::geteuid()));
    }

    QTemporaryDir runtime, temporary;
    ScopedVariable runtimeVariable{"XDG_RUNTIME_DIR"}, temporaryVariable{"TMPDIR"};
};

} // namespace

// A runtime folder that is not the user's alone is never changed: the guard goes elsewhere.
TEST_F(GuardFolderTest, TheRuntimeFolderOnlyWhenItIsTheUsersAloneAndNeverChanged) {
    const struct {
        const char* what;
        std::function<bool(const QString&)> prepare;
        bool runtimeChosen;
    } cases[] = {
        {"mode 0700", [](const QString& path) { return ::chmod(qPrintable(path), 0700) == 0; },
         true},
        {"mode 0500", [](const QString& path) { return ::chmod(qPrintable(path), 0500) == 0; },
         false},
        {"mode 0755", [](const QString& path) { return ::chmod(qPrintable(path), 0755) == 0; },
         false},
        {"mode 01700", [](const QString& path) { return ::chmod(qPrintable(path), 01700) == 0; },
         false},
        {"another user's",
         [](const QString& path) { return ::chown(qPrintable(path), nobody, -1) == 0; }, false},
        {"unset", [](const QString&) { return qunsetenv("XDG_RUNTIME_DIR"); }, false},
        {"relative", [](const QString&) { return qputenv("XDG_RUNTIME_DIR", "run"); }, false},
    };
    for (const auto& c : cases) {
        QTemporaryDir runtime;
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        if (!c.prepare(runtime.path()))
            continue; // another user's folder, where the test may not make one
        const mode_t mode = modeOf(runtime.path());
        EXPECT_EQ(guardFolder().path, c.runtimeChosen ? runtime.path() : own()) << c.what;
        EXPECT_EQ(modeOf(runtime.path()), mode) << c.what;
        EXPECT_EQ(modeOf(own()), c.runtimeChosen ? 0 : 0700) << c.what;
        QDir(own()).removeRecursively();
    }
}

// The fallback lies in a folder anyone may write in: what is found at its place is taken only
// when it is a folder of the user's alone, and is never changed.
TEST_F(GuardFolderTest, TheOwnFolderOnlyWhenItIsTheUsersAlone) {
    ::chmod(QFile::encodeName(runtime.path()).constData(), 0755);
    const QString elsewhere = temporary.filePath("elsewhere");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ::chmod(QFile::encodeName(elsewhere).constData(), 0700);
    const struct {
        const char* what;
        std::function<bool(const QString&)> prepare;
        bool taken;
    } cases[] = {
        {"a private folder",
         [](const QString& path) { return ::mkdir(qPrintable(path), 0700) == 0; }, true},
        {"an open folder",
         [](const QString& path) {
             return ::mkdir(qPrintable(path), 0700) == 0 && ::chmod(qPrintable(path), 0755) == 0;
         },
         false},
        {"a link to a private folder",
         [&](const QString& path) { return QFile::link(elsewhere, path); }, false},
        {"a file", [](const QString& path) { return QFile(path).open(QIODevice::WriteOnly); },
         false},
        {"another user's folder",
         [](const QString& path) {
             return ::mkdir(qPrintable(path), 0700) == 0 &&
                    ::chown(qPrintable(path), nobody, -1) == 0;
         },
         false},
    };
    for (const auto& c : cases) {
        if (!c.prepare(own())) {
            QDir(own()).removeRecursively();
            continue;
        }
        const mode_t mode = modeOf(own());
        const nimbrel::system::GuardFolder folder = guardFolder();
        EXPECT_EQ(folder.path, c.taken ? own() : QString()) << c.what;
        EXPECT_EQ(folder.problem.contains(own()), !c.taken) << c.what;
        EXPECT_EQ(modeOf(own()), mode) << c.what;
        QFile::remove(own());
        QDir(own()).removeRecursively();
    }
}
