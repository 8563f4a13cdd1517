// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QSize>
#include <QStringList>

class QLabel;
class QWidget;

namespace nimbrel::widgets {

// How much more room a control needs to show its whole text: a label, a button, an option, a check
// box, a frame's caption, a drop-down list's items, a tab row. A label that wraps its text needs
// height, the others width. Nothing when the text fits.
QSize textShortfall(const QWidget* control);

// Where a translation's texts are longer than the designed ones, each control of `area` grows to
// show its whole text, and what lies to its right (below it, for a text that wraps) moves along by
// as much; a frame or page grows with what it holds, keeping its margins, and `area` itself
// grows likewise. Returns how much `area` grew. In the designed language every text fits as laid
// out, and nothing moves.
QSize makeRoomForText(QWidget* area);

// How far a line of `text` in the font of `control` reaches above and below the font's line: the
// marks over capitals ("Ö") do in some fonts, and what is drawn there is cut at a label's edge.
QMargins inkOverhang(const QWidget* control, const QString& text);

// Whether the program shows its own English texts: no translation is loaded.
bool inDesignedLanguage();

// A label whose text the program changes keeps room for each of these texts as well as its own.
void keepRoomFor(QLabel* label, const QStringList& texts);

} // namespace nimbrel::widgets
