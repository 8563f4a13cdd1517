// SPDX-License-Identifier: MIT
#include "system/Descriptor.h"
#include "system/ProcessLock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace nimbrel::system {
namespace {

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

struct ProcessLock::File {
    Descriptor descriptor;
    QByteArray path;
    struct stat identity;

    // Only the lock file itself is removed, not one that took its place.
    ~File() {
        struct stat named;
        if (::lstat(path.constData(), &named) == 0 && sameFile(named, identity))
            ::unlink(path.constData());
    }
};

ProcessLock::ProcessLock(QString path) : m_path(std::move(path)) {}

ProcessLock::~ProcessLock() = default;

ProcessLock::Outcome ProcessLock::tryLock() {
    if (m_file)
        return Outcome::Held;
    const QByteArray path = QFile::encodeName(m_path);
    // A holder that ends removes its file: one opened just before that is locked in vain, and is
    // opened anew.
    for (int attempt = 0; attempt < 3; ++attempt) {
        struct stat named;
        if (::lstat(path.constData(), &named) == 0 && !S_ISREG(named.st_mode))
            return Outcome::Unusable;
        Descriptor descriptor(::open(
            path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
            S_IRUSR | S_IWUSR));
        struct stat opened;
        if (descriptor.get() < 0 || ::fstat(descriptor.get(), &opened) != 0 ||
            !S_ISREG(opened.st_mode))
            return Outcome::Unusable;
        if (::flock(descriptor.get(), LOCK_EX | LOCK_NB) != 0)
            return errno == EWOULDBLOCK ? Outcome::HeldElsewhere : Outcome::Unusable;
        if (::lstat(path.constData(), &named) == 0 && sameFile(named, opened)) {
            m_file.reset(new File{std::move(descriptor), path, opened});
            return Outcome::Held;
        }
    }
    return Outcome::Unusable;
}

} // namespace nimbrel::system
