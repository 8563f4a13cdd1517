#include "app/StartUpPreferences.h"

#include "app/SettingsStore.h"
#include "platform/NumberReader.h"

namespace nimbrel {

StartUpPreferences readStartUpPreferences(const SettingsStore& settings) {
    StartUpPreferences preferences;
    preferences.window = readWindowPreferences(settings, mainWindowKeys);
    preferences.startMinimized = storedFlag(
        settings.read(settingsApplication, settingsSection, QStringLiteral("startminimized")));
    // Written as "AlwaysUTC" by the options; the same entry, whatever the letter case.
    const QString clock = settings.read(settingsApplication, settingsSection,
                                        QStringLiteral("alwaysutc"), QStringLiteral("0"));
    preferences.openClock = readNumber(clock) == 1.0;
    return preferences;
}

} // namespace nimbrel
