// SPDX-License-Identifier: MIT
#pragma once

#include "reference/FixedLabel.h"

namespace nimbrel {

const LabelTable& beaufortTable();
const LabelTable& hailTable();

} // namespace nimbrel
