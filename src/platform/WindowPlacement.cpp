// SPDX-License-Identifier: MIT
#include "platform/WindowPlacement.h"

#include "platform/Twips.h"

#include <QWidget>

namespace nimbrel {

// A window with no stored place is not moved at all: its designed place may be that of its inner
// area rather than of its frame.
void moveToStoredPosition(QWidget* window, const WindowPreferences& preferences) {
    if (!preferences.topTwips && !preferences.leftTwips)
        return;
    QPoint position = window->pos();
    if (preferences.topTwips)
        position.setY(twipsToPixels(*preferences.topTwips));
    if (preferences.leftTwips)
        position.setX(twipsToPixels(*preferences.leftTwips));
    window->move(position);
}

// normalGeometry() is the inner area a maximised window returns to; the frame sits around it.
// A window that has never had a title or a state has none, and is where it stands.
void storeNormalPosition(SettingsStore& settings, const WindowKeys& keys, const QWidget* window) {
    const QRect normalArea = window->normalGeometry();
    const QPoint frameOffset = window->geometry().topLeft() - window->pos();
    const QPoint normal = normalArea.isValid() ? normalArea.topLeft() - frameOffset : window->pos();
    storeWindowPosition(settings, keys, pixelsToTwips(normal.y()), pixelsToTwips(normal.x()));
}

} // namespace nimbrel
