// SPDX-License-Identifier: MIT
#include "app/AboutBox.h"

#include "app/PictureWindow.h"

#include <QFrame>
#include <QMouseEvent>

namespace nimbrel {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("AboutBox"));
    setAccessibleName(QStringLiteral("About Nimbrel"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* frame = new QFrame(this);
    namePicture(buildPictureWindow(frame, 6015, 3705));
    setFixedSize(frame->size());
    centreOnScreen(this);
}

// The picture and its frame leave mouse presses to the window, so one handler serves all.
void AboutBox::mousePressEvent(QMouseEvent*) {
    accept();
}

} // namespace nimbrel
