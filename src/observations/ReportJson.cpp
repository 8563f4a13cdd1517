// SPDX-License-Identifier: MIT
#include "observations/ReportJson.h"

#include "observations/GroupMeanings.h"
#include "observations/JsonWriter.h"
#include "observations/ReportCodes.h"
#include "observations/RunwayStates.h"
#include "observations/TafTimeline.h"
#include "observations/WeatherCodes.h"

namespace nimbrel::observations {
namespace {

// Each object's members are written in the alphabetical order they have always been printed in.

// `value` written by `write`, or null where there is none.
template <typename T, typename Write>
void writeOptional(JsonWriter& json, const std::optional<T>& value, Write write) {
    // The callers have written the key by the time this runs, so an absent value must still give a
    // null; writing nothing would leave the key without a value.
    if (value)
        write(json, *value);
    else
        json.null();
}

// `write` takes the writer and one item, the same shape that writeOptional expects, so one
// function serves a value that may be absent and a list of them. An empty list comes out as an
// empty array, not as null.
template <typename T, typename Write>
void writeList(JsonWriter& json, const QList<T>& items, Write write) {
    json.beginArray();
    for (const T& item : items)
        write(json, item);
    json.endArray();
}

// A function of its own so that lists of plain texts, such as the unparsed groups, can go through
// writeList.
void writeText(JsonWriter& json, const QString& text) {
    json.text(text);
}

// A code as it is written in the report.
template <typename Enum> void writeCode(JsonWriter& json, Enum value) {
    // The type of `value` picks the overload of code(). Callers must spell out the enum, as in
    // writeCode<CloudCover>, because a bare template name gives writeOptional and writeList
    // nothing to deduce `Write` from.
    json.text(code(value));
}

// Weather goes out as one code text, not as an object of its parts.
void writeWeather(JsonWriter& json, const Weather& weather) {
    json.text(code(weather));
}

void writeRangeTendency(JsonWriter& json, RangeTendency tendency) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new one here. NoChange leaves the switch and shares the text after it.
    switch (tendency) {
    case RangeTendency::Up:
        json.text(u"up");
        return;
    case RangeTendency::Down:
        json.text(u"down");
        return;
    case RangeTendency::NoChange:
        break;
    }
    json.text(u"no change");
}

void writeBound(JsonWriter& json, Bound bound) {
    // There are two outcomes only: a bound that is not Less prints as "more".
    json.text(bound == Bound::Less ? u"less" : u"more");
}

// Times throughout the report take this shape, except the peak wind's, which carries its own hour
// and minute.
void writeTime(JsonWriter& json, const DayTime& time) {
    json.beginObject();
    json.key("day").number(time.day);
    json.key("hour").number(time.hour);
    json.key("minute").number(time.minute);
    json.endObject();
}

// Surface wind, forecast wind and the wind inside a wind shear group are all written here, so a
// member added to this object appears in each of those places.
void writeWind(JsonWriter& json, const Wind& wind) {
    json.beginObject();
    json.key("direction").number(wind.direction);
    json.key("from").number(wind.from);
    json.key("gust").number(wind.gust);
    json.key("gust_kt").number(wind.gustKt);
    json.key("speed").number(wind.speed);
    json.key("speed_kt").number(wind.speedKt);
    json.key("to").number(wind.to);
    json.key("unit").text(code(wind.unit));
    json.key("variable").boolean(wind.variable);
    json.endObject();
}

void writeVisibility(JsonWriter& json, const Visibility& visibility) {
    json.beginObject();
    json.key("cavok").boolean(visibility.cavok);
    json.key("metres").number(visibility.metres);
    // json.key() is an argument of the call, so the key is written before the body of
    // writeOptional writes the value. The other arguments only read data, which leaves the output
    // independent of the order they are evaluated in.
    writeOptional(json.key("minimum_direction"), visibility.minimumDirection,
                  writeCode<CompassPoint>);
    json.key("minimum_metres").number(visibility.minimumMetres);
    writeOptional(json.key("qualifier"), visibility.bound, writeBound);
    json.key("statute_miles").number(visibility.statuteMiles);
    json.endObject();
}

void writeCloud(JsonWriter& json, const Cloud& cloud) {
    json.beginObject();
    // Cover and type are optional separately: a cloud object can have a null in either place and
    // still be listed.
    writeOptional(json.key("cover"), cloud.cover, writeCode<CloudCover>);
    json.key("height_ft").number(cloud.heightFt);
    writeOptional(json.key("type"), cloud.type, writeCode<CloudType>);
    json.endObject();
}

void writeVerticalVisibility(JsonWriter& json, const VerticalVisibility& vv) {
    // The value is a bare number, not an object, because both callers already name the unit in the
    // key vertical_visibility_ft.
    json.number(vv.feet);
}

void writeWindShear(JsonWriter& json, const WindShear& shear) {
    json.beginObject();
    json.key("height_ft").number(shear.heightFt);
    writeWind(json.key("wind"), shear.wind);
    json.endObject();
}

void writeHazard(JsonWriter& json, const HazardLayer& layer) {
    json.beginObject();
    json.key("base_ft").number(layer.baseFt);
    json.key("figure").number(layer.figure);
    // Icing is the one value tested for; a further kind of hazard would print as turbulence until
    // this line is extended.
    json.key("hazard").text(layer.hazard == LayerHazard::Icing ? u"icing" : u"turbulence");
    json.key("thickness_ft").number(layer.thicknessFt);
    json.endObject();
}

void writeColour(JsonWriter& json, const Colour& colour) {
    // BLACK is joined to the state's code without a blank: a state whose code is WHT gives
    // BLACKWHT when black is set and WHT when it is not. Both branches are made a QString because
    // the conditional needs one common type.
    json.text(colour.black ? QString(u"BLACK" + code(colour.state))
                           : code(colour.state).toString());
}

void writeCategory(JsonWriter& json, FlightCategory category) {
    json.text(GroupMeanings::categoryName(category));
}

// The members of forecast conditions that follow "to" in alphabetical order.
void writeConditionsTail(JsonWriter& json, const Conditions& c) {
    // writePeriod and writeConditions both end with this part. A new member that sorts before
    // vertical_visibility_ft does not belong here: in a period it could land after "to", so it has
    // to be added to each caller at its own place.
    writeOptional(json.key("vertical_visibility_ft"), c.verticalVisibility,
                  writeVerticalVisibility);
    writeOptional(json.key("visibility"), c.visibility, writeVisibility);
    writeList(json.key("weather"), c.weather, writeWeather);
    writeOptional(json.key("wind"), c.wind, writeWind);
    writeOptional(json.key("wind_shear"), c.windShear, writeWindShear);
}

// A TAF's period has a flight category, a METAR's trend none.
void writePeriod(JsonWriter& json, const ForecastPeriod& period,
                 const std::optional<std::optional<FlightCategory>>& category) {
    json.beginObject();
    // The altimeter and the hazards are written for periods directly; writeConditions does not
    // write them, so the conditions of forecast_at lack both.
    json.key("altimeter_inhg").number(period.conditions.lowestAltimeterInHg);
    writeOptional(json.key("at"), period.at, writeTime);
    writeList(json.key("clouds"), period.conditions.clouds, writeCloud);
    // The two levels of optional mean different things. An empty outer one leaves the member out
    // altogether, as for a trend; an outer one holding an empty category writes the member as
    // null.
    if (category)
        writeOptional(json.key("flight_category"), *category, writeCategory);
    writeOptional(json.key("from"), period.from, writeTime);
    writeList(json.key("hazards"), period.conditions.hazards, writeHazard);
    json.key("kind").text(code(period.kind));
    json.key("probability").number(period.probability);
    writeOptional(json.key("to"), period.to, writeTime);
    writeConditionsTail(json, period.conditions);
    json.endObject();
}

void writeTrend(JsonWriter& json, const ForecastPeriod& period) {
    // This wrapper gives writeList the two-argument function it needs. The nullopt here empties
    // the outer optional, so a trend has no flight_category member at all.
    writePeriod(json, period, std::nullopt);
}

void writeTafPeriods(JsonWriter& json, const Report& report) {
    // The categories are worked out once for the whole report and matched to the periods by
    // position. The loop reads categories[i] without a check, so periodCategories must return at
    // least as many entries as there are periods, in the same order.
    const auto categories = periodCategories(report);
    json.beginArray();
    for (qsizetype i = 0; i < report.periods.size(); ++i)
        writePeriod(json, report.periods[i], categories[i]);
    json.endArray();
}

void writeConditions(JsonWriter& json, const Conditions& c) {
    // This has neither "from" nor "to": it describes the conditions at a single moment, for
    // writeForecastAt.
    json.beginObject();
    writeList(json.key("clouds"), c.clouds, writeCloud);
    writeConditionsTail(json, c);
    json.endObject();
}

void writeIndex(JsonWriter& json, int index) {
    json.number(index);
}

// What the TAF forecasts for `time`; within_validity is null where the validity is not known.
void writeForecastAt(JsonWriter& json, const Report& report, const DayTime& time) {
    // The result may be empty. The members below are written all the same, with null for the
    // conditions and category and an empty list for in_force, so the object keeps one shape.
    const auto at = forecastAt(report, time);
    json.beginObject();
    writeOptional(json.key("conditions"), at ? std::optional(at->conditions) : std::nullopt,
                  writeConditions);
    writeOptional(json.key("flight_category"), at ? at->category : std::nullopt, writeCategory);
    writeList(json.key("in_force"), at ? at->inForce : QList<int>{}, writeIndex);
    // The time asked for is repeated in the answer, whether or not the TAF has a forecast for it.
    writeTime(json.key("time"), time);
    // tafTimeline is consulted only when there is no forecast, to tell two cases apart: with a
    // timeline the time lies outside it and the answer is false, without one the question cannot
    // be answered and null is written.
    if (at)
        json.key("within_validity").boolean(true);
    else if (tafTimeline(report))
        json.key("within_validity").boolean(false);
    else
        json.key("within_validity").null();
    json.endObject();
}

void writeRunwayState(JsonWriter& json, const RunwayState& state) {
    // A generic lambda, because the braking action and the deposit have different types; each call
    // picks the matching overload of name().
    const auto writeName = [](JsonWriter& json, auto value) { json.text(name(value)); };
    json.beginObject();
    writeOptional(json.key("braking_action"), state.braking, writeName);
    json.key("cleared").boolean(state.cleared);
    json.key("closed").boolean(state.closed);
    writeOptional(json.key("deposit"), state.deposit, writeName);
    json.key("depth_mm").number(state.depthMm);
    json.key("extent_pct").number(state.extentPct);
    json.key("friction").number(state.friction);
    json.key("friction_unreliable").boolean(state.frictionUnreliable);
    json.key("runway").text(state.runway);
    json.endObject();
}

void writeRange(JsonWriter& json, const RunwayVisualRange& range) {
    json.beginObject();
    // One unit, written further down, applies to both ends of the range, while each end has a
    // qualifier of its own that may be null.
    json.key("highest").number(range.highest);
    writeOptional(json.key("highest_qualifier"), range.highestBound, writeBound);
    json.key("lowest").number(range.lowest);
    writeOptional(json.key("lowest_qualifier"), range.lowestBound, writeBound);
    json.key("runway").text(range.runway);
    writeOptional(json.key("tendency"), range.tendency, writeRangeTendency);
    json.key("text").text(range.text);
    // Whatever is not Feet is printed as metres.
    json.key("unit").text(range.unit == DistanceUnit::Feet ? u"ft" : u"m");
    json.endObject();
}

void writeTendency(JsonWriter& json, const PressureTendency& tendency) {
    json.beginObject();
    json.key("change_hpa").number(tendency.changeHpa);
    json.key("characteristic").number(tendency.characteristic);
    json.endObject();
}

void writePeakWind(JsonWriter& json, const PeakWind& peak) {
    json.beginObject();
    json.key("direction").number(peak.direction);
    json.key("hour").number(peak.hour);
    json.key("minute").number(peak.minute);
    json.key("speed_kt").number(peak.speedKt);
    json.endObject();
}

void writeLayer(JsonWriter& json, const LayerOktas& layer) {
    json.beginObject();
    json.key("oktas").number(layer.oktas);
    // A layer must have a genus or an obscuring phenomenon. The second is dereferenced without a
    // check when the first is absent, so code that builds a LayerOktas has to set one of them.
    json.key("type").text(layer.genus ? code(*layer.genus) : code(*layer.obscuring));
    json.endObject();
}

void writeLightning(JsonWriter& json, const Lightning& lightning) {
    json.beginObject();
    writeOptional(json.key("frequency"), lightning.frequency, writeCode<LightningFrequency>);
    // The kinds are always an array, even for a single kind, and an empty one where no kind is
    // listed.
    json.key("kinds").beginArray();
    for (LightningKind kind : lightning.kinds)
        json.text(code(kind));
    json.endArray();
    json.key("where").textOrNull(lightning.where);
    json.endObject();
}

void writeSensorOut(JsonWriter& json, const SensorOut& out) {
    json.beginObject();
    json.key("location").textOrNull(out.location);
    json.key("sensor").text(code(out.sensor));
    json.endObject();
}

// The object carries no unit. It serves a ceiling in feet and a visibility in statute miles, and
// only the caller's key, ending in _ft or _sm, tells them apart.
void writeVariableRange(JsonWriter& json, const VariableRange& range) {
    json.beginObject();
    json.key("highest").number(range.highest);
    json.key("lowest").number(range.lowest);
    json.endObject();
}

void writeSea(JsonWriter& json, const SeaSurface& sea) {
    json.beginObject();
    json.key("state").number(sea.state);
    json.key("temperature_c").number(sea.temperatureC);
    json.key("wave_height_dm").number(sea.waveHeightDm);
    json.endObject();
}

void writeRemarks(JsonWriter& json, const Remarks& r) {
    json.beginObject();
    writeList(json.key("cloud_layers"), r.layers, writeLayer);
    json.key("density_altitude_ft").number(r.densityAltitudeFt);
    json.key("dewpoint_c").number(r.dewpointC);
    writeList(json.key("lightning"), r.lightning, writeLightning);
    json.key("maintenance").boolean(r.maintenance);
    // The order follows the printed keys and not the field names, and compares them character by
    // character: 24h comes before 6h because 2 sorts before 6. The precipitation members follow
    // the same rule, as 1h, 24h, 6h.
    json.key("max_temperature_24h_c").number(r.dayMaximumC);
    json.key("max_temperature_6h_c").number(r.sixHourMaximumC);
    json.key("min_temperature_24h_c").number(r.dayMinimumC);
    json.key("min_temperature_6h_c").number(r.sixHourMinimumC);
    writeList(json.key("missing"), r.missing, writeSensorOut);
    writeOptional(json.key("peak_wind"), r.peakWind, writePeakWind);
    json.key("precipitation_1h_in").number(r.hourlyPrecipitationIn);
    json.key("precipitation_24h_in").number(r.dayPrecipitationIn);
    json.key("precipitation_6h_in").number(r.periodPrecipitationIn);
    writeOptional(json.key("pressure_change"), r.pressureChange, writeCode<PressureChange>);
    writeOptional(json.key("pressure_tendency"), r.tendency, writeTendency);
    json.key("sea_level_pressure_hpa").number(r.seaLevelPressureHpa);
    writeOptional(json.key("station_type"), r.stationType, writeCode<StationType>);
    json.key("temperature_c").number(r.temperatureC);
    json.key("text").textOrNull(r.text);
    writeOptional(json.key("variable_ceiling_ft"), r.ceilingFt, writeVariableRange);
    writeOptional(json.key("variable_visibility_sm"), r.visibilityMiles, writeVariableRange);
    json.endObject();
}

void writeDerived(JsonWriter& json, const DerivedValues& d) {
    // The object is written even when nothing could be derived; its members are then null.
    json.beginObject();
    json.key("dewpoint_depression_c").number(d.dewpointDepressionC);
    writeOptional(json.key("flight_category"), d.flightCategory, writeCategory);
    json.key("heat_index_c").number(d.heatIndexC);
    json.key("heat_index_f").number(d.heatIndexF);
    json.key("relative_humidity_pct").number(d.relativeHumidityPct);
    json.key("wind_chill_c").number(d.windChillC);
    json.key("wind_chill_f").number(d.windChillF);
    json.endObject();
}

void writeForecastTemperature(JsonWriter& json, const ForecastTemperature& t) {
    json.beginObject();
    writeOptional(json.key("at"), t.at, writeTime);
    // The flag alone separates the two kinds, so maxima and minima can share one list and keep
    // their order in it.
    json.key("kind").text(t.maximum ? u"max" : u"min");
    json.key("temperature_c").number(t.celsius);
    json.endObject();
}

void writeKind(JsonWriter& json, ReportKind kind) {
    json.text(GroupMeanings::kindName(kind));
}

} // namespace

