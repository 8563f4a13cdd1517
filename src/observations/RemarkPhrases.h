// SPDX-License-Identifier: MIT
#pragma once

#include "observations/ReportValues.h"

#include <QStringView>
#include <optional>
#include <span>

namespace nimbrel::observations {

// A remark read from the word it begins at: its value and how many words it took.
template <typename Value> struct Phrase {
    Value value;
    qsizetype words = 1;
};

// Readers of the remarks written in words, each given the words from the one it begins at: a
// phrase when they begin with one of its kind, none otherwise.
using Words = std::span<const QStringView>;

// [OCNL|FRQ|CONS] LTG[IC][CC][CG][CA] and where: DSNT SE, OHD, VC ALQDS, NE-E AND W.
std::optional<Phrase<Lightning>> readLightning(Words words);
// CIG 020V150, in hundreds of feet.
std::optional<Phrase<VariableRange>> readVariableCeiling(Words words);
// VIS 1/2V2, VIS 3/4V1 1/2, VIS 1 1/2V3: statute miles.
std::optional<Phrase<VariableRange>> readVariableVisibility(Words words);
// RVRNO, PWINO, PNO, FZRANO, TSNO, VISNO RWY06, CHINO S.
std::optional<Phrase<SensorOut>> readSensorOut(Words words);
// DENSITY ALT 2300FT.
std::optional<Phrase<int>> readDensityAltitude(Words words);
// NXT FCST BY 00Z, NEXT FCST BY 192000Z: the time, none when it is not a time of that shape.
std::optional<Phrase<std::optional<DayTime>>> readNextForecast(Words words);
// SC4AC2, CF1TCU1SC2, SN2SC6: one word.
std::optional<QList<LayerOktas>> readLayers(QStringView word);

} // namespace nimbrel::observations
