// SPDX-License-Identifier: MIT
#include "soundingwindow/FocusFrame.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

namespace nimbrel::soundingwindow {

// Fills the option from the widget's current state and lets the widget's own style draw the frame,
// giving it the palette's Base colour as the background.
void drawFocusFrame(QPainter& painter, const QWidget* diagram) {
    QStyleOptionFocusRect option;
    option.initFrom(diagram);
    option.backgroundColor = diagram->palette().color(QPalette::Base);
    diagram->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, diagram);
}

} // namespace nimbrel::soundingwindow
