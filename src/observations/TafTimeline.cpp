// SPDX-License-Identifier: MIT
#include "observations/TafTimeline.h"

#include "observations/DerivedValues.h"

#include <algorithm>

namespace nimbrel::observations {
namespace {

constexpr int minutesPerDay = 24 * 60;

// The category of what a period forecasts, none when a group of its own could not be read.
std::optional<FlightCategory> categoryOf(const ForecastPeriod& period, const Conditions& holding) {
    return period.unreadGroups ? std::nullopt : flightCategory(holding);
}

bool isPrevailing(PeriodKind kind) {
    return kind == PeriodKind::Base || kind == PeriodKind::From || kind == PeriodKind::Becoming;
}

// The days of a validity. The month's last day is never assumed: when the TAF runs into the next
// month, the latest day it writes before the turn is taken as the month's last.
struct ValidityDays {
    int startDay = 0;
    int startClock = 0;         // minutes past midnight
    std::optional<int> lastDay; // only when the validity runs into the next month
};

void collectDays(const std::optional<DayTime>& time, QList<int>& days) {
    if (time && time->day)
        days.append(*time->day);
}

std::optional<ValidityDays> validityDays(const Report& report) {
    if (report.kind != ReportKind::Taf || !report.validFrom || !report.validFrom->day)
        return std::nullopt;
    ValidityDays v{*report.validFrom->day, report.validFrom->hour * 60 + report.validFrom->minute,
                   std::nullopt};
    QList<int> days; // the base forecast's start is the validity's
    collectDays(report.validTo, days);
    for (const ForecastPeriod& period : report.periods) {
        collectDays(period.from, days);
        collectDays(period.to, days);
    }
    const bool turns = std::any_of(days.begin(), days.end(), [&](int d) { return d < v.startDay; });
    if (turns)
        v.lastDay = *std::max_element(days.begin(), days.end());
    return v;
}

// Minutes from the validity's start to `time`; a time without a day is the first such clock time
// from `after` on, or after it when `strictly`.
std::optional<int> minuteOf(const ValidityDays& v, const DayTime& time, int after, bool strictly) {
    const int clock = time.hour * 60 + time.minute - v.startClock;
    if (!time.day) {
        int minute = clock;
        while (minute < after || (strictly && minute == after))
            minute += minutesPerDay;
        return minute;
    }
    const int day = *time.day;
    if (day >= v.startDay) {
        if (v.lastDay && day > *v.lastDay)
            return std::nullopt;
        return (day - v.startDay) * minutesPerDay + clock;
    }
    if (!v.lastDay)
        return std::nullopt;
    return (*v.lastDay - v.startDay + day) * minutesPerDay + clock;
}

std::optional<FlightCategory> worst(const QList<std::optional<FlightCategory>>& categories) {
    if (categories.contains(FlightCategory::LIFR))
        return FlightCategory::LIFR;
    if (categories.contains(std::nullopt))
        return std::nullopt;
    std::optional<FlightCategory> result;
    for (const auto& category : categories)
        result = std::max(result.value_or(FlightCategory::VFR), *category);
    return result;
}

// The prevailing conditions at `minute` from the periods written before `limit`: the last
// base forecast or FM period begun, with the BECMG changes after it that have begun (or, not
// `begun`, that are complete).
Conditions prevailingAt(const TafTimeline& timeline, const Report& report, int minute, int limit,
                        bool begun) {
    Conditions state;
    for (const TimelinePeriod& p : timeline.periods) {
        if (p.index >= limit || !p.prevailing || p.fromMinute > minute)
            continue;
        const Conditions& own = report.periods[p.index].conditions;
        if (p.kind != PeriodKind::Becoming)
            state = own;
        else if (begun || p.toMinute <= minute)
            state = overlaid(own, state);
    }
    return state;
}

// Places the periods, then works out what holds in each.
class TimelineBuilder {
public:
    TimelineBuilder(const Report& report, const ValidityDays& days, int length)
        : m_report(report), m_days(days) {
        m_timeline.validFrom = *report.validFrom;
        m_timeline.lengthMinutes = length;
    }

    TafTimeline build() {
        for (qsizetype i = 0; i < m_report.periods.size(); ++i)
            place(int(i));
        for (TimelinePeriod& period : m_timeline.periods) {
            period.conditions = conditionsOf(period);
            period.category = categoryOf(m_report.periods[period.index], period.conditions);
        }
        return m_timeline;
    }

private:
    void place(int index) {
        const ForecastPeriod& period = m_report.periods[index];
        if (!period.from || !period.to)
            return;
        const auto from = minuteOf(m_days, *period.from, 0, false);
        const auto to = from ? minuteOf(m_days, *period.to, *from, true) : std::nullopt;
        if (!from || !to)
            return;
        const int length = m_timeline.lengthMinutes;
        TimelinePeriod placed;
        placed.index = index;
        placed.kind = period.kind;
        placed.probability = period.probability;
        placed.fromMinute = std::clamp(*from, 0, length);
        placed.toMinute = std::clamp(*to, placed.fromMinute, length);
        placed.prevailing = isPrevailing(period.kind);
        m_timeline.periods.append(placed);
    }

