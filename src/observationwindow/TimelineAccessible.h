// SPDX-License-Identifier: MIT
#pragma once

namespace nimbrel::observationwindow {

class TafTimelineView;

// Assistive tools read a TAF timeline as a table named by its accessible name: a row a period,
// the columns period, from, to, category and conditions; the rows of the periods that hold the
// cursor's time are selected. Installing more than once is harmless.
void installTimelineAccessibility();

// Tells assistive tools that the timeline shows another report.
void timelineChanged(TafTimelineView* view);

} // namespace nimbrel::observationwindow
