// SPDX-License-Identifier: MIT
#pragma once

#include "settings/WindowPreferences.h"

namespace nimbrel::app {

// What the main window takes from the store while it loads.
struct StartUpPreferences {
    settings::WindowPreferences window;
    // Minimised (true) or normal (false); nothing stored leaves the state alone.
    std::optional<bool> startMinimized;
    bool openClock = false;
};

StartUpPreferences readStartUpPreferences(const settings::SettingsStore& settings);

} // namespace nimbrel::app
