// SPDX-License-Identifier: MIT
#pragma once

#include "desktop/Placement.h"
#include "geometry/Twips.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace nimbrel::widgets {

// Builders for the standard controls of a page: each gets its objectName, its place and its font;
// text boxes get an accessible name, labels are read by their current text. Labels show plain
// text, so a typed "<b>" is echoed as typed.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font,
                  geometry::TwipsBox box);
// A label whose text the program changes (a result, a unit, a clock): assistive tools read its
// current text as its name, and what it shows as its description. A fixed name would hide the
// text, since a label offers assistive tools nothing but its name.
QLabel* makeResultLabel(QWidget* parent, const QString& name, const QString& shows,
                        const QFont& font, geometry::TwipsBox box);
// Lets the mouse select a label's text, and Ctrl+C or the context menu copy it, with no change of
// look: a click gives the label the focus, the Tab key never does.
void letMouseCopy(QLabel* label);
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                        geometry::TwipsBox box, const QFont& font = desktop::arialFont(9));
QLineEdit* makeTextBox(QWidget* parent, const QString& name, const QString& accessibleName,
                       geometry::TwipsBox box);
QRadioButton* makeOption(QWidget* parent, const QString& name, const QString& caption,
                         const QFont& font, geometry::TwipsBox box);
QCheckBox* makeCheckBox(QWidget* parent, const QString& name, const QString& caption,
                        const QFont& font, geometry::TwipsBox box);
// A drop-down list, or with `editable` a box to type into with a list; its typing box and its
// list carry its accessible name too, as a screen reader meets each of them on its own.
QComboBox* makeDropDown(QWidget* parent, const QString& name, const QString& accessibleName,
                        bool editable, const QFont& font, geometry::TwipsBox box);
// A frame without a caption.
QFrame* makeFrame(QWidget* parent, const QString& name, geometry::TwipsBox box);

} // namespace nimbrel::widgets
