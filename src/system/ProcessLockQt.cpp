// SPDX-License-Identifier: MIT
#include "system/ProcessLock.h"

#include <QLockFile>

namespace nimbrel::system {

// The system keeps the file open and shut to others while its holder lives.
struct ProcessLock::File {
    explicit File(const QString& path) : lock(path) { lock.setStaleLockTime(0); }
    QLockFile lock;
};

ProcessLock::ProcessLock(QString path) : m_path(std::move(path)) {}

ProcessLock::~ProcessLock() = default;

ProcessLock::Outcome ProcessLock::tryLock() {
    if (m_file)
        return Outcome::Held;
    auto file = std::make_unique<File>(m_path);
    if (file->lock.tryLock(0)) {
        m_file = std::move(file);
        return Outcome::Held;
    }
    return file->lock.error() == QLockFile::LockFailedError ? Outcome::HeldElsewhere
                                                            : Outcome::Unusable;
}

} // namespace nimbrel::system
