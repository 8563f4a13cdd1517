// SPDX-License-Identifier: MIT
#pragma once

#include "app/MainForm.h"

#include <QObject>
#include <memory>

namespace nimbrel::app {

class SplashScreen;

// The program's start: the splash, then, when Timer2 fires, the main window in its place.
class StartUp : public QObject {
    Q_OBJECT

public:
    explicit StartUp(MainFormContext context);
    ~StartUp() override;

    void start();
    // Brings the main window forward, out of the tray or the minimised state, with the desktop's
    // `activationToken` where it needs one; asked while the splash still shows, it is done when
    // the main window comes.
    void bringForward(const QByteArray& activationToken = {});
    MainForm* mainForm() const { return m_mainForm.get(); }

private:
    void prepareWhileSplashShows();
    // Sets the windows' icon once, at the latest before the main window is made.
    void installIcon();
    void onTimer2();
    void showMainForm();
    void comeForward();

    MainFormContext m_context;
    std::unique_ptr<SplashScreen> m_splash;
    std::unique_ptr<MainForm> m_mainForm;
    bool m_forwardWhenLoaded = false;
    QByteArray m_activationToken;
};

} // namespace nimbrel::app
