// SPDX-License-Identifier: MIT
#pragma once

#include <QList>

class QLabel;

namespace nimbrel::reference {

// Makes the lines of a sample bulletin, each explained by its tool tip, readable from the
// keyboard. The lines are one stop of the Tab key, at the line last read; the arrow keys, Home
// and End move among them. The line with the focus is drawn in the highlight colours and shows
// its explanation beside it, and assistive tools read it with the explanation as its description.
// The mouse works as before: a click gives no line the focus, so the look stays as designed.
void letKeyboardReadLines(const QList<QLabel*>& lines);

} // namespace nimbrel::reference
