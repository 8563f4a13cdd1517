// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>
#include <QtGlobal>

namespace nimbrel::system {

// Where Nimbrel's modules are, the libraries it loads only when first needed: beside the program
// in a build, in the program's folder of the library folder when installed.
QStringList standardModuleFolders();

// The function `symbol` of the module `name` from the first of `folders` that holds it, or null.
// A module once loaded stays loaded for the rest of the run.
QFunctionPointer moduleFunction(const QStringList& folders, const char* name, const char* symbol);

} // namespace nimbrel::system
