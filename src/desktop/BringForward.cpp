// SPDX-License-Identifier: MIT
#include "desktop/BringForward.h"

#include "desktop/Display.h"

#include <QApplication>
#include <QWidget>

namespace nimbrel::desktop {

void bringForward(QWidget* window) {
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

void bringBackMinimisedModal() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isMinimized())
        bringForward(modal);
}

namespace {

const char* const tokenVariable = "XDG_ACTIVATION_TOKEN";

} // namespace

ActivationToken::ActivationToken(const QByteArray& token, const QString& platformName)
    : m_lent(!token.isEmpty() && isWaylandPlatform(platformName)),
      m_hadOwn(qEnvironmentVariableIsSet(tokenVariable)), m_own(qgetenv(tokenVariable)) {
    if (m_lent)
        qputenv(tokenVariable, token);
}

ActivationToken::ActivationToken(const QByteArray& token)
    : ActivationToken(token, QApplication::platformName()) {}

ActivationToken::~ActivationToken() {
    if (!m_lent)
        return;
    if (m_hadOwn)
        qputenv(tokenVariable, m_own);
    else
        qunsetenv(tokenVariable);
}

} // namespace nimbrel::desktop
