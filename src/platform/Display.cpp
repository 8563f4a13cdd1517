// SPDX-License-Identifier: MIT
#include "platform/Display.h"

#include <QtGlobal>

namespace nimbrel {

// Judges from environment variables alone, without connecting to a display, and words the message
// for when there is none.
bool displayAvailable() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // QT_QPA_PLATFORM counts even when set to nothing; the other two must hold text.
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

} // namespace nimbrel
