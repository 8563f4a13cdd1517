// SPDX-License-Identifier: MIT
#include "sounding/LevelIndices.h"

#include "sounding/Thermodynamics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nimbrel::sounding {
namespace {

std::optional<double> celsius(std::optional<double> kelvin) {
    if (!kelvin)
        return std::nullopt;
    return *kelvin - thermo::zeroCelsius;
}

double shearTerm(const Wind& at850, const Wind& at500) {
    const double veering = at500.direction - at850.direction;
    const bool counts = at850.direction >= 130 && at850.direction <= 250 &&
                        at500.direction >= 210 && at500.direction <= 310 && veering > 0 &&
                        at850.speed >= 15 && at500.speed >= 15;
    return counts ? 125 * (std::sin(veering * std::numbers::pi / 180) + 0.2) : 0;
}

} // namespace

void addLevelIndices(const Profile& profile, SoundingIndices& indices) {
    const std::optional<double> t850 = celsius(profile.temperature(850));
    const std::optional<double> td850 = celsius(profile.dewpoint(850));
    const std::optional<double> t700 = celsius(profile.temperature(700));
    const std::optional<double> td700 = celsius(profile.dewpoint(700));
    const std::optional<double> t500 = celsius(profile.temperature(500));
    if (!t500)
        return;
    if (t850)
        indices.verticalTotals = *t850 - *t500;
    if (td850)
        indices.crossTotals = *td850 - *t500;
    if (t850 && td850 && t700 && td700)
        indices.kIndex = (*t850 - *t500) + *td850 - (*t700 - *td700);
    if (!indices.verticalTotals || !indices.crossTotals)
        return;
    indices.totalTotals = *indices.verticalTotals + *indices.crossTotals;
    const std::optional<Wind> w850 = profile.wind(850), w500 = profile.wind(500);
    if (!w850 || !w500)
        return;
    indices.sweat = 12 * std::max(*td850, 0.0) + 20 * std::max(*indices.totalTotals - 49, 0.0) +
                    2 * w850->speed + w500->speed + shearTerm(*w850, *w500);
}

} // namespace nimbrel::sounding
