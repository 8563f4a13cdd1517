// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace nimbrel {

// Asks the user for a file-system folder over `owner`: its full path, or empty when cancelled.
using FolderPicker = std::function<QString(QWidget* owner, const QString& title)>;

// The desktop's own folder dialog.
QString pickFolder(QWidget* owner, const QString& title);

} // namespace nimbrel
