// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace nimbrel::settings {

// The settings file on disk, read and replaced only while it is an ordinary file of a sane size.
// Anything else at its place (a folder, a pipe, a device, a link to one of them or to nothing,
// an oversized file) reads as no file and is never written over; nothing here ever blocks on it.
// A link to an ordinary file is followed: the file it points to is replaced in its own folder.
class SettingsFile {
public:
    // Far beyond any file the program writes; a bigger one is not ours to parse or rewrite.
    static constexpr qint64 maxBytes = 256 * 1024;

    enum class State {
        Missing,  // nothing there: the defaults, and a write creates the file
        Readable, // an ordinary file, read
        Unusable, // something else or unreadable: the defaults, and writes are lost
    };
    struct Contents {
        State state = State::Missing;
        QByteArray bytes;
    };
    // The bytes to put in the file's place, given what it holds; nothing to leave it as it is.
    using Edit = std::function<std::optional<QByteArray>(const Contents&)>;

    explicit SettingsFile(QString path);
    ~SettingsFile();
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    const QString& path() const { return m_path; }

    // Whether the file may differ from what read() or update() last saw; cheap (no reading).
    bool changed() const;
    Contents read();
    // Reads the file afresh, hands it to `edit` and puts what that gives in the file's place at
    // once: a crash leaves the old file or the new one, never half of one. Saves take turns, in
    // this process and in any other, so that none is lost to another made at the same moment.
    // Bytes more than would be read back, or a file that cannot be replaced, leave everything as
    // it was. Returns what the file now holds.
    Contents update(const Edit& edit);

private:
    struct Version; // what identifies the file last seen; defined by the platform's source
    QString m_path;
    std::unique_ptr<Version> m_seen;
};

} // namespace nimbrel::settings
