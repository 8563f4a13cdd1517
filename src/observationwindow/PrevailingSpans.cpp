// SPDX-License-Identifier: MIT
#include "observationwindow/PrevailingSpans.h"

#include "observations/DerivedValues.h"

#include <algorithm>

namespace nimbrel::observationwindow {
namespace {

using observations::PeriodKind;

// Cuts the base forecast and the FM periods of a TAF into stretches of unchanging conditions. Each
// such period starts as one span, which is then split at the minutes where BECMG changes inside it
// are complete. The conditions after a split are asked of forecastAt() for that minute rather than
// merged here.
bool startsPrevailing(PeriodKind kind) {
    return kind == PeriodKind::Base || kind == PeriodKind::From;
}

// Where the changes that end within [from, to) have been made.
QList<int> changesEnding(const observations::TafTimeline& timeline, int from, int to) {
    QList<int> ends;
    // The bounds are strict: a change complete just as the period starts or ends would cut off an
    // empty span.
    for (const observations::TimelinePeriod& period : timeline.periods)
        if (period.kind == PeriodKind::Becoming && period.toMinute > from && period.toMinute < to)
            ends << period.toMinute;
    std::sort(ends.begin(), ends.end());
    ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
    return ends;
}

} // namespace

QList<PrevailingSpan> prevailingSpans(const observations::Report& report,
                                      const observations::TafTimeline& timeline) {
    QList<PrevailingSpan> spans;
    for (int index = 0; index < timeline.periods.size(); ++index) {
        const observations::TimelinePeriod& period = timeline.periods[index];
        if (!startsPrevailing(period.kind) || period.toMinute <= period.fromMinute)
            continue;
        spans.append(
            {index, period.fromMinute, period.toMinute, period.conditions, period.category, false});
        // The minutes must ascend, since each cut shortens the last span. A period of 0 to 600
        // with a change complete at 240 gives 0 to 240 and 240 to 600. Where nothing is forecast,
        // the span before runs on.
        for (int minute : changesEnding(timeline, period.fromMinute, period.toMinute)) {
            const auto at =
                observations::forecastAt(report, observations::timelineTime(report, minute));
            if (!at)
                continue;
            spans.last().toMinute = minute;
            spans.append({index, minute, period.toMinute, at->conditions,
                          observations::flightCategory(at->conditions), true});
        }
    }
    return spans;
}

} // namespace nimbrel::observationwindow
