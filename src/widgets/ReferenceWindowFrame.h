// SPDX-License-Identifier: MIT
#pragma once

#include "geometry/Twips.h"

#include <QString>

class QIcon;
class QPushButton;
class QWidget;

namespace nimbrel::widgets {

// Makes `window` a reference window: a top-level window of its own that neither follows nor
// covers the main window, with a client area of `place`'s size at `place`'s position on the
// screen. Closing it deletes it, so the next opening starts afresh. Enter presses the button that
// has the focus.
void setUpReferenceWindow(QWidget* window, const QString& name, const QString& title,
                          const QIcon& icon, geometry::TwipsBox place);

// The "Close" button: closes the window as its title bar's close button does.
QPushButton* makeCloseButton(QWidget* window, const QString& name, geometry::TwipsBox box);

// Esc and Ctrl+W close `window`, as they close the secondary windows of the desktop.
void closeWithEscapeAndCtrlW(QWidget* window);

} // namespace nimbrel::widgets
