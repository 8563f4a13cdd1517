// SPDX-License-Identifier: MIT
#include "desktop/PlatformStart.h"
#include "QtPrinting.h"
#include "ScopedVariable.h"

#include <QLoggingCategory>
#include <gtest/gtest.h>

using namespace nimbrel::desktop;

using nimbrel::desktop::PlatformStart;

namespace {

Q_LOGGING_CATEGORY(xcbCategory, "qt.qpa.xcb")
Q_LOGGING_CATEGORY(pluginCategory, "qt.qpa.plugin")

QStringList heard;
void record(QtMsgType, const QMessageLogContext&, const QString& message) {
    heard.append(message);
}

class PlatformStartTest : public ::testing::Test {
protected:
    ScopedVariable platform{"QT_QPA_PLATFORM"}, x11{"DISPLAY"}, wayland{"WAYLAND_DISPLAY"};
};

} // namespace

// X11 first wherever an X display is named, so that a Wayland session's XWayland is used; the
// user's or the command line's choice is never overridden.
TEST_F(PlatformStartTest, X11FirstWhereAnXDisplayIsNamedUnlessThePlatformWasChosen) {
    const struct {
        QByteArray platform, x11, wayland;
        QString displayArgument;
        bool platformGiven;
        QString choice;
    } cases[] = {
        {"", ":0", "wayland-0", "", false, "xcb;wayland"},
        {"", ":0", "", "", false, "xcb;wayland"},
        {"", "", "wayland-0", "", false, "wayland;xcb"},
        {"", "", "wayland-0", ":1", false, "xcb;wayland"},
        {"", "", "", "", false, "wayland;xcb"},
        {"wayland", ":0", "wayland-0", "", false, ""},
        {"", ":0", "wayland-0", "", true, ""},
    };
    for (const auto& c : cases) {
        qputenv("QT_QPA_PLATFORM", c.platform);
        qputenv("DISPLAY", c.x11);
        qputenv("WAYLAND_DISPLAY", c.wayland);
        const QString label = c.platform + "|" + c.x11 + "|" + c.wayland + "|" + c.displayArgument +
                              "|" + QString::number(c.platformGiven);
        EXPECT_EQ(PlatformStart::choice(c.platformGiven, c.displayArgument), c.choice)
            << label.toStdString();
        {
            PlatformStart start(c.platformGiven, c.displayArgument, "hint");
            EXPECT_EQ(qEnvironmentVariable("QT_QPA_PLATFORM"),
                      c.choice.isEmpty() ? QString::fromLatin1(c.platform) : c.choice)
                << label.toStdString();
        }
        // The programs started later choose for themselves; a user's choice stays.
        EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), c.platform) << label.toStdString();
    }
}

TEST_F(PlatformStartTest, PlatformsThatCannotBeReachedAreKeptQuietWhileThePlatformStarts) {
    heard.clear();
    const QtMessageHandler previous = qInstallMessageHandler(record);
    {
        PlatformStart start(true, {}, "hint");
        qCWarning(xcbCategory) << "could not connect to display :99";
        qCInfo(pluginCategory) << "Could not load the Qt platform plugin";
        qCritical("Failed to create wl_display (No such file or directory)");
        qWarning("something else");
        start.finish();
        qCWarning(xcbCategory) << "after the start";
    }
    qInstallMessageHandler(previous);
    EXPECT_EQ(heard, QStringList({"something else", "after the start"}));
}