    Conditions conditionsOf(const TimelinePeriod& period) const {
        const Conditions& own = m_report.periods[period.index].conditions;
        if (period.prevailing)
            return prevailingAt(m_timeline, m_report, period.fromMinute, period.index + 1, true);
        return overlaid(own, prevailingAt(m_timeline, m_report, period.fromMinute,
                                          int(m_report.periods.size()), true));
    }

    const Report& m_report;
    const ValidityDays& m_days;
    TafTimeline m_timeline;
};

// The prevailing period among those in force: the last written, as the conditions follow them
// (a BECMG under way over its base or FM period, an FM period begun during a BECMG's window).
qsizetype prevailingOf(const TafTimeline& timeline, const QList<int>& inForce) {
    for (qsizetype i = inForce.size(); i-- > 0;)
        if (timeline.periods[inForce[i]].prevailing)
            return i;
    return 0;
}

// CAVOK as what it stands for: 10 km or more and no cloud below 5000 ft (its weather, none, is
// what the conditions hold already).
Conditions cavokTakenApart(Conditions conditions) {
    Visibility visibility;
    visibility.metres = 10000;
    visibility.bound = Bound::More;
    conditions.visibility = visibility;
    conditions.clouds = {Cloud{CloudCover::NoSignificantCloud, std::nullopt, std::nullopt}};
    return conditions;
}

} // namespace

Conditions overlaid(const Conditions& change, Conditions prevailing) {
    const bool changeCavok = change.visibility && change.visibility->cavok;
    const bool sky = !change.clouds.isEmpty() || change.verticalVisibility;
    if (prevailing.visibility && prevailing.visibility->cavok && !changeCavok &&
        (change.visibility || sky || !change.weather.isEmpty()))
        prevailing = cavokTakenApart(prevailing);
    if (change.wind)
        prevailing.wind = change.wind;
    if (change.windShear)
        prevailing.windShear = change.windShear;
    if (change.visibility)
        prevailing.visibility = change.visibility;
    if (changeCavok) {
        prevailing.clouds.clear();
        prevailing.verticalVisibility.reset();
        prevailing.weather.clear();
        return prevailing;
    }
    if (sky) {
        prevailing.clouds = change.clouds;
        prevailing.verticalVisibility = change.verticalVisibility;
    }
    if (!change.weather.isEmpty())
        prevailing.weather = change.weather;
    return prevailing;
}

std::optional<TafTimeline> tafTimeline(const Report& report) {
    const auto days = validityDays(report);
    if (!days || !report.validTo)
        return std::nullopt;
    const auto length = minuteOf(*days, *report.validTo, 0, true);
    if (!length || *length <= 0)
        return std::nullopt;
    return TimelineBuilder(report, *days, *length).build();
}

std::optional<int> timelineMinute(const Report& report, const DayTime& time) {
    const auto days = validityDays(report);
    if (!days)
        return std::nullopt;
    return minuteOf(*days, time, 0, false);
}

DayTime timelineTime(const Report& report, int minute) {
    const auto days = validityDays(report);
    if (!days)
        return {};
    const int clock = days->startClock + minute;
    int day = days->startDay + clock / minutesPerDay;
    if (days->lastDay && day > *days->lastDay)
        day -= *days->lastDay;
    return {day, clock % minutesPerDay / 60, clock % 60};
}

QList<std::optional<FlightCategory>> periodCategories(const Report& report) {
    QList<std::optional<FlightCategory>> categories;
    for (const ForecastPeriod& period : report.periods)
        categories.append(period.kind == PeriodKind::Base || period.kind == PeriodKind::From
                              ? categoryOf(period, period.conditions)
                              : std::nullopt);
    if (const auto timeline = tafTimeline(report))
        for (const TimelinePeriod& period : timeline->periods)
            categories[period.index] = period.category;
    return categories;
}

std::optional<ForecastAt> forecastAt(const Report& report, const DayTime& time) {
    const auto timeline = tafTimeline(report);
    const auto minute = timeline ? timelineMinute(report, time) : std::nullopt;
    if (!minute || *minute < 0 || *minute >= timeline->lengthMinutes)
        return std::nullopt;
    QList<int> held; // into the timeline's periods
    for (qsizetype i = 0; i < timeline->periods.size(); ++i)
        if (timeline->periods[i].fromMinute <= *minute && *minute < timeline->periods[i].toMinute)
            held.append(int(i));
    if (!held.isEmpty())
        held.move(prevailingOf(*timeline, held), 0);
    const int all = int(report.periods.size());
    ForecastAt at;
    at.time = time;
    at.conditions = prevailingAt(*timeline, report, *minute, all, true);
    QList<std::optional<FlightCategory>> categories{flightCategory(at.conditions)};
    for (int i : held) {
        const TimelinePeriod& p = timeline->periods[i];
        const ForecastPeriod& period = report.periods[p.index];
        at.inForce.append(p.index);
        if (period.unreadGroups)
            categories.append(std::nullopt);
        else if (p.kind == PeriodKind::Becoming)
            categories.append(flightCategory(prevailingAt(*timeline, report, *minute, all, false)));
        else if (!p.prevailing)
            categories.append(flightCategory(overlaid(period.conditions, at.conditions)));
    }
    at.category = worst(categories);
    return at;
}

} // namespace nimbrel::observations
