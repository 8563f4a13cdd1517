// SPDX-License-Identifier: MIT
#pragma once

class QPainter;
class QWidget;

namespace nimbrel::soundingwindow {

// The style's focus frame around a diagram that has the keyboard's focus.
void drawFocusFrame(QPainter& painter, const QWidget* diagram);

} // namespace nimbrel::soundingwindow
