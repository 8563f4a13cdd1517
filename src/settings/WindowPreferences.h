// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

class QString;

namespace nimbrel::settings {

class SettingsStore;

// The keys under which a window keeps its place and its always-on-top choice.
struct WindowKeys {
    const char* top;
    const char* left;
    const char* alwaysOnTop;
};

inline constexpr WindowKeys mainWindowKeys{"nimbreltop", "nimbrelleft", "alwaysontop"};
inline constexpr WindowKeys clockWindowKeys{"utctop", "utcleft", "utcalwaysontop"};

// What a window applies when it is created. A coordinate that is not stored, or not a usable
// number, leaves the window at its designed place.
struct WindowPreferences {
    std::optional<double> topTwips;
    std::optional<double> leftTwips;
    bool alwaysOnTop = false;
};

WindowPreferences readWindowPreferences(const SettingsStore& settings, const WindowKeys& keys);

// Stores the top, then the left, as whole twips, in one save.
void storeWindowPosition(SettingsStore& settings, const WindowKeys& keys, int topTwips,
                         int leftTwips);

// A stored coordinate: a number in the user's regional format that a screen position can hold.
std::optional<double> storedTwips(const QString& text);

// Check boxes are stored as "1" and "0"; a value that does not read as 1 counts as unchecked.
bool storedChecked(const QString& text);

// Stored flags are the exact texts "True" and "False"; any other spelling counts as not stored.
std::optional<bool> storedFlag(const QString& text);
QString flagText(bool value);

} // namespace nimbrel::settings
