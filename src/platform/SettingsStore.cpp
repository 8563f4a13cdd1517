// SPDX-License-Identifier: MIT
#include "platform/SettingsStore.h"

#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace nimbrel {
namespace {

// QSettings matches names with their letter case: the stored spelling is looked up here.
QString storedName(const QStringList& names, const QString& wanted) {
    for (const QString& name : names)
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return name;
    return {};
}

// Enters the section when the file holds it; reports whether it did.
bool enterStoredSection(QSettings& file, const QString& section) {
    const QString stored = storedName(file.childGroups(), section);
    if (stored.isEmpty())
        return false;
    file.beginGroup(stored);
    return true;
}

} // namespace

SettingsStore::SettingsStore()
    : m_folder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
               QStringLiteral("/Nimbrel/")) {}

// Whatever the application text holds, it names one file inside the folder.
QString SettingsStore::filePath(const QString& application) const {
    return m_folder + QString::fromLatin1(QUrl::toPercentEncoding(application)) +
           QStringLiteral(".ini");
}

QString SettingsStore::read(const QString& application, const QString& section, const QString& key,
                            const QString& defaultValue) const {
    QSettings file(filePath(application), QSettings::IniFormat);
    if (!enterStoredSection(file, section))
        return defaultValue;
    const QString stored = storedName(file.childKeys(), key);
    if (stored.isEmpty())
        return defaultValue;
    // A value typed by hand with commas in it reads back as a list: put it together again.
    return file.value(stored).toStringList().join(QStringLiteral(", "));
}

void SettingsStore::write(const QString& application, const QString& section, const QString& key,
                          const QString& text) {
    QSettings file(filePath(application), QSettings::IniFormat);
    if (!enterStoredSection(file, section))
        file.beginGroup(section);
    const QString stored = storedName(file.childKeys(), key);
    file.setValue(stored.isEmpty() ? key : stored, text);
    file.endGroup();
    file.sync();
}

QString readOption(const SettingsStore& settings, const QString& key, const QString& defaultValue) {
    return settings.read(settingsApplication, settingsSection, key, defaultValue);
}

void writeOption(SettingsStore& settings, const QString& key, const QString& text) {
    settings.write(settingsApplication, settingsSection, key, text);
}

} // namespace nimbrel
