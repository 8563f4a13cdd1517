// SPDX-License-Identifier: MIT
#pragma once

#include "calculators/Conversions.h"
#include "calculators/HeatIndex.h"
#include "calculators/Humidity.h"
#include "calculators/Moisture.h"
#include "calculators/Severe.h"
#include "calculators/WindChill.h"
#include "numbers/NumberFormat.h"

#include <QStringList>

using namespace nimbrel::calculators;
using nimbrel::numbers::formatNumber;
using namespace nimbrel::widgets;

// A result as one line of text, so that a table of cases can state it whole, in the words of the
// page that shows it: the texts it writes ("control=text", named by the control's objectName),
// the message ("caption: text") and where the focus goes ("focus box", "+select" when its text is
// selected), joined by " | ".
namespace summaries {

template <typename Box, typename BoxName>
QString problemSummary(const PageProblem<Box>& problem, BoxName boxName) {
    QStringList parts{problem.caption + QStringLiteral(": ") + problem.text};
    if (problem.focus)
        parts << QStringLiteral("focus ") + boxName(*problem.focus) +
                     (problem.selectText ? QStringLiteral("+select") : QString());
    return parts.join(QStringLiteral(" | "));
}

template <typename Values, typename Box, typename BoxName, typename Written>
QString summaryOf(const PageResult<Values, Box>& result, BoxName boxName, Written written) {
    if (const PageProblem<Box>* problem = problemOf(result))
        return problemSummary(*problem, boxName);
    return written(*valuesOf(result)).join(QStringLiteral(" | "));
}

inline QString noBox(NoBox) {
    return {};
}

} // namespace summaries

inline QString summary(const PageResult<WindChill, WindChillBox>& result) {
    using namespace summaries;
    return summaryOf(
        result,
        [](WindChillBox box) { return box == WindChillBox::Speed ? "windspeed" : "temperature"; },
        [](const WindChill& chill) {
            return QStringList{"windchill=" + formatNumber(shownWindChill(chill))};
        });
}

inline QString summary(const PageResult<HeatIndex, HeatIndexBox>& result) {
    using namespace summaries;
    return summaryOf(
        result, [](HeatIndexBox box) { return box == HeatIndexBox::Humidity ? "RH" : "temp"; },
        [](const HeatIndex& index) {
            const QString f = "outf=" + formatNumber(shownHeatIndex(index.fahrenheit));
            const QString c = "outc=" + formatNumber(shownHeatIndex(index.celsius));
            if (index.entered == UnitFamily::Fahrenheit)
                return QStringList{f, c, "optf=" + heatIndexMarker, "optc="};
            return QStringList{c, f, "optf=", "optc=" + heatIndexMarker};
        });
}

inline QString summary(const HumidityResult& result) {
    using namespace summaries;
    return summaryOf(
        result,
        [](HumidityBox box) { return box == HumidityBox::Temperature ? "txtRHTemp" : "txtRHDew"; },
        [](double percent) {
            return QStringList{"lblRH=" + formatNumber(shownHumidity(percent))};
        });
}

// The humidity also goes into the Heat Index page's box, RH.
inline QString summary(const PageResult<Moisture>& result) {
    using namespace summaries;
    return summaryOf(result, noBox, [](const Moisture& moisture) {
        return QStringList{
            "lblDew1=" + formatNumber(shownDewpoint(moisture)),
            "RH=" + nimbrel::numbers::formatNumber(moisture.humidity,
                                                   nimbrel::numbers::NumberPattern::OneDecimal),
            "lblRel=" + formatNumber(shownMoistureHumidity(moisture.humidity))};
    });
}

// The answer is a message of its own, captioned with the index's title.
inline QString summary(const SevereResult& result) {
    using namespace summaries;
    return summaryOf(
        result, [](SevereBox) { return "severein"; },
        [](const std::optional<SevereAnswer>& answer) {
            return answer ? QStringList{answer->title + ": " + answer->band} : QStringList{};
        });
}
