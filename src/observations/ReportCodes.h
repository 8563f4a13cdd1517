// SPDX-License-Identifier: MIT
#pragma once

#include "observations/ReportValues.h"

#include <QStringView>
#include <algorithm>
#include <optional>

namespace nimbrel::observations {

// The codes of a report as they are written, one table for each kind of code: the decoder reads
// by them and the JSON writes them back. A change group's kind is its word (PROB for PROB30 or
// PROB40 alone), a base forecast's is BASE.
QStringView code(Modifier modifier);
QStringView code(PeriodKind kind);
QStringView code(SpeedUnit unit);
QStringView code(CompassPoint point);
QStringView code(CloudCover cover);
QStringView code(CloudType type);
QStringView code(StationType type);
QStringView code(RangeTendency tendency);
QStringView code(ColourState state);
QStringView code(MissingSensor sensor);
QStringView code(PressureChange change);
QStringView code(LightningFrequency frequency);
QStringView code(LightningKind kind);
QStringView code(CloudGenus genus);

// Whether `text` is `code`, inline: the decoder asks this of nearly every word against every
// code of a table.
inline bool isCode(QStringView text, QStringView code) {
    return text.size() == code.size() && std::equal(text.begin(), text.end(), code.begin());
}

std::optional<Modifier> modifierOf(QStringView code);
std::optional<PeriodKind> periodKindOf(QStringView code);
std::optional<SpeedUnit> speedUnitOf(QStringView code);
std::optional<CompassPoint> compassPointOf(QStringView code);
std::optional<CloudCover> cloudCoverOf(QStringView code);
std::optional<CloudType> cloudTypeOf(QStringView code);
std::optional<StationType> stationTypeOf(QStringView code);
std::optional<RangeTendency> rangeTendencyOf(QStringView code);
std::optional<ColourState> colourStateOf(QStringView code);
std::optional<MissingSensor> missingSensorOf(QStringView code);
std::optional<PressureChange> pressureChangeOf(QStringView code);
std::optional<LightningFrequency> lightningFrequencyOf(QStringView code);
std::optional<LightningKind> lightningKindOf(QStringView code);
std::optional<CloudGenus> cloudGenusOf(QStringView code);

} // namespace nimbrel::observations
