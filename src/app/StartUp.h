// SPDX-License-Identifier: MIT
#pragma once

#include "app/MainForm.h"

#include <QObject>
#include <memory>

namespace nimbrel {

class SplashScreen;

// The program's start: the splash, then, when Timer2 fires, the main window in its place.
class StartUp : public QObject {
    Q_OBJECT

public:
    explicit StartUp(MainFormContext context);
    ~StartUp() override;

    void start();
    MainForm* mainForm() const { return m_mainForm.get(); }

private:
    void onTimer2();
    void setProgramIcon();

    MainFormContext m_context;
    std::unique_ptr<SplashScreen> m_splash;
    std::unique_ptr<MainForm> m_mainForm;
};

} // namespace nimbrel
