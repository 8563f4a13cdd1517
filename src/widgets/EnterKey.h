// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class QPushButton;
class QWidget;

namespace nimbrel::widgets {

// Makes Enter in `window` behave as on every desktop: it presses the command button that has the
// focus, or else the window's default button, which `defaultButton` names at the moment of the
// key press (none when it is empty or gives nullptr). Keys that a control takes for itself are
// left to it.
void letEnterPressButtons(QWidget* window, std::function<QPushButton*()> defaultButton = {});

} // namespace nimbrel::widgets
