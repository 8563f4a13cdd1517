// SPDX-License-Identifier: MIT
#include "settings/SettingsFile.h"
#include "system/Descriptor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace nimbrel::settings {
namespace {

// The times of the last change to the contents and to the inode; macOS names them differently.
std::pair<timespec, timespec> changeTimes(const struct stat& status) {
#if defined(Q_OS_DARWIN)
    return {status.st_mtimespec, status.st_ctimespec};
#else
    return {status.st_mtim, status.st_ctim};
#endif
}

// As much of a stat result as tells one version of a file from another.
struct Stamp {
    int error = ENOENT; // 0 when the stat succeeded
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;
    off_t size = 0;
    long long modifiedSeconds = 0, modifiedNanoseconds = 0;
    long long changedSeconds = 0, changedNanoseconds = 0;

    bool operator==(const Stamp&) const = default;
};

Stamp stampOf(const struct stat& status) {
    const auto [modified, changed] = changeTimes(status);
    return {0,
            status.st_dev,
            status.st_ino,
            status.st_mode,
            status.st_size,
            modified.tv_sec,
            modified.tv_nsec,
            changed.tv_sec,
            changed.tv_nsec};
}

// The name itself when `followLinks` is false, else what it names.
Stamp stampOf(const QByteArray& path, bool followLinks) {
    struct stat status;
    if ((followLinks ? ::stat(path.constData(), &status) : ::lstat(path.constData(), &status)) != 0)
        return {errno};
    return stampOf(status);
}

bool isUsableFile(const Stamp& stamp) {
    return stamp.error == 0 && S_ISREG(stamp.mode) && stamp.size <= SettingsFile::maxBytes;
}

std::optional<QByteArray> readAll(int fd) {
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0)
            return bytes;
        if (got < 0 && errno != EINTR)
            return std::nullopt;
        if (got > 0)
            bytes.append(buffer, got);
        if (bytes.size() > SettingsFile::maxBytes)
            return std::nullopt;
    }
}

bool writeAll(int fd, QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        const ssize_t written = ::write(fd, bytes.data(), static_cast<size_t>(bytes.size()));
        if (written < 0 && errno != EINTR)
            return false;
        if (written > 0)
            bytes = bytes.sliced(written);
    }
    return true;
}

// What a link points to, resolved; nothing when `path` is no link or a dangling one.
std::optional<QByteArray> linkTarget(const QByteArray& path) {
    if (!S_ISLNK(stampOf(path, false).mode))
        return std::nullopt;
    char* resolved = ::realpath(path.constData(), nullptr);
    if (!resolved)
        return std::nullopt;
    QByteArray target(resolved);
    std::free(resolved);
    return target;
}

// The ordinary file that a save replaces: the path itself, or the file its link points to.
struct Target {
    QByteArray path;
    std::optional<mode_t> mode; // none when the file is still to be made
};

std::optional<Target> replaceableTarget(const QByteArray& path) {
    const Stamp itself = stampOf(path, false);
    if (itself.error == ENOENT)
        return Target{path, std::nullopt};
    if (itself.error != 0)
        return std::nullopt;
    Target target{path, std::nullopt};
    if (S_ISLNK(itself.mode)) {
        const std::optional<QByteArray> resolved = linkTarget(path);
        if (!resolved)
            return std::nullopt;
        target.path = *resolved;
    }
    const Stamp file = stampOf(target.path, true);
    if (!isUsableFile(file))
        return std::nullopt;
    target.mode = file.mode;
    return target;
}

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray nameOf(const QByteArray& path) {
    return path.mid(path.lastIndexOf('/') + 1);
}

// A save's temporary: "." + the file's name + ".saving-" + eight hexadecimal digits, a name that
// neither a user nor an editor gives a file of its own.
QByteArray temporaryPrefix(const QByteArray& name) {
    return '.' + name + ".saving-";
}
constexpr qsizetype temporaryDigits = 8;

