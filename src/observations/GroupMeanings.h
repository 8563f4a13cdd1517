// SPDX-License-Identifier: MIT
#pragma once

#include "observations/ReportValues.h"

#include <QCoreApplication>
#include <QString>

namespace nimbrel::observations {

// What each kind of group means, in words a reader of the report understands. Numbers are written
// under the default locale.
class GroupMeanings {
    Q_DECLARE_TR_FUNCTIONS(GroupMeanings)

public:
    static QString kind(ReportKind kind);
    static QString modifier(Modifier modifier);
    // `name` empty for a station not in the table.
    static QString station(const QString& station, const QString& name);
    static QString time(const DayTime& time, bool issue);
    static QString validity(const std::optional<DayTime>& from, const std::optional<DayTime>& to);
    static QString period(const ForecastPeriod& period);
    static QString wind(const Wind& wind);
    static QString windRange(int from, int to);
    static QString visibility(const Visibility& visibility);
    static QString directionalVisibility(int metres, std::optional<CompassPoint> direction);
    static QString runwayVisualRange(const RunwayVisualRange& range);
    static QString runwayState(const RunwayState& state);
    static QString weather(const Weather& weather);
    static QString recentWeather(const Weather& weather);
    static QString cloud(const Cloud& cloud);
    static QString verticalVisibility(const VerticalVisibility& vv);
    static QString temperatures(const std::optional<double>& temperature,
                                const std::optional<double>& dewpoint);
    // `otherLetter`: the value is in the unit of the other letter, A or Q, than the one written.
    static QString altimeter(bool inches, const std::optional<double>& value, bool otherLetter);
    static QString forecastTemperature(const ForecastTemperature& temperature);
    static QString windShear(const WindShear& shear);
    static QString lowestAltimeter(double inches);
    static QString colour(const Colour& colour);
    static QString nextColour(const Colour& colour);
    static QString seaSurface(const SeaSurface& sea);
    static QString hazardLayer(const HazardLayer& layer);
    // `runway` is ALL for every runway.
    static QString runwayWindShear(const QString& runway);
    static QString forecastNote(ForecastNote note, const std::optional<DayTime>& at);
    static QString remarksStart();
    static QString stationType(StationType type);
    static QString seaLevelPressure(const std::optional<double>& hectopascals);
    static QString preciseTemperatures(const std::optional<double>& temperature,
                                       const std::optional<double>& dewpoint);
    static QString extreme(bool maximum, int hours, double celsius);
    static QString dayExtremes(double maximum, double minimum);
    static QString tendency(const PressureTendency& tendency);
    static QString precipitation(int hours, const std::optional<double>& inches);
    static QString peakWind(const PeakWind& wind);
    static QString weatherSpells(const QList<WeatherSpell>& spells);
    static QString maintenance();
    static QString pressureChange(PressureChange change);
    static QString sensorOut(const SensorOut& out);
    static QString lightning(const Lightning& lightning);
    static QString variableCeiling(const VariableRange& feet);
    static QString variableVisibility(const VariableRange& miles);
    static QString densityAltitude(int feet);
    static QString layers(const QList<LayerOktas>& layers);
    static QString freeRemark();
    // Why a group could not be read, in words.
    static QString notUnderstood(NotUnderstood why);

    // Derived values, each with the formula it comes from.
    static QString relativeHumidity(double percent);
    static QString dewpointDepression(double celsius);
    static QString windChill(double celsius, double fahrenheit);
    static QString heatIndex(double celsius, double fahrenheit);
    static QString flightCategory(FlightCategory category);
    static QString altimeterBoth(double hectopascals, double inches);
    static QString derivedFrom(bool precise);

    // What a TAF forecasts for one time.
    static QString forecastFor(const DayTime& time);
    static QString outsideValidity();
    static QString validityUnknown();
    static QString inForce(const ForecastPeriod& period);
    static QString worstCategory(const std::optional<FlightCategory>& category);

    static QString categoryName(FlightCategory category);
    static QString kindName(ReportKind kind);
};

} // namespace nimbrel::observations
