// SPDX-License-Identifier: MIT
#include "app/MainWindowTray.h"

#include "app/AppIcon.h"
#include "desktop/BringForward.h"
#include "desktop/TrayIcon.h"
#include "settings/SettingsStore.h"

#include <QCursor>
#include <QMenu>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace nimbrel::app {

MainWindowTray::MainWindowTray(QWidget* window, QMenu* popup, settings::SettingsStore& settings,
                               std::function<bool()> notificationArea)
    : QObject(window), m_window(window), m_popup(popup), m_settings(settings),
      m_notificationArea(std::move(notificationArea)),
      m_icon(new desktop::TrayIcon(applicationIcon(), QStringLiteral("Nimbrel"), this)) {
    m_icon->setObjectName(QStringLiteral("TrayIcon1"));
    connect(m_icon, &desktop::TrayIcon::requested, this, &MainWindowTray::onRequest);
    m_window->installEventFilter(this);
}

// The preference is read at every minimise, so a change saved in the options applies at once.
void MainWindowTray::minimizeCheck() {
    if (!m_window->windowState().testFlag(Qt::WindowMinimized))
        return;
    const QString minimizeTray = settings::readOption(m_settings, QStringLiteral("MinimizeTray"));
    if (minimizeTray != QLatin1String("1") || !m_notificationArea())
        return;
    m_icon->show();
    // Hiding while the window system is still minimising the window can leave a taskbar entry
    // behind on some desktops: hide once that is done.
    QTimer::singleShot(0, this,
                       m_everShown ? &MainWindowTray::hideWhileInTray
                                   : &MainWindowTray::forgetNativeWindow);
}

void MainWindowTray::hideWhileInTray() {
    if (isInTray())
        m_window->hide();
}

void MainWindowTray::restore() {
    m_window->setWindowState(Qt::WindowNoState);
    nimbrel::desktop::bringForward(m_window);
    m_icon->remove();
}

void MainWindowTray::bringForward() {
    if (isInTray())
        restore();
    else
        nimbrel::desktop::bringForward(m_window);
}

// A window minimised before it was ever shown (a start minimised into the tray) has that state
// written into its native window, where a window manager can find it again when the window is
// restored, and minimise it once more. Such a window waits in the tray without a native window, the
// platform's record of it set back to normal, so that restoring it makes a new one that opens
// normal.
void MainWindowTray::forgetNativeWindow() {
    if (!isInTray() || m_window->isVisible())
        return;
    if (QWindow* handle = m_window->windowHandle()) {
        handle->destroy();
        handle->setWindowStates(Qt::WindowNoState);
    }
}

bool MainWindowTray::eventFilter(QObject* watched, QEvent* event) {
    // Leaving the minimised state also sends a show, a spontaneous one.
    if (watched == m_window && event->type() == QEvent::Show && !event->spontaneous())
        m_everShown = true;
    return false;
}

bool MainWindowTray::isInTray() const {
    return m_icon->isShown();
}

void MainWindowTray::onRequest(int request) {
    if (request == desktop::TrayIcon::Restore)
        restore();
    else if (request == desktop::TrayIcon::PopupMenu)
        m_popup->popup(QCursor::pos());
}

} // namespace nimbrel::app
