// SPDX-License-Identifier: MIT
#pragma once

namespace nimbrel::soundingwindow {

// The skew-T and the hodograph are images to assistive tools, read by their names and
// descriptions, not empty fillers. Installing more than once is harmless.
void installDiagramAccessible();

} // namespace nimbrel::soundingwindow
