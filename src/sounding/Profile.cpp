// SPDX-License-Identifier: MIT
#include "sounding/Profile.h"

#include "sounding/Thermodynamics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nimbrel::sounding {
namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180.0;

} // namespace

void Profile::Series::add(double pressure, double value) {
    pressures.push_back(pressure);
    logPressures.push_back(std::log(pressure));
    values.push_back(value);
}

std::optional<double> Profile::Series::at(double pressure) const {
    if (pressures.empty() || pressure > pressures.front() || pressure < pressures.back())
        return std::nullopt;
    // The first level at or above `pressure`, the pressures falling: halving without branches,
    // whose outcomes over the thousands of levels of a fine sounding could not be foreseen.
    const double* first = pressures.data();
    for (size_t count = pressures.size(); count > 1; count -= count / 2)
        first += first[count / 2] > pressure ? count / 2 : 0;
    return between(static_cast<size_t>(first - pressures.data()) + (*first > pressure ? 1 : 0),
                   pressure);
}

double Profile::Series::between(size_t i, double pressure) const {
    if (pressures[i] == pressure || i == 0)
        return values[i];
    const double fraction =
        (std::log(pressure) - logPressures[i - 1]) / (logPressures[i] - logPressures[i - 1]);
    return values[i - 1] + fraction * (values[i] - values[i - 1]);
}

Profile::Profile(const std::vector<SoundingLevel>& levels) {
    for (const SoundingLevel& level : levels) {
        if (level.height)
            m_height.add(level.pressure, *level.height);
        if (level.windDirection && level.windSpeed) {
            // The components of the wind, pointing where it blows to.
            const double angle = *level.windDirection * radiansPerDegree;
            m_windU.add(level.pressure, -*level.windSpeed * std::sin(angle));
            m_windV.add(level.pressure, -*level.windSpeed * std::cos(angle));
        }
        if (!level.temperature)
            continue;
        m_temperature.add(level.pressure, *level.temperature + thermo::zeroCelsius);
        if (level.dewpoint)
            m_dewpoint.add(level.pressure, *level.dewpoint + thermo::zeroCelsius);
    }
    addHeightsAboveGround();
}

void Profile::addHeightsAboveGround() {
    const std::vector<double>& pressures = m_temperature.pressures;
    std::optional<double> above; // the reported height at the level
    for (size_t i = 0; i < pressures.size(); ++i) {
        const std::optional<double> below = above;
        above = m_height.at(pressures[i]);
        if (i == 0) {
            m_heightAboveGround.add(pressures[0], 0);
            continue;
        }
        double thickness = 0;
        if (below && above) {
            thickness = *above - *below;
        } else {
            const double meanVirtual =
                0.5 * (*virtualTemperature(pressures[i - 1]) + *virtualTemperature(pressures[i]));
            thickness = thermo::dryAirGasConstant / thermo::gravity * meanVirtual *
                        std::log(pressures[i - 1] / pressures[i]);
        }
        m_heightAboveGround.add(pressures[i], m_heightAboveGround.values.back() + thickness);
    }
}

std::optional<double> Profile::temperature(double pressure) const {
    return m_temperature.at(pressure);
}

std::optional<double> Profile::dewpoint(double pressure) const {
    return m_dewpoint.at(pressure);
}

std::optional<double> Profile::height(double pressure) const {
    return m_height.at(pressure);
}

std::optional<Wind> Profile::wind(double pressure) const {
    const std::optional<double> u = m_windU.at(pressure), v = m_windV.at(pressure);
    if (!u || !v)
        return std::nullopt;
    const double speed = std::hypot(*u, *v);
    double direction = std::atan2(-*u, -*v) / radiansPerDegree;
    if (direction < 0)
        direction += 360;
    return Wind{direction, speed};
}

std::optional<double> Profile::virtualTemperature(double pressure) const {
    const std::optional<double> t = temperature(pressure);
    if (!t)
        return std::nullopt;
    return virtualTemperature(pressure, *t);
}

double Profile::virtualTemperature(double pressure, double kelvin) const {
    const std::optional<double> td = dewpoint(pressure);
    if (!td)
        return kelvin;
    const double e = thermo::saturationVapourPressure(*td - thermo::zeroCelsius);
    return thermo::virtualTemperature(kelvin, thermo::mixingRatio(e, pressure));
}

std::optional<double> Profile::heightAboveGround(double pressure) const {
    return m_heightAboveGround.at(pressure);
}

std::vector<std::optional<double>>
Profile::heightsAboveGround(const std::vector<double>& pressures) const {
    const Series& heights = m_heightAboveGround;
    std::vector<std::optional<double>> result;
    result.reserve(pressures.size());
    size_t i = 0;
    for (const double pressure : pressures) {
        if (pressure > heights.pressures.front() || pressure < heights.pressures.back()) {
            result.push_back(std::nullopt);
            continue;
        }
        while (heights.pressures[i] > pressure)
            ++i;
        result.push_back(heights.between(i, pressure));
    }
    return result;
}

std::optional<double> Profile::pressureAboveGround(double metres) const {
    const std::vector<double>& heights = m_heightAboveGround.values;
    for (size_t i = 1; i < heights.size(); ++i) {
        if (heights[i] < metres)
            continue;
        const double span = heights[i] - heights[i - 1];
        const double fraction = span > 0 ? (metres - heights[i - 1]) / span : 1.0;
        const std::vector<double>& logs = m_heightAboveGround.logPressures;
        return std::exp(logs[i - 1] + fraction * (logs[i] - logs[i - 1]));
    }
    return std::nullopt;
}

} // namespace nimbrel::sounding