bool isTemporaryOf(QByteArrayView entry, const QByteArray& name) {
    const QByteArray prefix = temporaryPrefix(name);
    if (!entry.startsWith(prefix) || entry.size() != prefix.size() + temporaryDigits)
        return false;
    const QByteArrayView digits = entry.sliced(prefix.size());
    return std::all_of(digits.begin(), digits.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// A new file beside `target`, named so that no other file is taken over.
std::pair<system::Descriptor, QByteArray> createTemporary(const QByteArray& target) {
    const QByteArray start = folderOf(target) + '/' + temporaryPrefix(nameOf(target));
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QByteArray path =
            start + QByteArray::number(QRandomGenerator::global()->generate(), 16)
                        .rightJustified(temporaryDigits, '0');
        system::Descriptor fd(
            ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
        if (fd.get() >= 0)
            return {std::move(fd), path};
        if (errno != EEXIST)
            break;
    }
    return {system::Descriptor(), QByteArray()};
}

// Saves of one file take turns under a lock on its folder: a lock on the file itself would go
// with the file that a save's rename replaces. The kernel drops the lock with its holder, even
// one that was killed. A save that cannot have the lock (a folder that cannot be opened or
// locked, or a holder that keeps it for seconds) goes ahead without it.
class SaveLock {
public:
    explicit SaveLock(const QByteArray& folder)
        : m_folder(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        using namespace std::chrono_literals;
        if (m_folder.get() < 0)
            return;
        const auto deadline = std::chrono::steady_clock::now() + 2s;
        while (!(m_held = ::flock(m_folder.get(), LOCK_EX | LOCK_NB) == 0)) {
            if ((errno != EWOULDBLOCK && errno != EINTR) ||
                std::chrono::steady_clock::now() >= deadline)
                return;
            std::this_thread::sleep_for(2ms);
        }
    }

    bool held() const { return m_held; }
    int folder() const { return m_folder.get(); }

private:
    system::Descriptor m_folder;
    bool m_held = false;
};

// The folder whose lock a save of `path` takes: that of the file a link points to. It is made
// when missing, as the save would make it, so that it can be locked.
QByteArray lockedFolderFor(const QByteArray& path) {
    const QByteArray folder = folderOf(linkTarget(path).value_or(path));
    QDir().mkpath(QFile::decodeName(folder));
    return folder;
}

// The temporaries of saves that were killed. Only a save that holds the lock removes them: any
// other save that made one has ended by then. Nothing but an ordinary file of the user's own by
// the temporaries' name is removed.
void removeStaleTemporaries(const SaveLock& lock, const QByteArray& name) {
    const int listing = ::fcntl(lock.folder(), F_DUPFD_CLOEXEC, 0);
    DIR* folder = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!folder) {
        if (listing >= 0)
            ::close(listing);
        return;
    }
    std::vector<QByteArray> stale;
    while (const dirent* entry = ::readdir(folder))
        if (isTemporaryOf(entry->d_name, name))
            stale.emplace_back(entry->d_name);
    ::closedir(folder);
    for (const QByteArray& entry : stale) {
        struct stat status;
        if (::fstatat(lock.folder(), entry.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode) && status.st_uid == ::geteuid())
            ::unlinkat(lock.folder(), entry.constData(), 0);
    }
}

// Between the checks and the rename the place may have been taken by something else.
bool stillReplaceable(const QByteArray& target) {
    const Stamp now = stampOf(target, false);
    return now.error == ENOENT || isUsableFile(now);
}

// The rename itself reaches the disk only with the folder.
void syncFolderOf(const QByteArray& path) {
    const system::Descriptor folder(
        ::open(folderOf(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0)
        ::fsync(folder.get());
}

// Puts `bytes` in the target's place through a temporary beside it, and gives back the
// temporary, open, now the file; an invalid descriptor, with nothing left behind, on failure.
system::Descriptor replaceFile(const Target& target, const QByteArray& bytes) {
    auto [fd, temporary] = createTemporary(target.path);
    if (fd.get() < 0)
        return system::Descriptor();
    const bool written = (!target.mode || ::fchmod(fd.get(), *target.mode & 07777) == 0) &&
                         writeAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
    if (!written || !stillReplaceable(target.path) ||
        ::rename(temporary.constData(), target.path.constData()) != 0) {
        ::unlink(temporary.constData());
        return system::Descriptor();
    }
    syncFolderOf(target.path);
    return std::move(fd);
}

} // namespace

// The file read or written stays open: while it does, no later file can take its inode number,
// so a replaced file always shows as changed.
struct SettingsFile::Version {
    Stamp name;
    Stamp file;
    system::Descriptor held;
};

SettingsFile::SettingsFile(QString path) : m_path(std::move(path)) {}

SettingsFile::~SettingsFile() = default;

bool SettingsFile::changed() const {
    const QByteArray path = QFile::encodeName(m_path);
    return !m_seen || stampOf(path, false) != m_seen->name || stampOf(path, true) != m_seen->file;
}

SettingsFile::Contents SettingsFile::read() {
    const QByteArray path = QFile::encodeName(m_path);
    m_seen = std::make_unique<Version>();
    m_seen->name = stampOf(path, false);
    m_seen->file = stampOf(path, true);
    if (m_seen->name.error == ENOENT)
        return {State::Missing, {}};
    // A pipe, a device or a folder is never opened; the open cannot block on one that takes
    // the file's place in the meantime, and the check after it finds that out.
    if (!isUsableFile(m_seen->file))
        return {State::Unusable, {}};
    system::Descriptor fd(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat status;
    if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0 || stampOf(status) != m_seen->file)
        return {State::Unusable, {}};
    const std::optional<QByteArray> bytes = readAll(fd.get());
    if (!bytes)
        return {State::Unusable, {}};
    m_seen->held = std::move(fd);
    return {State::Readable, *bytes};
}

SettingsFile::Contents SettingsFile::update(const Edit& edit) {
    const QByteArray path = QFile::encodeName(m_path);
    const SaveLock lock(lockedFolderFor(path));
    const Contents contents = read();
    // A file that could not be read is not ours to write over.
    if (contents.state == State::Unusable)
        return contents;
    const std::optional<QByteArray> bytes = edit(contents);
    const std::optional<Target> target =
        bytes && bytes->size() <= maxBytes ? replaceableTarget(path) : std::nullopt;
    if (!target)
        return contents;
    if (lock.held())
        removeStaleTemporaries(lock, nameOf(target->path));
    system::Descriptor file = replaceFile(*target, *bytes);
    struct stat status;
    if (file.get() < 0)
        return contents;
    if (::fstat(file.get(), &status) != 0) {
        m_seen.reset();
    } else {
        m_seen = std::make_unique<Version>();
        m_seen->name = stampOf(path, false);
        m_seen->file = stampOf(status);
        m_seen->held = std::move(file);
    }
    return {State::Readable, *bytes};
}

} // namespace nimbrel::settings
