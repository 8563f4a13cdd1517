// SPDX-License-Identifier: MIT
#include "observations/DerivedValues.h"

#include "calculators/Humidity.h"
#include "numbers/UnitFactors.h"
#include "observations/ReportGroups.h"

#include <algorithm>
#include <cmath>

namespace nimbrel::observations {
namespace {

constexpr double mphPerKnot = numbers::metresPerNauticalMile / numbers::metresPerStatuteMile;

double fahrenheitOf(double celsius) {
    return celsius * 9 / 5 + 32;
}

double celsiusOf(double fahrenheit) {
    return (fahrenheit - 32) * 5 / 9;
}

// The category of a ceiling in feet; none for no ceiling at all.
FlightCategory ceilingCategory(std::optional<int> feet) {
    if (!feet || *feet > 3000)
        return FlightCategory::VFR;
    if (*feet >= 1000)
        return FlightCategory::MVFR;
    return *feet >= 500 ? FlightCategory::IFR : FlightCategory::LIFR;
}

FlightCategory visibilityCategory(double miles, std::optional<Bound> bound) {
    if (miles > 5 || (miles == 5 && bound == Bound::More))
        return FlightCategory::VFR;
    if (miles >= 3)
        return FlightCategory::MVFR;
    if (miles >= 1)
        return miles == 1 && bound == Bound::Less ? FlightCategory::LIFR : FlightCategory::IFR;
    return FlightCategory::LIFR;
}

// The lowest broken or overcast layer or vertical visibility the report gives a height for, and
// whether the sky is reported in full (no layer without its height or amount).
struct CeilingReading {
    std::optional<int> lowestFt;
    bool complete = true;
};

CeilingReading readCeiling(const Conditions& conditions) {
    CeilingReading reading;
    auto consider = [&](std::optional<int> feet) {
        if (!feet)
            reading.complete = false;
        else if (!reading.lowestFt || *feet < *reading.lowestFt)
            reading.lowestFt = feet;
    };
    for (const Cloud& cloud : conditions.clouds) {
        if (cloud.cover == CloudCover::Broken || cloud.cover == CloudCover::Overcast)
            consider(cloud.heightFt);
        else if (!cloud.cover)
            reading.complete = false;
    }
    if (conditions.verticalVisibility)
        consider(conditions.verticalVisibility->feet);
    const bool skyReported = !conditions.clouds.isEmpty() || conditions.verticalVisibility ||
                             (conditions.visibility && conditions.visibility->cavok);
    reading.complete = reading.complete && skyReported;
    return reading;
}

} // namespace

AirTemperatures airTemperatures(const Report& report) {
    if (report.remarks.temperatureC)
        return {report.remarks.temperatureC, report.remarks.dewpointC, true};
    return {report.temperatureC, report.dewpointC, false};
}

std::optional<double> windChill2001(double fahrenheit, double mph) {
    if (fahrenheit > 50 || mph < 3)
        return std::nullopt;
    const double v = std::pow(mph, 0.16);
    return 35.74 + 0.6215 * fahrenheit - 35.75 * v + 0.4275 * fahrenheit * v;
}

std::optional<double> heatIndexNws(double t, double rh) {
    if (t < 80)
        return std::nullopt;
    const double simple = 0.5 * (t + 61.0 + (t - 68.0) * 1.2 + rh * 0.094);
    if ((simple + t) / 2 < 80)
        return simple;
    double hi = -42.379 + 2.04901523 * t + 10.14333127 * rh - 0.22475541 * t * rh -
                0.00683783 * t * t - 0.05481717 * rh * rh + 0.00122874 * t * t * rh +
                0.00085282 * t * rh * rh - 0.00000199 * t * t * rh * rh;
    if (rh < 13 && t <= 112)
        hi -= (13 - rh) / 4 * std::sqrt((17 - std::abs(t - 95)) / 17);
    else if (rh > 85 && t <= 87)
        hi += (rh - 85) / 10 * ((87 - t) / 5);
    return hi;
}

std::optional<FlightCategory> flightCategory(const Conditions& conditions) {
    // CAVOK says there is no cloud below 5000 ft, whatever an automatic station's ////// adds.
    if (conditions.visibility && conditions.visibility->cavok)
        return FlightCategory::VFR;
    // A ceiling below 500 ft makes it LIFR whatever a layer not fully reported may be.
    const CeilingReading reading = readCeiling(conditions);
    std::optional<FlightCategory> byCeiling;
    if (reading.complete || (reading.lowestFt && *reading.lowestFt < 500))
        byCeiling = ceilingCategory(reading.lowestFt);
    std::optional<FlightCategory> byVisibility;
    if (conditions.visibility && conditions.visibility->metres) {
        const Visibility& v = *conditions.visibility;
        const double miles =
            v.statuteMiles ? *v.statuteMiles : *v.metres / numbers::metresPerStatuteMile;
        byVisibility = visibilityCategory(miles, v.bound);
    }
    // The worse of the two governs; an unknown one could only make it worse, save LIFR.
    if (byCeiling == FlightCategory::LIFR || byVisibility == FlightCategory::LIFR)
        return FlightCategory::LIFR;
    if (!byCeiling || !byVisibility)
        return std::nullopt;
    return std::max(*byCeiling, *byVisibility);
}

DerivedValues deriveValues(const Report& report) {
    DerivedValues derived;
    if (report.kind == ReportKind::Taf)
        return derived;
    const AirTemperatures air = airTemperatures(report);
    std::optional<double> humidity;
    if (air.temperatureC && air.dewpointC) {
        derived.dewpointDepressionC = roundedTo(*air.temperatureC - *air.dewpointC, 1);
        if (*air.temperatureC >= *air.dewpointC)
            humidity = calculators::relativeHumidityPercent(*air.temperatureC, *air.dewpointC);
    }
    if (humidity)
        derived.relativeHumidityPct = roundedTo(*humidity, 1);
    const std::optional<Wind>& wind = report.observed.wind;
    if (air.temperatureC && wind && wind->speedKt)
        if (const auto chill =
                windChill2001(fahrenheitOf(*air.temperatureC), *wind->speedKt * mphPerKnot)) {
            derived.windChillF = roundedTo(*chill, 1);
            derived.windChillC = roundedTo(celsiusOf(*chill), 1);
        }
    if (air.temperatureC && humidity)
        if (const auto index = heatIndexNws(fahrenheitOf(*air.temperatureC), *humidity)) {
            derived.heatIndexF = roundedTo(*index, 1);
            derived.heatIndexC = roundedTo(celsiusOf(*index), 1);
        }
    derived.flightCategory = flightCategory(report.observed);
    return derived;
}

std::optional<std::optional<int>> ceiling(const Conditions& conditions) {
    const CeilingReading reading = readCeiling(conditions);
    if (!reading.complete)
        return std::nullopt;
    return reading.lowestFt;
}

} // namespace nimbrel::observations
