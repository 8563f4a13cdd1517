// SPDX-License-Identifier: MIT
#pragma once

#include "reference/FixedLabel.h"

namespace nimbrel::reference {

// The sample bulletin, one label per line, top to bottom; some lines end in blanks.
const QList<FixedLabel>& etaFousSampleLines();

// What each code group of the data heading means, with the heading above them.
const LabelTable& etaFousCodeExplanations();

} // namespace nimbrel::reference
