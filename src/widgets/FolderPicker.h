// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace nimbrel::widgets {

// Asks the user, over `owner`, for a folder, starting in `start`: the folder's full path, or
// empty when cancelled.
using FolderPicker =
    std::function<QString(QWidget* owner, const QString& title, const QString& start)>;

// The desktop's own folder browser: only folders can be chosen, and it blocks only its owner's
// window, as the owner itself does.
QString pickFolder(QWidget* owner, const QString& title, const QString& start);

} // namespace nimbrel::widgets
