// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

namespace nimbrel::desktop {

// Whether a windowing system can be reached. Without one, the toolkit would abort at start-up;
// the program says so instead, with this hint.
bool displayAvailable();
QString noDisplayHint(const QString& program);

// A name for the desktop session this program's windows go to, fit to be part of a file name, so
// that copies of the program in one session get the same name however their display was named:
// the login session's where the system names one (XDG_SESSION_ID), else the display's. A display
// Qt was given with -display (`displayArgument`) that is not the session's own is named instead.
QString sessionIdentity(const QString& displayArgument);

// Whether Qt's platform of that name (or the one the program runs on) is Wayland's. A Wayland
// client can neither place its windows nor learn where they are, nor keep them above others, and
// comes forward only with a token from the desktop.
bool isWaylandPlatform(QStringView platformName);
bool onWayland();

} // namespace nimbrel::desktop
