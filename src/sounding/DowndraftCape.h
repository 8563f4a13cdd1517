// SPDX-License-Identifier: MIT
#pragma once

#include "sounding/Profile.h"

#include <optional>

namespace nimbrel::sounding {

// Downdraft CAPE (J/kg) as SPC's sounding library finds it: the parcel starts in the middle of
// the 100 hPa layer of lowest mean equivalent potential temperature whose base lies in the
// lowest 400 hPa, at its wet-bulb temperature, and sinks along the pseudo-adiabat to the
// ground; DCAPE = ∫ g (Te − Tp) / Te dz over its descent, without the virtual-temperature
// correction.
std::optional<double> downdraftCapeSpc(const Profile& profile);

} // namespace nimbrel::sounding
