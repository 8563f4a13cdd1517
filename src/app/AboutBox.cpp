// SPDX-License-Identifier: MIT
#include "app/AboutBox.h"

#include "app/PictureWindow.h"

#include <QFrame>
#include <QMouseEvent>

namespace nimbrel::app {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("AboutBox"));
    setAccessibleName(tr("About Nimbrel"));
    // The picture carries the program's name and version: a screen reader reads them here.
    setAccessibleDescription(tr("Nimbrel version %1").arg(QStringLiteral(NIMBREL_VERSION)));
    setAttribute(Qt::WA_DeleteOnClose);
    // Modal to the main window alone: the tray icon, and the windows its menu opens, stay usable.
    setWindowModality(Qt::WindowModal);
    auto* frame = new QFrame(this);
    namePicture(buildPictureWindow(frame, 6015, 3705));
    setFixedSize(frame->size());
    centreOnScreen(this);
}

// The picture and its frame leave mouse presses to the window, so one handler serves all.
void AboutBox::mousePressEvent(QMouseEvent*) {
    accept();
}

} // namespace nimbrel::app
