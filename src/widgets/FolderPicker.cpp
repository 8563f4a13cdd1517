// SPDX-License-Identifier: MIT
#include "widgets/FolderPicker.h"

#include <QDir>
#include <QFileDialog>

namespace nimbrel::widgets {

QString pickFolder(QWidget* owner, const QString& title, const QString& start) {
    QFileDialog browser(owner, title, start);
    browser.setFileMode(QFileDialog::Directory);
    browser.setOption(QFileDialog::ShowDirsOnly);
    browser.setWindowModality(Qt::WindowModal);
    if (browser.exec() != QDialog::Accepted || browser.selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(browser.selectedFiles().constFirst());
}

} // namespace nimbrel::widgets
