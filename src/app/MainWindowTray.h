// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <functional>

class QMenu;
class QWidget;

namespace nimbrel::desktop {
class TrayIcon;
} // namespace nimbrel::desktop

namespace nimbrel::settings {
class SettingsStore;
} // namespace nimbrel::settings

namespace nimbrel::app {

// The main window's place in the notification area: minimising hides the window there when the
// user has asked for it, and the icon brings it back or opens the pop-up menu.
class MainWindowTray : public QObject {
    Q_OBJECT

public:
    // `notificationArea` tells, at each minimise, whether the desktop has somewhere to put the
    // icon; where it has none the window stays in the taskbar, so it can always come back.
    MainWindowTray(QWidget* window, QMenu* popup, settings::SettingsStore& settings,
                   std::function<bool()> notificationArea);

    // Runs at every change of the window's size or state.
    void minimizeCheck();
    // The window back on the screen in the normal state, and the icon gone.
    void restore();
    // The window in front of the others: restored from the tray, or out of the minimised state
    // into the state it had before.
    void bringForward();
    bool isInTray() const;
    desktop::TrayIcon* icon() const { return m_icon; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onRequest(int request);
    void hideWhileInTray();
    void forgetNativeWindow();

    QWidget* m_window;
    QMenu* m_popup;
    settings::SettingsStore& m_settings;
    std::function<bool()> m_notificationArea;
    desktop::TrayIcon* m_icon;
    bool m_everShown = false;
};

} // namespace nimbrel::app
