// SPDX-License-Identifier: MIT
#include "settings/SettingsStore.h"

#include "settings/IniDocument.h"
#include "settings/SettingsFile.h"

#include <QStandardPaths>
#include <QUrl>

namespace nimbrel::settings {

// One application's file as last read or written.
struct SettingsStore::LoadedFile {
    explicit LoadedFile(const QString& path) : file(path) {}

    SettingsFile file;
    IniDocument document;
};

SettingsStore::SettingsStore()
    : m_folder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
               QStringLiteral("/Nimbrel/")) {}

SettingsStore::~SettingsStore() = default;

// Whatever the application text holds, it names one file inside the folder.
QString SettingsStore::filePath(const QString& application) const {
    return m_folder + QString::fromLatin1(QUrl::toPercentEncoding(application)) +
           QStringLiteral(".ini");
}

SettingsStore::LoadedFile& SettingsStore::fileOf(const QString& application) const {
    const QString path = filePath(application);
    if (!m_loaded || m_loaded->file.path() != path)
        m_loaded = std::make_unique<LoadedFile>(path);
    return *m_loaded;
}

SettingsStore::LoadedFile& SettingsStore::loaded(const QString& application) const {
    LoadedFile& current = fileOf(application);
    if (current.file.changed())
        current.document = IniDocument(current.file.read().bytes);
    return current;
}

QString SettingsStore::read(const QString& application, const QString& section, const QString& key,
                            const QString& defaultValue) const {
    return loaded(application).document.value(section, key).value_or(defaultValue);
}

void SettingsStore::write(const QString& application, const QString& section, const QString& key,
                          const QString& text) {
    write(application, section, {{key, text}});
}

void SettingsStore::write(const QString& application, const QString& section,
                          const QList<SettingText>& texts) {
    LoadedFile& current = fileOf(application);
    const SettingsFile::Contents now =
        current.file.update([&](const SettingsFile::Contents& contents) {
            IniDocument edited(contents.bytes);
            for (const SettingText& text : texts)
                edited.setValue(section, text.key, text.text);
            const bool unchanged =
                contents.state == SettingsFile::State::Readable && edited.bytes() == contents.bytes;
            return unchanged ? std::nullopt : std::optional<QByteArray>(edited.bytes());
        });
    current.document = IniDocument(now.bytes);
}

QString readOption(const SettingsStore& settings, const QString& key, const QString& defaultValue) {
    return settings.read(settingsApplication, settingsSection, key, defaultValue);
}

void writeOption(SettingsStore& settings, const QString& key, const QString& text) {
    settings.write(settingsApplication, settingsSection, key, text);
}

void writeOptions(SettingsStore& settings, const QList<SettingText>& texts) {
    settings.write(settingsApplication, settingsSection, texts);
}

} // namespace nimbrel::settings
