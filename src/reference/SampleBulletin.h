// SPDX-License-Identifier: MIT
#pragma once

#include "reference/FixedLabel.h"

class QGroupBox;
class QWidget;

namespace nimbrel::reference {

// The hint above a sample bulletin and the frame holding its lines, each line a label in the
// fixed-pitch font with a tool tip that explains it, read from the keyboard too.
QGroupBox* makeSampleBulletin(QWidget* window, const QString& caption, geometry::TwipsBox frame,
                              const QList<FixedLabel>& lines);

} // namespace nimbrel::reference
