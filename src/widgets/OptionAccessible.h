// SPDX-License-Identifier: MIT
#pragma once

namespace nimbrel::widgets {

// Assistive tools see an option button as Qt shows it, a checkable radio button named by its
// caption, but its one action chooses it as a click does: the window's step for that choice runs
// once, where Qt's own toggle action only marks the button. Installing more than once is harmless.
void installOptionAccessibility();

} // namespace nimbrel::widgets
