// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/TabStripAccessible.h"

namespace nimbrel::observationwindow {

class TafTimelineView;

// Assistive tools read a TAF timeline as a table named by its accessible name: a row a period,
// the columns period, from, to, category and conditions; the rows of the periods that hold the
// cursor's time are selected. Installing more than once is harmless.
void installTimelineAccessibility();

// Tells assistive tools that the timeline shows another report.
void timelineChanged(TafTimelineView* view);
// Tells assistive tools which rows the cursor, moved from `fromMinute`, selected or left.
void timelineCursorMoved(TafTimelineView* view, int fromMinute,
                         widgets::AccessibleUpdate update = nullptr);

} // namespace nimbrel::observationwindow
