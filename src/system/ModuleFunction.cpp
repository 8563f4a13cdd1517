// SPDX-License-Identifier: MIT
#include "system/ModuleFunction.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace nimbrel::system {

// Finds a function by trying the same library name in one folder after another; the program's own
// folder comes first, so a library there wins over one in NIMBREL_MODULE_FOLDER.
QStringList standardModuleFolders() {
    const QString program = QCoreApplication::applicationDirPath();
    return {program, QDir(program).filePath(QStringLiteral(NIMBREL_MODULE_FOLDER))};
}

QFunctionPointer moduleFunction(const QStringList& folders, const char* name, const char* symbol) {
    for (const QString& folder : folders) {
        QLibrary module(QDir(folder).filePath(QLatin1String(name)));
        // A library that is absent or lacks the symbol just moves the search on.
        if (const QFunctionPointer function = module.resolve(symbol))
            return function;
    }
    return nullptr;
}

} // namespace nimbrel::system
