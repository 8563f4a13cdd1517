// SPDX-License-Identifier: MIT
#include "settings/WindowPreferences.h"

#include "numbers/NumberReader.h"
#include "settings/SettingsStore.h"

#include <cmath>
#include <limits>

namespace nimbrel::settings {

bool storedChecked(const QString& text) {
    return numbers::readNumber(text) == 1.0;
}

std::optional<double> storedTwips(const QString& text) {
    const std::optional<double> value = numbers::readNumber(text);
    if (!value || std::abs(*value) > std::numeric_limits<int>::max())
        return std::nullopt;
    return value;
}

std::optional<bool> storedFlag(const QString& text) {
    if (text == QLatin1String("True"))
        return true;
    if (text == QLatin1String("False"))
        return false;
    return std::nullopt;
}

QString flagText(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

WindowPreferences readWindowPreferences(const SettingsStore& settings, const WindowKeys& keys) {
    WindowPreferences preferences;
    preferences.topTwips = storedTwips(readOption(settings, keys.top));
    preferences.leftTwips = storedTwips(readOption(settings, keys.left));
    preferences.alwaysOnTop = storedFlag(readOption(settings, keys.alwaysOnTop)) == true;
    return preferences;
}

void storeWindowPosition(SettingsStore& settings, const WindowKeys& keys, int topTwips,
                         int leftTwips) {
    writeOptions(settings, {{QString::fromLatin1(keys.top), QString::number(topTwips)},
                            {QString::fromLatin1(keys.left), QString::number(leftTwips)}});
}

} // namespace nimbrel::settings
