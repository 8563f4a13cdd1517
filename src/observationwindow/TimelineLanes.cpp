// SPDX-License-Identifier: MIT
#include "observationwindow/TimelineLanes.h"

namespace nimbrel::observationwindow {

QList<int> timelineLanes(const observations::TafTimeline& timeline) {
    QList<QList<const observations::TimelinePeriod*>> lanes;
    QList<int> laneOf;
    // Two periods meet when each begins before the other ends, so 0 to 60 and 60 to 120 can share
    // a lane.
    const auto fits = [&](qsizetype lane, const observations::TimelinePeriod& period) {
        for (const observations::TimelinePeriod* placed : lanes[lane])
            if (period.fromMinute < placed->toMinute && placed->fromMinute < period.toMinute)
                return false;
        return true;
    };
    for (const observations::TimelinePeriod& period : timeline.periods) {
        // An overlay starts its search at lane 1 even if lane 0 is free at that time.
        qsizetype lane = period.prevailing ? 0 : 1;
        while (lane < lanes.size() && !fits(lane, period))
            ++lane;
        // An overlay that comes first adds two lanes, leaving lane 0 empty for prevailing periods.
        while (lanes.size() <= lane)
            lanes.append(QList<const observations::TimelinePeriod*>());
        lanes[lane].append(&period);
        laneOf.append(int(lane));
    }
    return laneOf;
}

} // namespace nimbrel::observationwindow