void appendReportJson(std::string& out, const Report& report,
                      const std::optional<DayTime>& forecastTime) {
    // An empty kind compares unequal to Taf, so a report of unknown type gets the same members as
    // a METAR and none of those reserved for TAFs.
    const bool taf = report.kind == ReportKind::Taf;
    // These are the report's own conditions at the top level. Those of trends and periods are
    // written inside their own objects.
    const Conditions& c = report.observed;
    JsonWriter json(out);
    json.beginObject();
    json.key("altimeter_hpa").number(report.altimeterHpa);
    json.key("altimeter_inhg").number(report.altimeterInHg);
    writeList(json.key("clouds"), c.clouds, writeCloud);
    writeOptional(json.key("colour"), c.colour, writeColour);
    writeDerived(json.key("derived"), report.derived);
    json.key("dewpoint_c").number(report.dewpointC);
    // Both tests are needed: a time given with a METAR is ignored, and a TAF without a requested
    // time has no forecast_at member, not a null one.
    if (taf && forecastTime)
        writeForecastAt(json.key("forecast_at"), report, *forecastTime);
    writeList(json.key("implausible"), report.implausible, writeText);
    if (taf)
        writeOptional(json.key("issued"), report.time, writeTime);
    writeOptional(json.key("kind"), report.kind, writeKind);
    writeList(json.key("modifiers"), report.modifiers, writeCode<Modifier>);
    if (taf)
        writeOptional(json.key("next_forecast"), report.nextForecast, writeTime);
    if (taf)
        writeTafPeriods(json.key("periods"), report);
    writeRemarks(json.key("remarks"), report.remarks);
    json.key("report").text(report.text);
    writeList(json.key("runway_state"), report.runwayStates, writeRunwayState);
    writeList(json.key("runway_visual_range"), report.runwayVisualRanges, writeRange);
    writeOptional(json.key("sea"), report.sea, writeSea);
    json.key("station").textOrNull(report.station);
    json.key("station_name").textOrNull(report.stationName);
    json.key("temperature_c").number(report.temperatureC);
    if (taf)
        writeList(json.key("temperatures"), report.forecastTemperatures, writeForecastTemperature);
    // For a TAF this repeats the value of "issued", so a reader can take "time" from a report of
    // either type.
    writeOptional(json.key("time"), report.time, writeTime);
    writeList(json.key("trends"), report.trends, writeTrend);
    writeList(json.key("unparsed"), report.unparsed, writeText);
    if (taf) {
        // The object is present in every TAF. Its two ends are independent, so an unknown validity
        // shows as nulls inside it.
        json.key("valid").beginObject();
        writeOptional(json.key("from"), report.validFrom, writeTime);
        writeOptional(json.key("to"), report.validTo, writeTime);
        json.endObject();
    }
    // The closing members are listed here instead of calling writeConditionsTail, which would add
    // a wind_shear member; a report has wind_shear_runways at the top level.
    writeOptional(json.key("vertical_visibility_ft"), c.verticalVisibility,
                  writeVerticalVisibility);
    writeOptional(json.key("visibility"), c.visibility, writeVisibility);
    writeList(json.key("weather"), c.weather, writeWeather);
    writeOptional(json.key("wind"), c.wind, writeWind);
    writeList(json.key("wind_shear_runways"), report.windShearRunways, writeText);
    json.endObject();
}

QByteArray reportJson(const Report& report, const std::optional<DayTime>& forecastTime) {
    std::string out;
    appendReportJson(out, report, forecastTime);
    // The constructor copies the bytes, so the result does not depend on `out`, which ends with
    // this function. The size is cast because std::string counts unsigned and Qt signed.
    return QByteArray(out.data(), qsizetype(out.size()));
}

} // namespace nimbrel::observations
