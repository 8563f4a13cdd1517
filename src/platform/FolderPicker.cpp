// SPDX-License-Identifier: MIT
#include "platform/FolderPicker.h"

#include <QDir>
#include <QFileDialog>

namespace nimbrel {

// Shows the directory dialog and returns the choice with native separators; a cancelled dialog's
// empty path stays empty.
QString pickFolder(QWidget* owner, const QString& title) {
    return QDir::toNativeSeparators(
        QFileDialog::getExistingDirectory(owner, title, QString(), QFileDialog::ShowDirsOnly));
}

} // namespace nimbrel
