// SPDX-License-Identifier: MIT
#pragma once

#include "system/Outcome.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace nimbrel::sounding {

// One level of an upper-air sounding. Only the pressure is always there: any other value the
// source left blank or marked missing stays empty.
struct SoundingLevel {
    double pressure = 0;                 // hPa
    std::optional<double> height;        // geopotential metres above sea level
    std::optional<double> temperature;   // °C
    std::optional<double> dewpoint;      // °C
    std::optional<double> windDirection; // degrees the wind blows from
    std::optional<double> windSpeed;     // knots
};

// A sounding as read from a file: its levels run upward, each at a lower pressure than the one
// before. `notes` say what of the source could not be read.
struct Sounding {
    QString station;               // the identifier (or number) the source gives; empty if none
    std::optional<QDateTime> time; // UTC
    std::vector<SoundingLevel> levels;
    QStringList notes;
};

// What a reader gives: a sounding, or the reason the text is none.
using SoundingRead = system::Outcome<Sounding>;

} // namespace nimbrel::sounding
