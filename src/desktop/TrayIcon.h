// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QObject>

class QSystemTrayIcon;

namespace nimbrel::desktop {

// The program's icon in the notification area: put in, taken out, and what the user asks of it.
class TrayIcon : public QObject {
    Q_OBJECT

public:
    // What an action on the icon asks for.
    enum Request { Nothing = 0, Restore = 1, PopupMenu = 2 };

    TrayIcon(const QIcon& icon, const QString& tip, QObject* parent = nullptr);

    void show();   // the icon appears in the notification area
    void remove(); // the icon leaves it
    bool isShown() const;

    // Whether this desktop has a notification area at all.
    static bool available();

Q_SIGNALS:
    // A primary click asks for Restore, a secondary click for the pop-up menu.
    void requested(int request);

private:
    QSystemTrayIcon* m_icon;
};

} // namespace nimbrel::desktop
