// SPDX-License-Identifier: MIT
#pragma once

#include "sounding/SevereCatalogue.h"

#include <QLocale>
#include <QString>

namespace nimbrel::soundingwindow {

// A severe-weather parameter as the window shows it, rounded as a forecaster reads it: energies,
// heights, pressures, winds and helicity in whole units, lapse rates and the composites to a
// tenth, precipitable water to a hundredth of an inch; a wind as its direction and speed; the
// storm motion's method by its authors; "none" where the sounding cannot give it.
struct SevereValueText {
    QString value;
    QString unit; // empty with "none"
};

SevereValueText severeValueText(const sounding::SevereEntry& entry,
                                const sounding::SevereParameters& severe,
                                const QLocale& locale = QLocale());

// A value of the parcels' table (CAPE, CIN or a height in metres), or "none".
QString wholeOrNone(const std::optional<double>& value, const QLocale& locale = QLocale());

} // namespace nimbrel::soundingwindow
