// SPDX-License-Identifier: MIT
#pragma once

#include "reference/FixedLabel.h"

namespace nimbrel::reference {

const LabelTable& beaufortTable();
const LabelTable& hailTable();

} // namespace nimbrel::reference
