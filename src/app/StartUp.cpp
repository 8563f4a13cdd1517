// SPDX-License-Identifier: MIT
#include "app/StartUp.h"

#include "app/AppIcon.h"
#include "app/MainWindowTray.h"
#include "app/SplashScreen.h"
#include "desktop/BringForward.h"

#include <QApplication>
#include <QStyle>
#include <chrono>
#include <cstdio>
#include <utility>

namespace nimbrel::app {

StartUp::StartUp(MainFormContext context) : m_context(std::move(context)) {}

StartUp::~StartUp() = default;

void StartUp::start() {
    m_splash = std::make_unique<SplashScreen>();
    connect(m_splash.get(), &SplashScreen::timer2Fired, this, &StartUp::onTimer2);
    connect(m_splash.get(), &SplashScreen::drawn, this, &StartUp::prepareWhileSplashShows);
    m_splash->show();
    m_splash->enableTimer2();
}

void StartUp::bringForward(const QByteArray& activationToken) {
    m_activationToken = activationToken;
    if (m_mainForm)
        comeForward();
    else
        m_forwardWhenLoaded = true;
}

void StartUp::comeForward() {
    const desktop::ActivationToken token(std::exchange(m_activationToken, {}));
    m_mainForm->tray()->bringForward();
}

// The splash has no title bar and no taskbar entry: the icon, whose drawing loads the SVG engine,
// waits until the splash is on screen. So does the first PNG picture, the menu bar's extension
// arrow, whose decoder takes some milliseconds to start: the main window's start is spared it.
void StartUp::prepareWhileSplashShows() {
    installIcon();
    QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
}

void StartUp::installIcon() {
    if (QApplication::windowIcon().isNull())
        QApplication::setWindowIcon(applicationIcon());
}

void StartUp::onTimer2() {
    // The start-up benchmark reads when the timer fired, on the same clock as window maps.
    // The tests read which windowing platform the program runs on.
    if (qEnvironmentVariableIsSet("NIMBREL_TRACE_STARTUP"))
        std::fprintf(stderr, "timer2 %.1f\nplatform %s\n",
                     std::chrono::duration<double, std::milli>(
                         std::chrono::steady_clock::now().time_since_epoch())
                         .count(),
                     qPrintable(QApplication::platformName()));
    installIcon();
    MainFormContext context = m_context;
    context.openNormal = m_forwardWhenLoaded;
    m_mainForm = std::make_unique<MainForm>(context);
    m_splash->hide();
    // A window that started minimised into the tray stays there, hidden.
    if (m_forwardWhenLoaded)
        comeForward();
    else if (!m_mainForm->tray()->isInTray())
        showMainForm();
    // The splash is still inside its own timer's signal: let the event loop delete it.
    m_splash.release()->deleteLater();
}

// A clock opened at start-up was shown first: the main window takes the focus from it, so that
// what the user types goes into the Conversions page.
void StartUp::showMainForm() {
    m_mainForm->show();
    if (!m_mainForm->isMinimized())
        m_mainForm->activateWindow();
}

} // namespace nimbrel::app
