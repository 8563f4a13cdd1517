// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <memory>

namespace nimbrel::settings {

// One key's new text.
struct SettingText {
    QString key;
    QString text;
};

// Every caller of the store uses this application name and section.
inline const QString settingsApplication = QStringLiteral("Nimbrel");
inline const QString settingsSection = QStringLiteral("Options");

// The user's stored preferences: texts addressed by application, section and key, kept in an INI
// file per application in the user's config folder ($XDG_CONFIG_HOME/Nimbrel/). Sections and keys
// match without regard to letter case, also in a file edited by hand, and a write changes only
// its own value, keeping the rest of the file as the user left it. The file is read once, and
// again only when it has changed on disk; a write reads it afresh. Nothing here ever stops the
// program or shows a message: a missing, unreadable or damaged file reads as defaults (as much of
// it as parses), and a write that cannot reach the disk is lost.
class SettingsStore {
public:
    SettingsStore();
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The stored text, or `defaultValue` when the key is not stored; never creates the key.
    QString read(const QString& application, const QString& section, const QString& key,
                 const QString& defaultValue = {}) const;
    // Creates the key or replaces its value, keeping the spelling already in the file.
    void write(const QString& application, const QString& section, const QString& key,
               const QString& text);
    // Writes the keys in the order given, in one save: all of them reach the file, or none.
    void write(const QString& application, const QString& section, const QList<SettingText>& texts);

private:
    struct LoadedFile;

    QString filePath(const QString& application) const;
    LoadedFile& fileOf(const QString& application) const;
    LoadedFile& loaded(const QString& application) const;

    QString m_folder;
    mutable std::unique_ptr<LoadedFile> m_loaded;
};

// A key of the program's own section, read with `defaultValue` when it is not stored.
QString readOption(const SettingsStore& settings, const QString& key,
                   const QString& defaultValue = {});
void writeOption(SettingsStore& settings, const QString& key, const QString& text);
void writeOptions(SettingsStore& settings, const QList<SettingText>& texts);

} // namespace nimbrel::settings
