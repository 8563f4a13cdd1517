// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace nimbrel {

// Every caller of the store uses this application name and section.
inline const QString settingsApplication = QStringLiteral("Nimbrel");
inline const QString settingsSection = QStringLiteral("Options");

// The user's stored preferences: texts addressed by application, section and key, kept in an INI
// file per application in the user's config folder ($XDG_CONFIG_HOME/Nimbrel/). Sections and keys
// match without regard to letter case, also in a file edited by hand. Nothing here ever stops the
// program or shows a message: a missing, unreadable or damaged file reads as defaults, and a write
// that cannot reach the disk is lost.
class SettingsStore {
public:
    SettingsStore();

    // The stored text, or `defaultValue` when the key is not stored; never creates the key.
    QString read(const QString& application, const QString& section, const QString& key,
                 const QString& defaultValue = {}) const;
    // Creates the key or replaces its value, keeping the spelling already in the file.
    void write(const QString& application, const QString& section, const QString& key,
               const QString& text);

private:
    QString filePath(const QString& application) const;

    QString m_folder;
};

// A key of the program's own section, read with `defaultValue` when it is not stored.
QString readOption(const SettingsStore& settings, const QString& key,
                   const QString& defaultValue = {});
void writeOption(SettingsStore& settings, const QString& key, const QString& text);

} // namespace nimbrel
