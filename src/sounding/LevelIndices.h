// SPDX-License-Identifier: MIT
#pragma once

#include "sounding/Profile.h"
#include "sounding/SoundingAnalysis.h"

namespace nimbrel::sounding {

// The indices read off the mandatory levels of 850, 700 and 500 hPa (temperatures in °C):
//   K index        KI = (T850 − T500) + Td850 − (T700 − Td700)          (George 1960)
//   cross totals   CT = Td850 − T500
//   vertical totals VT = T850 − T500
//   total totals   TT = CT + VT                                          (Miller 1972)
//   SWEAT = 12 Td850 + 20 (TT − 49) + 2 f850 + f500 + 125 (sin(d500 − d850) + 0.2),
// with f the wind speed in knots and d its direction; a negative Td850 term and a TT term below 49
// count 0, and the shear term counts only for d850 from 130° to 250°, d500 from 210° to 310°, the
// wind veering between them and both speeds at least 15 knots (Miller 1972).
void addLevelIndices(const Profile& profile, SoundingIndices& indices);

} // namespace nimbrel::sounding
