// SPDX-License-Identifier: MIT
// The settings file where POSIX calls are not to be had, through Qt alone. It keeps the same
// rules, with the checks and the replacing less closely tied together.
#include "settings/SettingsFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

namespace nimbrel::settings {

namespace {

struct Stamp {
    bool exists = false;
    bool isLink = false;
    bool isFile = false;
    qint64 size = 0;
    QDateTime modified;

    bool operator==(const Stamp&) const = default;
};

Stamp stampOf(const QString& path) {
    const QFileInfo info(path);
    return {info.exists(), info.isSymLink(), info.isFile(), info.size(), info.lastModified()};
}

bool isUsableFile(const Stamp& stamp) {
    return stamp.isFile && stamp.size <= SettingsFile::maxBytes;
}

// Puts `bytes` in the place of the file, or of the file its link points to, at once.
bool replaceFile(const QString& path, const QByteArray& bytes) {
    const Stamp before = stampOf(path);
    if ((before.exists || before.isLink) && !isUsableFile(before))
        return false;
    QSaveFile file(before.isLink ? QFileInfo(path).canonicalFilePath() : path);
    file.setDirectWriteFallback(false);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

struct SettingsFile::Version {
    Stamp stamp;
};

SettingsFile::SettingsFile(QString path) : m_path(std::move(path)) {}

SettingsFile::~SettingsFile() = default;

bool SettingsFile::changed() const {
    return !m_seen || stampOf(m_path) != m_seen->stamp;
}

SettingsFile::Contents SettingsFile::read() {
    m_seen = std::make_unique<Version>(Version{stampOf(m_path)});
    const Stamp& seen = m_seen->stamp;
    if (!seen.exists && !seen.isLink)
        return {State::Missing, {}};
    if (!isUsableFile(seen))
        return {State::Unusable, {}};
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return {State::Unusable, {}};
    QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes)
        return {State::Unusable, {}};
    return {State::Readable, bytes};
}

// Saves take turns under a lock file beside the file; one left by a killed save is taken over.
// A save that cannot have the lock within seconds goes ahead without it.
SettingsFile::Contents SettingsFile::update(const Edit& edit) {
    const QFileInfo place(m_path);
    const QString file = place.isSymLink() ? place.symLinkTarget() : m_path;
    QDir().mkpath(QFileInfo(file).absolutePath());
    QLockFile lock(file + QStringLiteral(".lock"));
    lock.tryLock(2000);
    const Contents contents = read();
    if (contents.state == State::Unusable)
        return contents;
    const std::optional<QByteArray> bytes = edit(contents);
    if (!bytes || bytes->size() > maxBytes || !replaceFile(m_path, *bytes))
        return contents;
    m_seen = std::make_unique<Version>(Version{stampOf(m_path)});
    return {State::Readable, *bytes};
}

} // namespace nimbrel::settings
