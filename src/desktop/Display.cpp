// SPDX-License-Identifier: MIT
#include "desktop/Display.h"

#include <QGuiApplication>
#include <QtGlobal>

namespace nimbrel::desktop {
namespace {

// ":0" and ":0.0" are one display: the screen number after the last dot is dropped.
QString withoutScreen(QString display) {
    const qsizetype colon = display.lastIndexOf(u':');
    const qsizetype dot = display.lastIndexOf(u'.');
    if (colon >= 0 && dot > colon)
        display.truncate(dot);
    return display;
}

// Whatever the environment holds, only letters, digits, "-" and "_" reach the file name, and not
// too many.
QString fitForAFileName(QString name) {
    for (QChar& c : name)
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != u'-' && c != u'_')
            c = u'_';
    constexpr qsizetype longest = 64;
    return name.left(longest);
}

} // namespace

bool displayAvailable() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

QString noDisplayHint(const QString& program) {
    return QStringLiteral("%1: no display found; run it in a desktop session, or on a virtual "
                          "display with: xvfb-run %1")
        .arg(program);
}

// A session has an X display and a Wayland one: the program prefers the X display, and so does
// the name.
QString sessionIdentity(const QString& displayArgument) {
    const QString x11 = withoutScreen(qEnvironmentVariable("DISPLAY"));
    const QString named = withoutScreen(displayArgument);
    const QString session = qEnvironmentVariable("XDG_SESSION_ID");
    if (!session.isEmpty() && (named.isEmpty() || named == x11))
        return fitForAFileName(QStringLiteral("session-") + session);
    QString display = named;
    if (display.isEmpty())
        display = x11;
    if (display.isEmpty())
        display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty())
        return QStringLiteral("default");
    return fitForAFileName(display);
}

bool isWaylandPlatform(QStringView platformName) {
    return platformName.startsWith(u"wayland");
}

bool onWayland() {
    return isWaylandPlatform(QGuiApplication::platformName());
}

} // namespace nimbrel::desktop
