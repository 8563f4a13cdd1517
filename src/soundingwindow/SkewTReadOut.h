// SPDX-License-Identifier: MIT
#pragma once

#include "sounding/Profile.h"

#include <QLocale>
#include <QString>
#include <optional>

namespace nimbrel::soundingwindow {

// The air of a sounding at one pressure, as the diagram reads it out under the pointer or the
// keyboard's mark: each value interpolated between the levels that report it.
struct LevelReadOut {
    double pressure;                         // hPa
    std::optional<double> height;            // m above sea level
    std::optional<double> heightAboveGround; // m
    std::optional<double> temperature;       // °C
    std::optional<double> dewpoint;          // °C
    std::optional<sounding::Wind> wind;
};

LevelReadOut readOutAt(const sounding::Profile& profile, double pressure);

// "850 hPa, 1494 m (1149 m above ground), 14.0 °C, dewpoint 10.0 °C, wind 180° 20 kt", leaving
// out what the sounding does not give there.
QString readOutText(const LevelReadOut& readOut, const QLocale& locale = QLocale());

// The pressure of the level `steps` levels above `pressure` (below, when negative), among the
// levels with a temperature, stopping at the ground and the top: one step up from between two
// levels is the upper of them.
double levelFrom(const sounding::Profile& profile, double pressure, int steps);

} // namespace nimbrel::soundingwindow
