// SPDX-License-Identifier: MIT
#include "observations/ReportJson.h"

#include "observations/GroupMeanings.h"
#include "observations/JsonWriter.h"

namespace nimbrel {
namespace {

// Each object's members are written in the alphabetical order they have always been printed in.

void writeBound(JsonWriter& json, const std::optional<Bound>& bound) {
    if (!bound)
        json.null();
    else
        json.text(*bound == Bound::Less ? u"less" : u"more");
}

void writeTime(JsonWriter& json, const std::optional<DayTime>& time) {
    if (!time) {
        json.null();
        return;
    }
    json.beginObject();
    json.key("day").number(time->day);
    json.key("hour").number(time->hour);
    json.key("minute").number(time->minute);
    json.endObject();
}

void writeTexts(JsonWriter& json, const QStringList& texts) {
    json.beginArray();
    for (const QString& text : texts)
        json.text(text);
    json.endArray();
}

void writeWind(JsonWriter& json, const std::optional<Wind>& wind) {
    if (!wind) {
        json.null();
        return;
    }
    json.beginObject();
    json.key("direction").number(wind->direction);
    json.key("from").number(wind->from);
    json.key("gust").number(wind->gust);
    json.key("gust_kt").number(wind->gustKt);
    json.key("speed").number(wind->speed);
    json.key("speed_kt").number(wind->speedKt);
    json.key("to").number(wind->to);
    json.key("unit").text(wind->unit);
    json.key("variable").boolean(wind->variable);
    json.endObject();
}

void writeVisibility(JsonWriter& json, const std::optional<Visibility>& visibility) {
    if (!visibility) {
        json.null();
        return;
    }
    json.beginObject();
    json.key("cavok").boolean(visibility->cavok);
    json.key("metres").number(visibility->metres);
    json.key("minimum_direction").textOrNull(visibility->minimumDirection);
    json.key("minimum_metres").number(visibility->minimumMetres);
    json.key("qualifier");
    writeBound(json, visibility->bound);
    json.key("statute_miles").number(visibility->statuteMiles);
    json.endObject();
}

void writeClouds(JsonWriter& json, const QList<Cloud>& clouds) {
    json.beginArray();
    for (const Cloud& cloud : clouds) {
        json.beginObject();
        json.key("cover").textOrNull(cloud.cover);
        json.key("height_ft").number(cloud.heightFt);
        json.key("type").textOrNull(cloud.type);
        json.endObject();
    }
    json.endArray();
}

void writeVerticalVisibility(JsonWriter& json, const std::optional<VerticalVisibility>& vv) {
    if (vv)
        json.number(vv->feet);
    else
        json.null();
}

void writeWindShear(JsonWriter& json, const std::optional<WindShear>& shear) {
    if (!shear) {
        json.null();
        return;
    }
    json.beginObject();
    json.key("height_ft").number(shear->heightFt);
    json.key("wind");
    writeWind(json, shear->wind);
    json.endObject();
}

void writePeriod(JsonWriter& json, const ForecastPeriod& period) {
    const Conditions& c = period.conditions;
    json.beginObject();
    json.key("at");
    writeTime(json, period.at);
    json.key("clouds");
    writeClouds(json, c.clouds);
    json.key("from");
    writeTime(json, period.from);
    json.key("kind").text(period.kind);
    json.key("probability").number(period.probability);
    json.key("to");
    writeTime(json, period.to);
    json.key("vertical_visibility_ft");
    writeVerticalVisibility(json, c.verticalVisibility);
    json.key("visibility");
    writeVisibility(json, c.visibility);
    json.key("weather");
    writeTexts(json, c.weather);
    json.key("wind");
    writeWind(json, c.wind);
    json.key("wind_shear");
    writeWindShear(json, c.windShear);
    json.endObject();
}

void writePeriods(JsonWriter& json, const QList<ForecastPeriod>& periods) {
    json.beginArray();
    for (const ForecastPeriod& period : periods)
        writePeriod(json, period);
    json.endArray();
}

void writeRanges(JsonWriter& json, const QList<RunwayVisualRange>& ranges) {
    json.beginArray();
    for (const RunwayVisualRange& range : ranges) {
        json.beginObject();
        json.key("highest").number(range.highest);
        json.key("highest_qualifier");
        writeBound(json, range.highestBound);
        json.key("lowest").number(range.lowest);
        json.key("lowest_qualifier");
        writeBound(json, range.lowestBound);
        json.key("runway").text(range.runway);
        json.key("tendency").textOrNull(range.tendency);
        json.key("text").text(range.text);
        json.key("unit").text(range.unit);
        json.endObject();
    }
    json.endArray();
}

void writeTendency(JsonWriter& json, const std::optional<PressureTendency>& tendency) {
    if (!tendency) {
        json.null();
        return;
    }
    json.beginObject();
    json.key("change_hpa").number(tendency->changeHpa);
    json.key("characteristic").number(tendency->characteristic);
    json.endObject();
}

void writePeakWind(JsonWriter& json, const std::optional<PeakWind>& peak) {
    if (!peak) {
        json.null();
        return;
    }
    json.beginObject();
    json.key("direction").number(peak->direction);
    json.key("hour").number(peak->hour);
    json.key("minute").number(peak->minute);
    json.key("speed_kt").number(peak->speedKt);
    json.endObject();
}

void writeRemarks(JsonWriter& json, const Remarks& r) {
    json.beginObject();
    json.key("dewpoint_c").number(r.dewpointC);
    json.key("max_temperature_24h_c").number(r.dayMaximumC);
    json.key("max_temperature_6h_c").number(r.sixHourMaximumC);
    json.key("min_temperature_24h_c").number(r.dayMinimumC);
    json.key("min_temperature_6h_c").number(r.sixHourMinimumC);
    json.key("peak_wind");
    writePeakWind(json, r.peakWind);
    json.key("precipitation_1h_in").number(r.hourlyPrecipitationIn);
    json.key("precipitation_24h_in").number(r.dayPrecipitationIn);
    json.key("precipitation_6h_in").number(r.periodPrecipitationIn);
    json.key("pressure_tendency");
    writeTendency(json, r.tendency);
    json.key("sea_level_pressure_hpa").number(r.seaLevelPressureHpa);
    json.key("station_type").textOrNull(r.stationType);
    json.key("temperature_c").number(r.temperatureC);
    json.key("text").textOrNull(r.text);
    json.endObject();
}

void writeDerived(JsonWriter& json, const DerivedValues& d) {
    json.beginObject();
    json.key("dewpoint_depression_c").number(d.dewpointDepressionC);
    json.key("flight_category");
    if (d.flightCategory)
        json.text(GroupMeanings::categoryName(*d.flightCategory));
    else
        json.null();
    json.key("heat_index_f").number(d.heatIndexF);
    json.key("relative_humidity_pct").number(d.relativeHumidityPct);
    json.key("wind_chill_f").number(d.windChillF);
    json.endObject();
}

void writeForecastTemperatures(JsonWriter& json, const QList<ForecastTemperature>& temperatures) {
    json.beginArray();
    for (const ForecastTemperature& t : temperatures) {
        json.beginObject();
        json.key("at");
        writeTime(json, t.at);
        json.key("kind").text(t.maximum ? u"max" : u"min");
        json.key("temperature_c").number(t.celsius);
        json.endObject();
    }
    json.endArray();
}

void writeValidity(JsonWriter& json, const Report& report) {
    json.beginObject();
    json.key("from");
    writeTime(json, report.validFrom);
    json.key("to");
    writeTime(json, report.validTo);
    json.endObject();
}

} // namespace

void appendReportJson(std::string& out, const Report& report) {
    const bool taf = report.kind == ReportKind::Taf;
    const Conditions& c = report.observed;
    JsonWriter json(out);
    json.beginObject();
    json.key("altimeter_hpa").number(report.altimeterHpa);
    json.key("altimeter_inhg").number(report.altimeterInHg);
    json.key("clouds");
    writeClouds(json, c.clouds);
    json.key("derived");
    writeDerived(json, report.derived);
    json.key("dewpoint_c").number(report.dewpointC);
    if (taf) {
        json.key("issued");
        writeTime(json, report.time);
    }
    json.key("kind");
    if (report.kind)
        json.text(GroupMeanings::kindName(*report.kind));
    else
        json.null();
    json.key("modifiers");
    writeTexts(json, report.modifiers);
    if (taf) {
        json.key("periods");
        writePeriods(json, report.periods);
    }
    json.key("remarks");
    writeRemarks(json, report.remarks);
    json.key("report").text(report.text);
    json.key("runway_visual_range");
    writeRanges(json, report.runwayVisualRanges);
    json.key("station").textOrNull(report.station);
    json.key("temperature_c").number(report.temperatureC);
    if (taf) {
        json.key("temperatures");
        writeForecastTemperatures(json, report.forecastTemperatures);
    }
    json.key("time");
    writeTime(json, report.time);
    json.key("trends");
    writePeriods(json, report.trends);
    json.key("unparsed");
    writeTexts(json, report.unparsed);
    if (taf) {
        json.key("valid");
        writeValidity(json, report);
    }
    json.key("vertical_visibility_ft");
    writeVerticalVisibility(json, c.verticalVisibility);
    json.key("visibility");
    writeVisibility(json, c.visibility);
    json.key("weather");
    writeTexts(json, c.weather);
    json.key("wind");
    writeWind(json, c.wind);
    json.endObject();
}

QByteArray reportJson(const Report& report) {
    std::string out;
    appendReportJson(out, report);
    return QByteArray(out.data(), qsizetype(out.size()));
}

} // namespace nimbrel
