// SPDX-License-Identifier: MIT
#include "app/StartUpPreferences.h"

#include "settings/SettingsStore.h"

namespace nimbrel::app {

StartUpPreferences readStartUpPreferences(const settings::SettingsStore& settings) {
    StartUpPreferences preferences;
    preferences.window = settings::readWindowPreferences(settings, settings::mainWindowKeys);
    preferences.startMinimized =
        settings::storedFlag(settings::readOption(settings, QStringLiteral("startminimized")));
    // Written as "AlwaysUTC" by the options; the same entry, whatever the letter case.
    preferences.openClock = settings::storedChecked(
        settings::readOption(settings, QStringLiteral("alwaysutc"), QStringLiteral("0")));
    return preferences;
}

} // namespace nimbrel::app
