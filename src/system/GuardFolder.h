// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace nimbrel::system {

// Where the one-running-copy guard keeps its lock and socket: a folder only this user may write
// in. On Unix systems that is the user's runtime folder when it is the user's own with mode 0700,
// else a private folder made for the guard in the temporary folder. No folder's mode is ever
// changed: where neither is fit, there is no folder, and `problem` says why.
struct GuardFolder {
    QString path;
    QString problem;
};

GuardFolder guardFolder();

} // namespace nimbrel::system
