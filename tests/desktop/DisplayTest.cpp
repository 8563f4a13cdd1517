// SPDX-License-Identifier: MIT
#include "desktop/Display.h"
#include "QtPrinting.h"
#include "ScopedVariable.h"

#include <gtest/gtest.h>

using namespace nimbrel::desktop;

// Copies started through XWayland, on Wayland, or with the session's own display named on the
// command line are one session's, and meet at one guard.
TEST(SessionIdentity, OneNamePerSessionFitForAFileName) {
    const struct {
        QByteArray session;
        QString argument;
        QByteArray wayland;
        QByteArray x11;
        QString identity;
    } cases[] = {
        {"3", "", "wayland-0", ":0", "session-3"},
        {"3", "", "wayland-0", "", "session-3"},
        {"3", "", "", ":0", "session-3"},
        {"3", ":0", "wayland-0", ":0", "session-3"},
        {"3", ":0.0", "", ":0", "session-3"},
        {"3", ":2", "wayland-0", ":0", "_2"},
        {"c1/../x", "", "", ":0", "session-c1____x"},
        {"", "", "", ":0", "_0"},
        {"", "", "", ":0.1", "_0"},
        {"", "", "", "localhost:10.0", "localhost_10"},
        {"", "", "wayland-0", ":0", "_0"},
        {"", ":0", "wayland-0", ":0", "_0"},
        {"", "", "wayland-0", "", "wayland-0"},
        {"", ":2", "wayland-0", ":0", "_2"},
        {"", "", "", "", "default"},
        {"", "", "", "../../etc/x:1", "______etc_x_1"},
        {"", "", "", QByteArray(200, 'a'), QString(64, 'a')},
        {"", "", "", "\xc3\xa9t\xc3\xa9:1", "_t__1"},
    };
    const ScopedVariable session("XDG_SESSION_ID");
    const ScopedVariable wayland("WAYLAND_DISPLAY");
    const ScopedVariable x11("DISPLAY");
    for (const auto& c : cases) {
        qputenv("XDG_SESSION_ID", c.session);
        qputenv("WAYLAND_DISPLAY", c.wayland);
        qputenv("DISPLAY", c.x11);
        EXPECT_EQ(nimbrel::desktop::sessionIdentity(c.argument), c.identity)
            << c.session.toStdString() << " " << c.argument.toStdString() << " "
            << c.wayland.toStdString() << " " << c.x11.toStdString();
    }
}

TEST(Display, WaylandPlatformsByQtsNames) {
    for (const char* name : {"wayland", "wayland-egl", "wayland-xcomposite-glx"})
        EXPECT_TRUE(nimbrel::desktop::isWaylandPlatform(QString::fromLatin1(name))) << name;
    for (const char* name : {"xcb", "offscreen", "windows", "cocoa", "minimal", ""})
        EXPECT_FALSE(nimbrel::desktop::isWaylandPlatform(QString::fromLatin1(name))) << name;
}
