// SPDX-License-Identifier: MIT
#include "observationwindow/TimelineTexts.h"

#include "observations/GroupMeanings.h"
#include "observations/ReportCodes.h"

namespace nimbrel::observationwindow {
namespace {

using observations::PeriodKind;

bool isCeiling(const observations::Cloud& cloud) {
    return cloud.cover == observations::CloudCover::Broken ||
           cloud.cover == observations::CloudCover::Overcast;
}

// A layer whose cover or height is not given may be the ceiling.
bool ceilingUnknown(const observations::Conditions& conditions) {
    if (conditions.verticalVisibility && !conditions.verticalVisibility->feet)
        return true;
    for (const observations::Cloud& cloud : conditions.clouds)
        if (!cloud.cover || (isCeiling(cloud) && !cloud.heightFt))
            return true;
    return false;
}

std::optional<int> ceilingFt(const observations::Conditions& conditions) {
    std::optional<int> lowest;
    if (conditions.verticalVisibility)
        lowest = conditions.verticalVisibility->feet;
    for (const observations::Cloud& cloud : conditions.clouds)
        if (isCeiling(cloud) && cloud.heightFt && (!lowest || *cloud.heightFt < *lowest))
            lowest = cloud.heightFt;
    return lowest;
}

} // namespace

QString TimelineTexts::period(const observations::TimelinePeriod& period) {
    if (period.kind == PeriodKind::Base)
        return tr("Base forecast");
    const QString code = observations::code(period.kind).toString();
    if (!period.probability)
        return code;
    const QString probability = QStringLiteral("PROB%1").arg(*period.probability);
    return period.kind == PeriodKind::Probability ? probability : probability + u' ' + code;
}

QString TimelineTexts::time(const observations::DayTime& time) {
    return tr("%1/%2:%3Z")
        .arg(time.day.value_or(0), 2, 10, QLatin1Char('0'))
        .arg(time.hour, 2, 10, QLatin1Char('0'))
        .arg(time.minute, 2, 10, QLatin1Char('0'));
}

QString TimelineTexts::category(std::optional<observations::FlightCategory> category) {
    return category ? observations::GroupMeanings::categoryName(*category) : tr("category unknown");
}

QString TimelineTexts::ceiling(const observations::Conditions& conditions) {
    if (ceilingUnknown(conditions))
        return {};
    if (const std::optional<int> feet = ceilingFt(conditions))
        return tr("ceiling %1 ft").arg(*feet);
    const bool cavok = conditions.visibility && conditions.visibility->cavok;
    if (cavok || (!conditions.clouds.isEmpty() && !conditions.verticalVisibility))
        return tr("no ceiling");
    return {};
}

QStringList TimelineTexts::conditions(const observations::Conditions& conditions) {
    using observations::GroupMeanings;
    QStringList parts;
    if (conditions.wind)
        parts << GroupMeanings::wind(*conditions.wind);
    if (conditions.visibility)
        parts << (conditions.visibility->cavok ? QStringLiteral("CAVOK")
                                               : GroupMeanings::visibility(*conditions.visibility));
    for (const observations::Weather& weather : conditions.weather)
        parts << GroupMeanings::weather(weather);
    if (const QString text = ceiling(conditions); !text.isEmpty())
        parts << text;
    return parts;
}

QString TimelineTexts::columnHeader(int column) {
    switch (column) {
    case 0:
        return tr("Period");
    case 1:
        return tr("From");
    case 2:
        return tr("To");
    case 3:
        return tr("Category");
    default:
        return tr("Conditions");
    }
}

QString TimelineTexts::cell(const observations::Report& report,
                            const observations::TimelinePeriod& period, int column) {
    switch (column) {
    case 0:
        return TimelineTexts::period(period);
    case 1:
        return time(observations::timelineTime(report, period.fromMinute));
    case 2:
        return time(observations::timelineTime(report, period.toMinute));
    case 3:
        return category(period.category);
    default:
        return conditions(period.conditions).join(QStringLiteral("; "));
    }
}

} // namespace nimbrel::observationwindow
