// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

class QWidget;

namespace nimbrel::desktop {

// Puts a child at a designed place given in twips.
void placeTwips(QWidget* widget, int left, int top, int width, int height);

enum FontStyle { Plain = 0, Bold = 1, Italic = 2 };

// "Arial" at a point size; on Linux it resolves to its metric twin, Liberation Sans.
QFont arialFont(double pointSize, int style = Plain);

} // namespace nimbrel::desktop
