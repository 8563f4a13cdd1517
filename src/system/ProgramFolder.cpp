// SPDX-License-Identifier: MIT
#include "system/ProgramFolder.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace nimbrel::system {

// Asks Qt where an application object exists; otherwise, on Linux, resolves the process's own
// link, so /opt/x/bin/app gives /opt/x/bin.
QString programFolder() {
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
#if defined(__linux__)
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
#else
    return {};
#endif
}

} // namespace nimbrel::system
