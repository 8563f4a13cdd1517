// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/PageOutcome.h"

class QWidget;

namespace nimbrel::widgets {

// Writes the outcome's texts into the page's labels and boxes, shows its message, then moves the
// focus as the outcome says.
void applyOutcome(QWidget* page, const PageOutcome& outcome, desktop::MessageSink& sink);

} // namespace nimbrel::widgets
