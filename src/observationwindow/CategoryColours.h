// SPDX-License-Identifier: MIT
#pragma once

#include "observations/ReportValues.h"

#include <QColor>
#include <optional>

class QPalette;

namespace nimbrel::observationwindow {

// How a flight category is painted: the aviation colours (VFR green, MVFR blue, IFR red, LIFR
// magenta), deep with white writing on a light palette and pale with black writing on a dark one,
// so that the writing on them reads at 4.5:1 either way. A category not known takes the palette's
// button colours.
struct CategoryColours {
    QColor fill;
    QColor text;
};

CategoryColours categoryColours(std::optional<observations::FlightCategory> category,
                                const QPalette& palette);

} // namespace nimbrel::observationwindow
