// SPDX-License-Identifier: MIT
#include "desktop/Topmost.h"

#include "desktop/Display.h"

#include <QWidget>
#include <QWindow>

namespace nimbrel::desktop {

// setWindowFlag() would unmap a shown window and make a new native one, which flashes; telling
// the existing native window its new flags changes the stacking in place.
void setAlwaysOnTop(QWidget* window, bool onTop) {
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    window->overrideWindowFlags(flags);
    if (QWindow* handle = window->windowHandle())
        handle->setFlags(flags);
}

bool alwaysOnTopAvailable() {
    return !onWayland();
}

} // namespace nimbrel::desktop
