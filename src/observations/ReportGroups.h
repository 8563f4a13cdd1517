// SPDX-License-Identifier: MIT
#pragma once

#include "observations/ReportValues.h"

#include <QStringView>
#include <optional>

namespace nimbrel::observations {

// The number written by all of `digits`, ASCII digits only, at most six; none otherwise.
std::optional<int> number(QStringView digits);
bool allSlashes(QStringView text);

// Readers of one group each: a value when the group has that shape, none otherwise. A group of
// the right shape whose numbers cannot be (a day 35) is a `Timestamp` with no time.

// METAR, SPECI or TAF: a type word.
std::optional<ReportKind> readReportKind(QStringView word);

struct Timestamp {
    std::optional<DayTime> time; // none: the shape of a time, but no such time
};

// ddhhmmZ: a report's time.
std::optional<Timestamp> readReportTime(QStringView group);
// ddhhmmZ, hhmmZ or hhZ: the time a next forecast is due by.
std::optional<Timestamp> readZuluTime(QStringView group);
// ddhh/ddhh, or the older ddhhhh: a TAF's validity. An hour 24 ends a period only.
std::optional<std::pair<Timestamp, Timestamp>> readValidity(QStringView group, bool oldForm);
// hhhh: the older form of a change group's period, hours without days; none unless both hours
// can be.
std::optional<std::pair<Timestamp, Timestamp>> readHours(QStringView group);
// hhmm/hhmm: a METAR trend's period, times without days.
std::optional<std::pair<Timestamp, Timestamp>> readClockPeriod(QStringView group);
// FMddhhmm or the older FMhhmm, TLhhmm, AThhmm: `prefix` is FM, TL or AT.
std::optional<Timestamp> readPrefixedTime(QStringView group, QStringView prefix);

std::optional<Wind> readWind(QStringView group);
// dddVddd: the wind's direction varies between the two.
std::optional<std::pair<int, int>> readWindRange(QStringView group);

// 9999, 0800NDV, ////, CAVOK, 10SM, M1/4SM, P6SM, and "1 3/4SM" given as one text.
std::optional<Visibility> readVisibility(QStringView group);
// 3000N: the lowest visibility and its direction, after the prevailing one; 0250 without one.
std::optional<std::pair<int, std::optional<CompassPoint>>>
readDirectionalVisibility(QStringView group);
// Whether `group` is the whole number before a fraction of statute miles: "1" of "1 3/4SM".
bool isWholeMiles(QStringView group);

std::optional<RunwayVisualRange> readRunwayVisualRange(QStringView group);

// Present or forecast weather: -SHRA, +TSRAGS, VCFG, -VCTSSN, -FZUP, NSW, // (not observed).
std::optional<Weather> readWeather(QStringView group);
// A recent weather group, RETSRA: the weather, without its intensity.
std::optional<Weather> readRecentWeather(QStringView group);

// FEW020, BKN008CB, SCT///, //////, OVC020///, and SKC, CLR, NSC, NCD.
std::optional<Cloud> readCloud(QStringView group);
std::optional<VerticalVisibility> readVerticalVisibility(QStringView group);

struct TemperatureDewpoint {
    std::optional<double> temperature;
    std::optional<double> dewpoint;
};
// 18/17, M05/M07, M58/, 10///, /////.
std::optional<TemperatureDewpoint> readTemperatureDewpoint(QStringView group);

struct Altimeter {
    bool inches = false;         // A: inches of mercury; Q: hectopascals
    std::optional<double> value; // none for A//// or Q////
    // A value plausible only in the other letter's unit (A1013 is 1013 hPa), or in neither
    // (Q0000): 25–33 inHg, 850–1090 hPa.
    bool otherLetter = false;
    bool plausible = true;
};
std::optional<Altimeter> readAltimeter(QStringView group);

// TX25/0318Z, TNM03/0406Z.
std::optional<ForecastTemperature> readForecastTemperature(QStringView group);
// WS020/24045KT.
std::optional<WindShear> readWindShear(QStringView group);

// Rounds to `decimals` places; divided back by a power of ten, so a tenth prints as one digit.
double roundedTo(double value, int decimals);

// Unit conversions of the derived values, rounded no finer than what was reported.
double hectopascalsFromInches(double inches);
double inchesFromHectopascals(double hectopascals);
double knotsFrom(double speed, SpeedUnit unit);
double metresFromStatuteMiles(double miles);

} // namespace nimbrel::observations
