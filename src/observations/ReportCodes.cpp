// SPDX-License-Identifier: MIT
#include "observations/ReportCodes.h"

#include <array>

namespace nimbrel::observations {
namespace {

// Each table lists its enumeration's values in their order.
template <typename Enum> struct Coded {
    // Must equal the index of its row, because codeIn finds a row by it.
    Enum value;
    // Views a string literal, which lives as long as the program, so the views handed out by the
    // code functions stay valid.
    QStringView code;
};

// N is written out at each table. More rows than N do not compile; with fewer, the rows left over
// are filled with value 0.
template <typename Enum, size_t N> using Table = std::array<Coded<Enum>, N>;

// Takes the value as an index, with no search and no range check. This rests on the row order
// proved by the static_assert below and on the value being one of the listed enumerators.
template <typename Enum, size_t N> QStringView codeIn(const Table<Enum, N>& table, Enum value) {
    return table[size_t(value)].code;
}

template <typename Enum, size_t N>
std::optional<Enum> valueIn(const Table<Enum, N>& table, QStringView code) {
    // Goes through the rows in order and returns the first match; isCode decides what counts as
    // one. The tables are short, so no index is kept for this direction.
    for (const Coded<Enum>& entry : table)
        if (isCode(code, entry.code))
            return entry.value;
    return std::nullopt;
}

// Compares each value with its position at compile time. A table with rows swapped, repeated or
// left out in the middle fails, and so does one with fewer rows than N, since a filled-up row
// holds value 0 at a later position.
template <typename Enum, size_t N> constexpr bool inOrder(const Table<Enum, N>& table) {
    for (size_t i = 0; i < N; ++i)
        if (size_t(table[i].value) != i)
            return false;
    return true;
}

// Here, as in the other tables, the row order belongs to the enumeration: a row moves only
// together with its enumerator.
constexpr Table<Modifier, 6> modifiers{{{Modifier::Automatic, u"AUTO"},
                                        {Modifier::Corrected, u"COR"},
                                        {Modifier::Amended, u"AMD"},
                                        {Modifier::Missing, u"NIL"},
                                        {Modifier::Cancelled, u"CNL"},
                                        {Modifier::Delayed, u"RTD"}}};
// Base has a row like the rest, since a gap would shift the index of each value after it. FM and
// PROB are listed without the figures that follow them in a forecast.
constexpr Table<PeriodKind, 7> periodKinds{{{PeriodKind::Base, u"BASE"},
                                            {PeriodKind::From, u"FM"},
                                            {PeriodKind::Becoming, u"BECMG"},
                                            {PeriodKind::Temporary, u"TEMPO"},
                                            {PeriodKind::Probability, u"PROB"},
                                            {PeriodKind::NoSignificantChange, u"NOSIG"},
                                            {PeriodKind::Intermittent, u"INTER"}}};
constexpr Table<SpeedUnit, 3> speedUnits{{{SpeedUnit::Knots, u"KT"},
                                          {SpeedUnit::MetresPerSecond, u"MPS"},
                                          {SpeedUnit::KilometresPerHour, u"KMH"}}};
// Only the eight main points are listed; NNE and the like have no row. Remarks use this table too,
// for the places of lightning and for the location of a missing sensor.
constexpr Table<CompassPoint, 8> compassPoints{{{CompassPoint::North, u"N"},
                                                {CompassPoint::NorthEast, u"NE"},
                                                {CompassPoint::East, u"E"},
                                                {CompassPoint::SouthEast, u"SE"},
                                                {CompassPoint::South, u"S"},
                                                {CompassPoint::SouthWest, u"SW"},
                                                {CompassPoint::West, u"W"},
                                                {CompassPoint::NorthWest, u"NW"}}};
// The first four are amounts of cloud from least to most; the last four each say in their own way
// that no layer is reported.
constexpr Table<CloudCover, 8> cloudCovers{{{CloudCover::Few, u"FEW"},
                                            {CloudCover::Scattered, u"SCT"},
                                            {CloudCover::Broken, u"BKN"},
                                            {CloudCover::Overcast, u"OVC"},
                                            {CloudCover::SkyClear, u"SKC"},
                                            {CloudCover::Clear, u"CLR"},
                                            {CloudCover::NoSignificantCloud, u"NSC"},
                                            {CloudCover::NoCloudDetected, u"NCD"}}};
// CB and TCU also stand in cloudGenera, under another enumeration. The two tables are separate, so
// a change to a code here does not reach the other.
constexpr Table<CloudType, 2> cloudTypes{
    {{CloudType::Cumulonimbus, u"CB"}, {CloudType::ToweringCumulus, u"TCU"}}};
// The remarks may write an A after these codes; readNumbers cuts it off before the lookup, so it
// has no rows here.
constexpr Table<StationType, 2> stationTypes{
    {{StationType::WithoutDiscriminator, u"AO1"}, {StationType::WithDiscriminator, u"AO2"}}};
constexpr Table<RangeTendency, 3> rangeTendencies{
    {{RangeTendency::Up, u"U"}, {RangeTendency::Down, u"D"}, {RangeTendency::NoChange, u"N"}}};

// The plus and the digits are part of the code, so BLU+ and BLU, or YLO, YLO1 and YLO2, are states
// of their own. BLACK is not listed because readColour takes it off the front and keeps it as a
// flag.
constexpr Table<ColourState, 9> colourStates{{{ColourState::BluePlus, u"BLU+"},
                                              {ColourState::Blue, u"BLU"},
                                              {ColourState::White, u"WHT"},
                                              {ColourState::Green, u"GRN"},
                                              {ColourState::Yellow, u"YLO"},
                                              {ColourState::Yellow1, u"YLO1"},
                                              {ColourState::Yellow2, u"YLO2"},
                                              {ColourState::Amber, u"AMB"},
                                              {ColourState::Red, u"RED"}}};
// The last two are the sensors after which readSensorOut looks for a location.
constexpr Table<MissingSensor, 7> missingSensors{{{MissingSensor::RunwayVisualRange, u"RVRNO"},
                                                  {MissingSensor::PresentWeather, u"PWINO"},
                                                  {MissingSensor::Precipitation, u"PNO"},
                                                  {MissingSensor::FreezingRain, u"FZRANO"},
                                                  {MissingSensor::Lightning, u"TSNO"},
                                                  {MissingSensor::SecondVisibility, u"VISNO"},
                                                  {MissingSensor::SecondCeiling, u"CHINO"}}};
constexpr Table<PressureChange, 2> pressureChanges{
    {{PressureChange::RisingRapidly, u"PRESRR"}, {PressureChange::FallingRapidly, u"PRESFR"}}};
// These stand as a word of their own before LTG, and may be absent.
constexpr Table<LightningFrequency, 3> lightningFrequencies{
    {{LightningFrequency::Occasional, u"OCNL"},
     {LightningFrequency::Frequent, u"FRQ"},
     {LightningFrequency::Continuous, u"CONS"}}};
// Each code must have two letters, because readLightning cuts the word into pairs after LTG:
// LTGICCG is IC and CG. A longer code would never be looked up.
constexpr Table<LightningKind, 4> lightningKinds{{{LightningKind::InCloud, u"IC"},
                                                  {LightningKind::CloudToCloud, u"CC"},
                                                  {LightningKind::CloudToGround, u"CG"},
                                                  {LightningKind::CloudToAir, u"CA"}}};
// Codes must have two or three letters, the lengths readLayers can cut before the figure. CC is
// cirrocumulus here and cloud to cloud in lightningKinds; the reader that does the lookup settles
// which is meant.
constexpr Table<CloudGenus, 14> cloudGenera{{{CloudGenus::Cirrus, u"CI"},
                                             {CloudGenus::Cirrostratus, u"CS"},
                                             {CloudGenus::Cirrocumulus, u"CC"},
                                             {CloudGenus::Altocumulus, u"AC"},
                                             {CloudGenus::AltocumulusCastellanus, u"ACC"},
                                             {CloudGenus::Altostratus, u"AS"},
                                             {CloudGenus::Nimbostratus, u"NS"},
                                             {CloudGenus::Stratocumulus, u"SC"},
                                             {CloudGenus::Stratus, u"ST"},
                                             {CloudGenus::StratusFractus, u"SF"},
                                             {CloudGenus::Cumulus, u"CU"},
                                             {CloudGenus::CumulusFractus, u"CF"},
                                             {CloudGenus::ToweringCumulus, u"TCU"},
                                             {CloudGenus::Cumulonimbus, u"CB"}}};

// Stops the build when a table is out of order, which would make codeIn return another value's
// code. A new table must be added to this list to be covered, and a new enumerator needs its own
// row and a larger N, as an enumerator without a row does not show up here.
static_assert(inOrder(modifiers) && inOrder(periodKinds) && inOrder(speedUnits) &&
              inOrder(compassPoints) && inOrder(cloudCovers) && inOrder(cloudTypes) &&
              inOrder(stationTypes) && inOrder(rangeTendencies) && inOrder(colourStates) &&
              inOrder(missingSensors) && inOrder(pressureChanges) &&
              inOrder(lightningFrequencies) && inOrder(lightningKinds) && inOrder(cloudGenera));

} // namespace

// The argument's type picks the overload and so the table. The result views a literal and needs no
// copy to be kept.
QStringView code(Modifier modifier) {
    return codeIn(modifiers, modifier);
}
QStringView code(PeriodKind kind) {
    return codeIn(periodKinds, kind);
}
QStringView code(SpeedUnit unit) {
    return codeIn(speedUnits, unit);
}
QStringView code(CompassPoint point) {
    return codeIn(compassPoints, point);
}
QStringView code(CloudCover cover) {
    return codeIn(cloudCovers, cover);
}
QStringView code(CloudType type) {
    return codeIn(cloudTypes, type);
}
QStringView code(StationType type) {
    return codeIn(stationTypes, type);
}
QStringView code(RangeTendency tendency) {
    return codeIn(rangeTendencies, tendency);
}
QStringView code(ColourState state) {
    return codeIn(colourStates, state);
}
QStringView code(MissingSensor sensor) {
    return codeIn(missingSensors, sensor);
}
QStringView code(PressureChange change) {
    return codeIn(pressureChanges, change);
}
QStringView code(LightningFrequency frequency) {
    return codeIn(lightningFrequencies, frequency);
}
QStringView code(LightningKind kind) {
    return codeIn(lightningKinds, kind);
}
QStringView code(CloudGenus genus) {
    return codeIn(cloudGenera, genus);
}

// The lookups from text have a name for each enumeration, as overloads cannot differ by return
// type alone. They give none for a text that matches no row, which readers use as a test of what a
// word is.
std::optional<Modifier> modifierOf(QStringView code) {
    return valueIn(modifiers, code);
}
std::optional<PeriodKind> periodKindOf(QStringView code) {
    return valueIn(periodKinds, code);
}
std::optional<SpeedUnit> speedUnitOf(QStringView code) {
    return valueIn(speedUnits, code);
}
// isPlace calls this on a whole word, or on each side of a dash.
std::optional<CompassPoint> compassPointOf(QStringView code) {
    return valueIn(compassPoints, code);
}
std::optional<CloudCover> cloudCoverOf(QStringView code) {
    return valueIn(cloudCovers, code);
}
std::optional<CloudType> cloudTypeOf(QStringView code) {
    return valueIn(cloudTypes, code);
}
// Expects the three letters without a trailing A.
std::optional<StationType> stationTypeOf(QStringView code) {
    return valueIn(stationTypes, code);
}
std::optional<RangeTendency> rangeTendencyOf(QStringView code) {
    return valueIn(rangeTendencies, code);
}
// Expects the state alone, with BLACK already removed.
std::optional<ColourState> colourStateOf(QStringView code) {
    return valueIn(colourStates, code);
}
std::optional<MissingSensor> missingSensorOf(QStringView code) {
    return valueIn(missingSensors, code);
}
std::optional<PressureChange> pressureChangeOf(QStringView code) {
    return valueIn(pressureChanges, code);
}
std::optional<LightningFrequency> lightningFrequencyOf(QStringView code) {
    return valueIn(lightningFrequencies, code);
}
// Given one pair of letters at a time; a none here makes readLightning refuse the whole word.
std::optional<LightningKind> lightningKindOf(QStringView code) {
    return valueIn(lightningKinds, code);
}
// A none does not yet refuse a layer: for two letters readLayers goes on to try them as weather.
std::optional<CloudGenus> cloudGenusOf(QStringView code) {
    return valueIn(cloudGenera, code);
}

} // namespace nimbrel::observations
