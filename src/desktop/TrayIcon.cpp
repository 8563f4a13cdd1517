// SPDX-License-Identifier: MIT
#include "desktop/TrayIcon.h"

#include <QApplication>
#include <QSystemTrayIcon>
#include <QWidget>

namespace nimbrel::desktop {
namespace {

int requestOf(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        return TrayIcon::Restore;
    case QSystemTrayIcon::Context:
        return TrayIcon::PopupMenu;
    default:
        return TrayIcon::Nothing;
    }
}

} // namespace

TrayIcon::TrayIcon(const QIcon& icon, const QString& tip, QObject* parent)
    : QObject(parent), m_icon(new QSystemTrayIcon(icon, this)) {
    m_icon->setToolTip(tip);
    connect(
        m_icon, &QSystemTrayIcon::activated, this,
        [this](QSystemTrayIcon::ActivationReason reason) { Q_EMIT requested(requestOf(reason)); });
}

// Where the desktop shows the icon in a small window of Qt's own, embedded in the notification
// area, the area and assistive tools read that window's title and name: both are the icon's tip.
void TrayIcon::show() {
    m_icon->show();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        if (window->inherits("QSystemTrayIconSys")) {
            window->setWindowTitle(m_icon->toolTip());
            window->setAccessibleName(m_icon->toolTip());
        }
}

void TrayIcon::remove() {
    m_icon->hide();
}

bool TrayIcon::isShown() const {
    return m_icon->isVisible();
}

bool TrayIcon::available() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

} // namespace nimbrel::desktop
