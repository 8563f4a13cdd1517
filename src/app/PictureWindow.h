// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QFrame;
class QLabel;
class QWidget;

namespace nimbrel::app {

// Where "nimbrelsplash.jpg" is: the current directory first, then the program's own folder (a
// build), then the installed program's data folder. Empty when none holds it.
QString splashPicturePath();
// The double-size drawing that lies beside a picture ("name@2x.jpg" for "name.jpg"), or empty.
QString highDensityPicturePath(const QString& path);

// Makes `window` a bordered, borderless-titled frame of the given client size in twips with the
// picture box Picture1 at its top left, holding the splash picture when it loads.
QLabel* buildPictureWindow(QFrame* window, int clientWidthTwips, int clientHeightTwips);

// Gives the picture box its name for assistive tools.
void namePicture(QLabel* picture);

// Centres a window on its screen, rounding in whole twips as the original layout does.
void centreOnScreen(QWidget* window);

} // namespace nimbrel::app
