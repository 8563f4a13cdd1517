// SPDX-License-Identifier: MIT
#include "observations/ReportText.h"

#include "observations/DerivedValues.h"
#include "observations/GroupMeanings.h"

namespace nimbrel::observations {

QList<DerivedLine> derivedValueLines(const Report& report) {
    QList<DerivedLine> lines;
    const DerivedValues& d = report.derived;
    if (d.relativeHumidityPct || d.dewpointDepressionC)
        lines.append(
            {DerivedQuantity::Basis, GroupMeanings::derivedFrom(airTemperatures(report).precise)});
    if (d.relativeHumidityPct)
        lines.append({DerivedQuantity::RelativeHumidity,
                      GroupMeanings::relativeHumidity(*d.relativeHumidityPct)});
    if (d.dewpointDepressionC)
        lines.append({DerivedQuantity::DewpointDepression,
                      GroupMeanings::dewpointDepression(*d.dewpointDepressionC)});
    if (d.windChillC && d.windChillF)
        lines.append(
            {DerivedQuantity::WindChill, GroupMeanings::windChill(*d.windChillC, *d.windChillF)});
    if (d.heatIndexC && d.heatIndexF)
        lines.append(
            {DerivedQuantity::HeatIndex, GroupMeanings::heatIndex(*d.heatIndexC, *d.heatIndexF)});
    if (d.flightCategory)
        lines.append(
            {DerivedQuantity::FlightCategory, GroupMeanings::flightCategory(*d.flightCategory)});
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

} // namespace nimbrel::observations
