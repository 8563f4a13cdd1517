// SPDX-License-Identifier: MIT
#pragma once

#include "reference/FixedLabel.h"

#include <QFont>

class QLabel;
class QWidget;

namespace nimbrel::reference {

// The fixed-pitch font of the sample bulletins, whose columns line up only in such a font.
QFont bulletinFont();

QFont underlined(QFont font);

// A label made from its fixed data, its caption at the top left as designed. Where the font needs
// more room than the designed size gives, the label grows to the right and downward.
QLabel* makeFixedLabel(QWidget* parent, const FixedLabel& label, const QFont& font);

// The same label with its caption centred, blanks at the end counted as part of it: a heading
// laid out with blanks then stays over the columns beneath it.
QLabel* makeCentredLabel(QWidget* parent, const FixedLabel& label, const QFont& font);

QList<QLabel*> makeFixedLabels(QWidget* parent, const QList<FixedLabel>& labels, const QFont& font);

// The reference tables and sample bulletins are shown in English in every language: their columns
// line up letter by letter and their codes are the bulletins' own. Such a control is marked, so
// that a check of the translation knows it.
void markAsReferenceText(QWidget* control);
bool isReferenceText(const QWidget* control);

} // namespace nimbrel::reference
