// SPDX-License-Identifier: MIT
#include "app/StartUp.h"

#include "app/AppIcon.h"
#include "app/MainWindowTray.h"
#include "app/SplashScreen.h"

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>

namespace nimbrel {
namespace {

// How long after the splash has painted its picture the program's icon is read: the window
// system still has work to do to show the splash, and the icon must not compete with it.
constexpr int programIconDelayMs = 300;

} // namespace

StartUp::StartUp(MainFormContext context) : m_context(std::move(context)) {}

StartUp::~StartUp() = default;

void StartUp::start() {
    m_splash = std::make_unique<SplashScreen>();
    connect(m_splash.get(), &SplashScreen::timer2Fired, this, &StartUp::onTimer2);
    // Reading the icon loads every image format plug-in Qt has: the splash does not wait for it.
    connect(m_splash.get(), &SplashScreen::firstPainted, this,
            [this] { QTimer::singleShot(programIconDelayMs, this, &StartUp::setProgramIcon); });
    m_splash->show();
    m_splash->enableTimer2();
}

void StartUp::onTimer2() {
    // The start-up benchmark reads when the timer fired, on the same clock as window maps.
    if (qEnvironmentVariableIsSet("NIMBREL_TRACE_STARTUP"))
        std::fprintf(stderr, "timer2 %.1f\n",
                     std::chrono::duration<double, std::milli>(
                         std::chrono::steady_clock::now().time_since_epoch())
                         .count());
    setProgramIcon();
    m_mainForm = std::make_unique<MainForm>(m_context);
    m_splash->hide();
    // A window that started minimised into the tray stays there, hidden.
    if (!m_mainForm->tray()->isInTray())
        m_mainForm->show();
    // The splash is still inside its own timer's signal: let the event loop delete it.
    m_splash.release()->deleteLater();
}

// Every window that has no icon of its own takes the program's.
void StartUp::setProgramIcon() {
    if (QApplication::windowIcon().isNull())
        QApplication::setWindowIcon(applicationIcon());
}

} // namespace nimbrel
