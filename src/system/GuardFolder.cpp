// SPDX-License-Identifier: MIT
#include "system/GuardFolder.h"

#include <QDir>
#include <QFile>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QStandardPaths>
#endif

namespace nimbrel::system {

#if defined(Q_OS_UNIX)
namespace {

// A folder of this user's alone: no link, owned by the user, readable and writable by no other.
bool isPrivateFolder(const QString& path) {
    struct stat folder;
    return QDir::isAbsolutePath(path) &&
           ::lstat(QFile::encodeName(path).constData(), &folder) == 0 && S_ISDIR(folder.st_mode) &&
           folder.st_uid == ::geteuid() && (folder.st_mode & 07777) == S_IRWXU;
}

} // namespace

// Qt's own runtime folder check would change the mode of a folder it finds too open.
GuardFolder guardFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (isPrivateFolder(runtime))
        return {runtime, {}};
    const QString own =
        QDir(QDir::tempPath()).filePath(QStringLiteral("nimbrel-%1").arg(::geteuid()));
    ::mkdir(QFile::encodeName(own).constData(), S_IRWXU);
    if (isPrivateFolder(own))
        return {own, {}};
    return {{},
            QStringLiteral("%1 is not a folder of this user's alone, so more than one copy may run")
                .arg(own)};
}

#else

GuardFolder guardFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return {
            {},
            QStringLiteral("the system names no runtime folder, so more than one copy may run")};
    return {runtime, {}};
}

#endif

} // namespace nimbrel::system
