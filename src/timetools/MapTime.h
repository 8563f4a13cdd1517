// SPDX-License-Identifier: MIT
#pragma once

#include "calculators/PageOutcome.h"

namespace nimbrel {

// The Time page's Calculate button: a map's UTC time typed as HHMM, moved by the zone's offset
// in minutes into local time, written into lblmap.
PageOutcome mapTime(const QString& input, qint32 offsetMinutes);

} // namespace nimbrel
