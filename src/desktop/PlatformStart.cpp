// SPDX-License-Identifier: MIT
#include "desktop/PlatformStart.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace nimbrel::desktop {
namespace {

const char* const platformVariable = "QT_QPA_PLATFORM";

// Qt's messages go to one handler for the whole process: while the platform starts, this one
// stands in for the one before it, kept here.
QtMessageHandler passOn = nullptr;
QByteArray hint;

// What a platform says when it cannot reach its display, or is not there at all.
bool isPlatformAttempt(const QMessageLogContext& context, const QString& message) {
    const QByteArrayView category(context.category ? context.category : "");
    return category == "qt.qpa.plugin" || category == "qt.qpa.xcb" ||
           category == "qt.qpa.wayland" || message.startsWith(u"Failed to create wl_display");
}

// Qt ends the start with a fatal message when no platform could be started: the program ends
// here instead, with its own line.
void duringPlatformStart(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", hint.constData());
        std::fflush(nullptr);
        std::_Exit(1);
    }
    if (!isPlatformAttempt(context, message))
        passOn(type, context, message);
}

} // namespace

QString PlatformStart::choice(bool platformGiven, const QString& displayArgument) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (platformGiven || !qEnvironmentVariableIsEmpty(platformVariable))
        return {};
    const bool x11Named = !displayArgument.isEmpty() || !qEnvironmentVariableIsEmpty("DISPLAY");
    return x11Named ? QStringLiteral("xcb;wayland") : QStringLiteral("wayland;xcb");
#else
    Q_UNUSED(platformGiven);
    Q_UNUSED(displayArgument);
    return {};
#endif
}

PlatformStart::PlatformStart(bool platformGiven, const QString& displayArgument,
                             const QString& noDisplayHint) {
    const QString platforms = choice(platformGiven, displayArgument);
    m_chosen = !platforms.isEmpty();
    if (m_chosen)
        qputenv(platformVariable, platforms.toLatin1());
    hint = noDisplayHint.toLocal8Bit();
    passOn = qInstallMessageHandler(duringPlatformStart);
}

void PlatformStart::finish() {
    if (m_finished)
        return;
    m_finished = true;
    qInstallMessageHandler(passOn);
    if (m_chosen)
        qunsetenv(platformVariable);
}

} // namespace nimbrel::desktop
