// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <memory>

namespace nimbrel::system {

// An exclusive lock on a file, which the system lets go of when its holder ends, however it ends:
// while one process holds it, any other learns so for certain. Nothing but a regular file is
// taken for the lock: a link is never followed, and a FIFO or a device is never opened.
class ProcessLock {
public:
    enum class Outcome {
        Held,          // this object holds the lock now
        HeldElsewhere, // a live process holds it
        Unusable,      // something else than a lock file is at the path, or none can be made
    };

    explicit ProcessLock(QString path);
    // Lets go of a lock held and removes its file, so that no lock file outlives the program.
    ~ProcessLock();
    ProcessLock(const ProcessLock&) = delete;
    ProcessLock& operator=(const ProcessLock&) = delete;

    Outcome tryLock();
    const QString& path() const { return m_path; }

private:
    struct File; // the open lock file, defined by the platform's source

    QString m_path;
    std::unique_ptr<File> m_file;
};

} // namespace nimbrel::system
