// SPDX-License-Identifier: MIT
#include "observationwindow/TimelineTexts.h"

#include "observations/DerivedValues.h"
#include "observations/GroupMeanings.h"
#include "observations/ReportCodes.h"

namespace nimbrel::observationwindow {
namespace {

using observations::PeriodKind;

} // namespace

// The probability, where given, goes in front of the code: 40 with TEMPO gives "PROB40 TEMPO". For
// the kind Probability it stands alone, as there is no further code to add.
QString TimelineTexts::period(const observations::TimelinePeriod& period) {
    if (period.kind == PeriodKind::Base)
        return tr("Base forecast");
    const QString code = observations::code(period.kind).toString();
    if (!period.probability)
        return code;
    const QString probability = QStringLiteral("PROB%1").arg(*period.probability);
    return period.kind == PeriodKind::Probability ? probability : probability + u' ' + code;
}

// Numbers are padded to two digits, so day 5 at 9:00 reads "05/09:00Z"; a missing day is written
// as 00.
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
    // The outer optional is empty when the ceiling is not known, which gives an empty text; the
    // inner one is empty when there is known to be none.
    const std::optional<std::optional<int>> feet = observations::ceiling(conditions);
    if (!feet)
        return {};
    return *feet ? tr("ceiling %1 ft").arg(**feet) : tr("no ceiling");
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
    // An unknown ceiling is left out so that cell() does not join an empty part.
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
    // Column 4 and any number out of range end up here, as they do in cell(); both switches must
    // keep the same order and agree with columnCount.
    default:
        return tr("Conditions");
    }
}

QString TimelineTexts::cell(const observations::Report& report,
                            const observations::TimelinePeriod& period, int column) {
    switch (column) {
    case 0:
        // The class name is needed because the parameter `period` hides the method.
        return TimelineTexts::period(period);
    case 1:
        // Periods count minutes into the validity, so the report is needed to turn them into a day
        // and clock time.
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
