// SPDX-License-Identifier: MIT
#include "observations/ReportJson.h"

#include "observations/GroupMeanings.h"

#include <QJsonArray>

namespace nimbrel {
namespace {

template <typename T> QJsonValue orNull(const std::optional<T>& value) {
    return value ? QJsonValue(*value) : QJsonValue();
}

QJsonValue boundJson(const std::optional<Bound>& bound) {
    if (!bound)
        return QJsonValue();
    return *bound == Bound::Less ? QStringLiteral("less") : QStringLiteral("more");
}

QJsonValue textOrNull(const QString& text) {
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

QJsonValue timeJson(const std::optional<DayTime>& time) {
    if (!time)
        return QJsonValue();
    return QJsonObject{{QStringLiteral("day"), orNull(time->day)},
                       {QStringLiteral("hour"), time->hour},
                       {QStringLiteral("minute"), time->minute}};
}

QJsonValue windJson(const std::optional<Wind>& wind) {
    if (!wind)
        return QJsonValue();
    return QJsonObject{{QStringLiteral("direction"), orNull(wind->direction)},
                       {QStringLiteral("variable"), wind->variable},
                       {QStringLiteral("speed"), orNull(wind->speed)},
                       {QStringLiteral("gust"), orNull(wind->gust)},
                       {QStringLiteral("unit"), wind->unit},
                       {QStringLiteral("speed_kt"), orNull(wind->speedKt)},
                       {QStringLiteral("gust_kt"), orNull(wind->gustKt)},
                       {QStringLiteral("from"), orNull(wind->from)},
                       {QStringLiteral("to"), orNull(wind->to)}};
}

QJsonValue visibilityJson(const std::optional<Visibility>& visibility) {
    if (!visibility)
        return QJsonValue();
    return QJsonObject{
        {QStringLiteral("metres"), orNull(visibility->metres)},
        {QStringLiteral("statute_miles"), orNull(visibility->statuteMiles)},
        {QStringLiteral("qualifier"), boundJson(visibility->bound)},
        {QStringLiteral("cavok"), visibility->cavok},
        {QStringLiteral("minimum_metres"), orNull(visibility->minimumMetres)},
        {QStringLiteral("minimum_direction"), textOrNull(visibility->minimumDirection)}};
}

QJsonArray cloudsJson(const QList<Cloud>& clouds) {
    QJsonArray array;
    for (const Cloud& cloud : clouds)
        array.append(QJsonObject{{QStringLiteral("cover"), textOrNull(cloud.cover)},
                                 {QStringLiteral("height_ft"), orNull(cloud.heightFt)},
                                 {QStringLiteral("type"), textOrNull(cloud.type)}});
    return array;
}

QJsonValue verticalVisibilityJson(const std::optional<VerticalVisibility>& vv) {
    return vv ? orNull(vv->feet) : QJsonValue();
}

QJsonValue windShearJson(const std::optional<WindShear>& shear) {
    if (!shear)
        return QJsonValue();
    return QJsonObject{{QStringLiteral("height_ft"), shear->heightFt},
                       {QStringLiteral("wind"), windJson(shear->wind)}};
}

QJsonObject periodJson(const ForecastPeriod& period) {
    const Conditions& c = period.conditions;
    return QJsonObject{
        {QStringLiteral("kind"), period.kind},
        {QStringLiteral("probability"), orNull(period.probability)},
        {QStringLiteral("from"), timeJson(period.from)},
        {QStringLiteral("to"), timeJson(period.to)},
        {QStringLiteral("at"), timeJson(period.at)},
        {QStringLiteral("wind"), windJson(c.wind)},
        {QStringLiteral("visibility"), visibilityJson(c.visibility)},
        {QStringLiteral("weather"), QJsonArray::fromStringList(c.weather)},
        {QStringLiteral("clouds"), cloudsJson(c.clouds)},
        {QStringLiteral("vertical_visibility_ft"), verticalVisibilityJson(c.verticalVisibility)},
        {QStringLiteral("wind_shear"), windShearJson(c.windShear)}};
}

QJsonArray periodsJson(const QList<ForecastPeriod>& periods) {
    QJsonArray array;
    for (const ForecastPeriod& period : periods)
        array.append(periodJson(period));
    return array;
}

QJsonArray rangesJson(const QList<RunwayVisualRange>& ranges) {
    QJsonArray array;
    for (const RunwayVisualRange& range : ranges)
        array.append(
            QJsonObject{{QStringLiteral("runway"), range.runway},
                        {QStringLiteral("text"), range.text},
                        {QStringLiteral("unit"), range.unit},
                        {QStringLiteral("lowest"), orNull(range.lowest)},
                        {QStringLiteral("lowest_qualifier"), boundJson(range.lowestBound)},
                        {QStringLiteral("highest"), orNull(range.highest)},
                        {QStringLiteral("highest_qualifier"), boundJson(range.highestBound)},
                        {QStringLiteral("tendency"), textOrNull(range.tendency)}});
    return array;
}

QJsonObject remarksJson(const Remarks& r) {
    QJsonValue tendency;
    if (r.tendency)
        tendency = QJsonObject{{QStringLiteral("characteristic"), r.tendency->characteristic},
                               {QStringLiteral("change_hpa"), orNull(r.tendency->changeHpa)}};
    QJsonValue peak;
    if (r.peakWind)
        peak = QJsonObject{{QStringLiteral("direction"), r.peakWind->direction},
                           {QStringLiteral("speed_kt"), r.peakWind->speedKt},
                           {QStringLiteral("hour"), orNull(r.peakWind->hour)},
                           {QStringLiteral("minute"), r.peakWind->minute}};
    return QJsonObject{{QStringLiteral("text"), textOrNull(r.text)},
                       {QStringLiteral("station_type"), textOrNull(r.stationType)},
                       {QStringLiteral("sea_level_pressure_hpa"), orNull(r.seaLevelPressureHpa)},
                       {QStringLiteral("temperature_c"), orNull(r.temperatureC)},
                       {QStringLiteral("dewpoint_c"), orNull(r.dewpointC)},
                       {QStringLiteral("max_temperature_6h_c"), orNull(r.sixHourMaximumC)},
                       {QStringLiteral("min_temperature_6h_c"), orNull(r.sixHourMinimumC)},
                       {QStringLiteral("max_temperature_24h_c"), orNull(r.dayMaximumC)},
                       {QStringLiteral("min_temperature_24h_c"), orNull(r.dayMinimumC)},
                       {QStringLiteral("pressure_tendency"), tendency},
                       {QStringLiteral("precipitation_1h_in"), orNull(r.hourlyPrecipitationIn)},
                       {QStringLiteral("precipitation_6h_in"), orNull(r.periodPrecipitationIn)},
                       {QStringLiteral("precipitation_24h_in"), orNull(r.dayPrecipitationIn)},
                       {QStringLiteral("peak_wind"), peak}};
}

QJsonObject derivedJson(const DerivedValues& d) {
    return QJsonObject{{QStringLiteral("relative_humidity_pct"), orNull(d.relativeHumidityPct)},
                       {QStringLiteral("dewpoint_depression_c"), orNull(d.dewpointDepressionC)},
                       {QStringLiteral("wind_chill_f"), orNull(d.windChillF)},
                       {QStringLiteral("heat_index_f"), orNull(d.heatIndexF)},
                       {QStringLiteral("flight_category"),
                        d.flightCategory
                            ? QJsonValue(GroupMeanings::categoryName(*d.flightCategory))
                            : QJsonValue()}};
}

QJsonArray temperaturesJson(const QList<ForecastTemperature>& temperatures) {
    QJsonArray array;
    for (const ForecastTemperature& t : temperatures)
        array.append(QJsonObject{
            {QStringLiteral("kind"), t.maximum ? QStringLiteral("max") : QStringLiteral("min")},
            {QStringLiteral("temperature_c"), t.celsius},
            {QStringLiteral("at"), timeJson(t.at)}});
    return array;
}

} // namespace

QJsonObject reportJson(const Report& report) {
    const bool taf = report.kind == ReportKind::Taf;
    const Conditions& c = report.observed;
    QJsonObject json{
        {QStringLiteral("kind"),
         report.kind ? QJsonValue(GroupMeanings::kindName(*report.kind)) : QJsonValue()},
        {QStringLiteral("report"), report.text},
        {QStringLiteral("station"), textOrNull(report.station)},
        {QStringLiteral("time"), timeJson(report.time)},
        {QStringLiteral("modifiers"), QJsonArray::fromStringList(report.modifiers)},
        {QStringLiteral("wind"), windJson(c.wind)},
        {QStringLiteral("visibility"), visibilityJson(c.visibility)},
        {QStringLiteral("runway_visual_range"), rangesJson(report.runwayVisualRanges)},
        {QStringLiteral("weather"), QJsonArray::fromStringList(c.weather)},
        {QStringLiteral("clouds"), cloudsJson(c.clouds)},
        {QStringLiteral("vertical_visibility_ft"), verticalVisibilityJson(c.verticalVisibility)},
        {QStringLiteral("temperature_c"), orNull(report.temperatureC)},
        {QStringLiteral("dewpoint_c"), orNull(report.dewpointC)},
        {QStringLiteral("altimeter_hpa"), orNull(report.altimeterHpa)},
        {QStringLiteral("altimeter_inhg"), orNull(report.altimeterInHg)},
        {QStringLiteral("remarks"), remarksJson(report.remarks)},
        {QStringLiteral("trends"), periodsJson(report.trends)},
        {QStringLiteral("derived"), derivedJson(report.derived)},
        {QStringLiteral("unparsed"), QJsonArray::fromStringList(report.unparsed)}};
    if (taf) {
        json.insert(QStringLiteral("issued"), timeJson(report.time));
        json.insert(QStringLiteral("valid"),
                    QJsonObject{{QStringLiteral("from"), timeJson(report.validFrom)},
                                {QStringLiteral("to"), timeJson(report.validTo)}});
        json.insert(QStringLiteral("periods"), periodsJson(report.periods));
        json.insert(QStringLiteral("temperatures"), temperaturesJson(report.forecastTemperatures));
    }
    return json;
}

} // namespace nimbrel
