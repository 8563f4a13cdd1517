// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace nimbrel::desktop {

// The start of the windowing platform, around the making of the application object.
//
// Where neither the user (QT_QPA_PLATFORM) nor the command line (-platform) chose a platform, Qt
// is asked for X11 first where an X display is named, so that windows go through a Wayland
// session's XWayland, which lets a program place its windows and keep them on top; Wayland comes
// after it, so that a display named but gone does not stop the start. Where no X display is
// named, Wayland comes first.
//
// While the platform starts, what the platforms that could not be reached say is kept back, and
// where none can be reached the program ends with `noDisplayHint` on one line and status 1.
class PlatformStart {
public:
    PlatformStart(bool platformGiven, const QString& displayArgument, const QString& noDisplayHint);
    // Once the application object exists: the choice made here leaves the environment, so that
    // the programs this one starts choose for themselves, and messages pass again.
    void finish();
    ~PlatformStart() { finish(); }
    PlatformStart(const PlatformStart&) = delete;
    PlatformStart& operator=(const PlatformStart&) = delete;

    // The platforms asked for, in order, or none where the choice is not ours.
    static QString choice(bool platformGiven, const QString& displayArgument);

private:
    bool m_chosen = false;
    bool m_finished = false;
};

} // namespace nimbrel::desktop
