// SPDX-License-Identifier: MIT
#pragma once

#include "sounding/SevereParameters.h"
#include "sounding/Sounding.h"
#include "sounding/SoundingAnalysis.h"
#include "soundingwindow/HodographContent.h"

#include <QLocale>
#include <QString>

namespace nimbrel::soundingwindow {

// What the skew-T shows, for a reader who cannot see it: the span of the temperature and
// dewpoint, the chosen parcel (`parcelName`) with its CAPE, CIN and levels, and the CAPE of the
// surface-based, mixed-layer and most-unstable parcels.
QString skewTDescription(const sounding::Sounding& sounding,
                         const sounding::SoundingAnalysis& analysis,
                         const sounding::SevereParameters& severe, const QString& parcelName,
                         const QLocale& locale = QLocale());

// What the hodograph shows: the wind at the ground and at each band's bounds, the 0–6 km shear,
// the storm motions and mean wind, and the helicity.
QString hodographDescription(const HodographContent& content,
                             const sounding::SevereParameters& severe,
                             const QLocale& locale = QLocale());

} // namespace nimbrel::soundingwindow
