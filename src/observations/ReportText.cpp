// SPDX-License-Identifier: MIT
#include "observations/ReportText.h"

#include "observations/DerivedValues.h"
#include "observations/GroupMeanings.h"
#include "observations/TafTimeline.h"

namespace nimbrel::observations {
namespace {

// Each group of forecast conditions in words, in the order a report writes them.
QStringList conditionsLines(const Conditions& c) {
    QStringList lines;
    // A group the forecast lacks adds no line, so conditions with nothing set give an empty list.
    if (c.wind)
        lines << GroupMeanings::wind(*c.wind);
    if (c.visibility)
        lines << GroupMeanings::visibility(*c.visibility);
    for (const Weather& weather : c.weather)
        lines << GroupMeanings::weather(weather);
    for (const Cloud& cloud : c.clouds)
        lines << GroupMeanings::cloud(cloud);
    if (c.verticalVisibility)
        lines << GroupMeanings::verticalVisibility(*c.verticalVisibility);
    if (c.windShear)
        lines << GroupMeanings::windShear(*c.windShear);
    return lines;
}

} // namespace

QList<DerivedLine> derivedValueLines(const Report& report) {
    QList<DerivedLine> lines;
    const DerivedValues& d = report.derived;
    // The basis is written once, ahead of the values, and only when humidity or dewpoint
    // depression follows it.
    if (d.relativeHumidityPct || d.dewpointDepressionC)
        lines.append(
            {DerivedQuantity::Basis, GroupMeanings::derivedFrom(airTemperatures(report).precise)});
    if (d.relativeHumidityPct)
        lines.append({DerivedQuantity::RelativeHumidity,
                      GroupMeanings::relativeHumidity(*d.relativeHumidityPct)});
    if (d.dewpointDepressionC)
        lines.append({DerivedQuantity::DewpointDepression,
                      GroupMeanings::dewpointDepression(*d.dewpointDepressionC)});
    // One line gives both units, so a value present in only one of them is left out.
    if (d.windChillC && d.windChillF)
        lines.append(
            {DerivedQuantity::WindChill, GroupMeanings::windChill(*d.windChillC, *d.windChillF)});
    if (d.heatIndexC && d.heatIndexF)
        lines.append(
            {DerivedQuantity::HeatIndex, GroupMeanings::heatIndex(*d.heatIndexC, *d.heatIndexF)});
    if (d.flightCategory)
        lines.append(
            {DerivedQuantity::FlightCategory, GroupMeanings::flightCategory(*d.flightCategory)});
    // These two come from the report itself, not from its derived values; the line appears only
    // when both units are known.
    if (report.altimeterHpa && report.altimeterInHg)
        lines.append({DerivedQuantity::Altimeter,
                      GroupMeanings::altimeterBoth(*report.altimeterHpa, *report.altimeterInHg)});
    return lines;
}

QStringList derivedLines(const Report& report) {
    QStringList texts;
    for (const DerivedLine& line : derivedValueLines(report))
        texts << line.text;
    return texts;
}

QStringList reportLines(const Report& report) {
    QStringList lines{report.text};
    qsizetype width = 0;
    // The column is as wide as the longest group, but at most 24: groups of 5 and 30 characters
    // give 24. The first is padded to it, while the second is written whole and pushes its own
    // meaning to the right.
    for (const DecodedGroup& group : report.groups)
        width = std::max(width, std::min<qsizetype>(group.text.size(), 24));
    for (const DecodedGroup& group : report.groups) {
        // The meaning of a group whose shape was right says why its values cannot be.
        const bool why =
            group.notUnderstood && *group.notUnderstood == NotUnderstood::ImpossibleTime;
        const QString meaning =
            why ? GroupMeanings::tr("not understood: %1").arg(group.meaning) : group.meaning;
        // Joined, not arg()'d: a group such as "%2" is the report's own text.
        lines << u"  " + group.text.leftJustified(width) + u"  " + meaning;
    }
    if (!report.unparsed.isEmpty())
        lines << GroupMeanings::tr("  Not understood: %1").arg(report.unparsed.join(u' '));
    for (const QString& line : derivedLines(report))
        lines << QStringLiteral("  ") + line;
    return lines;
}

QStringList forecastAtLines(const Report& report, const DayTime& time) {
    const QString heading = QStringLiteral("  ") + GroupMeanings::forecastFor(time);
    // forecastAt gives nothing both for a validity that cannot be placed and for a time outside
    // it. Testing the timeline first lets the two cases have different messages.
    if (!tafTimeline(report))
        return {heading + u": " + GroupMeanings::validityUnknown()};
    const auto at = forecastAt(report, time);
    if (!at)
        return {heading + u": " + GroupMeanings::outsideValidity()};
    QStringList lines{heading};
    // These are indexes into report.periods, not into the timeline, which omits periods it could
    // not place. forecastAt puts the prevailing period first.
    for (int index : at->inForce)
        lines << GroupMeanings::inForce(report.periods[index]);
    // The conditions are the prevailing ones alone. What a temporary or probable period would
    // change shows only in its line above and in the worst category.
    lines << conditionsLines(at->conditions) << GroupMeanings::worstCategory(at->category);
    // Starts at 1 so that the heading keeps its smaller indent and the rest stand beneath it.
    for (qsizetype i = 1; i < lines.size(); ++i)
        lines[i].prepend(u"    ");
    return lines;
}

} // namespace nimbrel::observations
