// SPDX-License-Identifier: MIT
#pragma once

#include "observations/ReportValues.h"

#include <QList>
#include <optional>

namespace nimbrel::observations {

// One period of a TAF placed on its validity. Times are minutes since the validity's start, so
// that no month length is ever assumed; a period holds a time t when from <= t < to.
struct TimelinePeriod {
    int index = 0; // into Report::periods
    PeriodKind kind = PeriodKind::Base;
    std::optional<int> probability;
    int fromMinute = 0;
    int toMinute = 0;
    // What holds while the period applies: its own groups over the prevailing conditions as it
    // begins (a base forecast or an FM period: its own groups alone).
    Conditions conditions;
    // None where it cannot be known, or where a group of the period could not be read.
    std::optional<FlightCategory> category;
    // The base forecast, FM and BECMG periods follow one another; TEMPO, PROB and INTER periods
    // lie over them.
    bool prevailing = true;
};

// The periods whose times could be placed, in the order written; the validity is
// [0, lengthMinutes).
struct TafTimeline {
    DayTime validFrom;
    int lengthMinutes = 0;
    QList<TimelinePeriod> periods;
};

// None unless the report is a TAF whose validity has a start with its day and an end after it.
std::optional<TafTimeline> tafTimeline(const Report& report);

// Minutes from the validity's start to `time`, none where the time cannot fall in this validity
// (a day the TAF's month has not got, or a day of the next month when the validity ends before
// it). A day below the validity's first day is of the next month; a time without a day is the
// first such clock time from the start on.
std::optional<int> timelineMinute(const Report& report, const DayTime& time);

// The time `minute` minutes into the validity, with its day of the month.
DayTime timelineTime(const Report& report, int minute);

// The flight category of every period of Report::periods, none where it cannot be known.
QList<std::optional<FlightCategory>> periodCategories(const Report& report);

// What a TAF forecasts for one time.
struct ForecastAt {
    DayTime time;
    // Every period holding the time: the prevailing one first (the last written of the base
    // forecast, FM and BECMG periods holding it: a BECMG whose change is under way over its base or
    // FM period), then the others in the order written.
    QList<int> inForce;
    // The prevailing conditions, with every BECMG change begun by then.
    Conditions conditions;
    // The worst of those conditions, of the ones before a change under way, and of each TEMPO,
    // PROB or INTER period over them; none if any of them cannot be known or a period in force
    // has a group that could not be read.
    std::optional<FlightCategory> category;
};

// None outside the validity, or when the report has no timeline.
std::optional<ForecastAt> forecastAt(const Report& report, const DayTime& time);

// A change period's own groups over `prevailing`: what it does not name continues. CAVOK
// prevailing is taken apart (10 km or more, no significant cloud) when a change names a
// visibility, weather or a sky.
Conditions overlaid(const Conditions& change, Conditions prevailing);

} // namespace nimbrel::observations
