// SPDX-License-Identifier: MIT
#pragma once

#include "sounding/Sounding.h"

#include <optional>
#include <vector>

namespace nimbrel::sounding {

// A wind as the tables give it.
struct Wind {
    double direction; // degrees it blows from
    double speed;     // knots
};

// The air of a sounding as a function of pressure: each quantity interpolated linearly in the
// logarithm of pressure between the levels that report it, and nothing outside them. The air
// begins at the lowest level with a temperature; levels below it (a 1000 hPa level under the
// ground, which reports only its height) count for heights and winds alone. The levels must hold
// two with a temperature, as those of every sounding read do.
class Profile {
public:
    explicit Profile(const std::vector<SoundingLevel>& levels);

    double surfacePressure() const { return m_temperature.pressures.front(); }
    double topPressure() const { return m_temperature.pressures.back(); }
    // The pressures of the levels with a temperature, from the ground up.
    const std::vector<double>& levelPressures() const { return m_temperature.pressures; }
    // Their logarithms and their temperatures (K).
    const std::vector<double>& levelLogPressures() const { return m_temperature.logPressures; }
    const std::vector<double>& levelTemperatures() const { return m_temperature.values; }

    std::optional<double> temperature(double pressure) const; // K
    std::optional<double> dewpoint(double pressure) const;    // K
    std::optional<double> height(double pressure) const;      // m, as the sounding reports it
    std::optional<Wind> wind(double pressure) const;
    // The virtual temperature, of dry air where the sounding gives no dewpoint.
    std::optional<double> virtualTemperature(double pressure) const;
    // The same of the air at `pressure` whose temperature is `kelvin`, the profile's own there.
    double virtualTemperature(double pressure, double kelvin) const;

    // Height above the ground: from the reported heights where both ends of a layer have one,
    // otherwise by the hypsometric equation.
    std::optional<double> heightAboveGround(double pressure) const;
    // The same at each of `pressures`, falling, found by walking up the levels once.
    std::vector<std::optional<double>>
    heightsAboveGround(const std::vector<double>& pressures) const;
    // The pressure `metres` above the ground, or nothing above the top.
    std::optional<double> pressureAboveGround(double metres) const;

private:
    struct Series {
        std::vector<double> pressures; // falling
        std::vector<double> logPressures;
        std::vector<double> values;
        void add(double pressure, double value);
        std::optional<double> at(double pressure) const;
        // The value between levels i - 1 and i, the first level at or above `pressure`.
        double between(size_t i, double pressure) const;
    };

    void addHeightsAboveGround();

    Series m_temperature;
    Series m_dewpoint;
    Series m_height;
    Series m_windU;
    Series m_windV;
    Series m_heightAboveGround; // at the levels with a temperature
};

} // namespace nimbrel::sounding
