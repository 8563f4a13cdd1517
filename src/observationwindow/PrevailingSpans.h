// SPDX-License-Identifier: MIT
#pragma once

#include "observations/TafTimeline.h"

#include <QList>

namespace nimbrel::observationwindow {

// A stretch of a base forecast or FM period over which the same conditions prevail: the period
// as it begins, and after each BECMG change that ends within it, the conditions as changed.
struct PrevailingSpan {
    int period = 0; // into TafTimeline::periods
    int fromMinute = 0;
    int toMinute = 0;
    observations::Conditions conditions;
    std::optional<observations::FlightCategory> category;
    bool changed = false; // after a BECMG
};

// The spans of every base forecast and FM period of `timeline`, in order.
QList<PrevailingSpan> prevailingSpans(const observations::Report& report,
                                      const observations::TafTimeline& timeline);

} // namespace nimbrel::observationwindow
