// SPDX-License-Identifier: MIT
#include "sounding/WindProfile.h"

#include "sounding/Units.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nimbrel::sounding {
namespace {

// Turns the levels that report a wind into parallel lists of heights and components, and derives
// shear, layer means and helicity from them. The constructor admits only strictly rising heights,
// which the binary search in at() and the division in between() rely on. at() answers nothing
// outside the stored heights, and the layer calculations ask it about both ends first, so a layer
// reaching beyond the data gives nothing. The profile is kept by reference and read again by
// meanWind(), so it must outlive this object.
constexpr double radiansPerDegree = std::numbers::pi / 180.0;
constexpr double samplingStep = 1; // hPa

} // namespace

WindVector vectorOf(const Wind& wind) {
    // The direction is where the wind comes from, hence the minus signs: 270° at 10 kt gives u =
    // 10, v = 0.
    const double angle = wind.direction * radiansPerDegree;
    return {-wind.speed * std::sin(angle), -wind.speed * std::cos(angle)};
}

Wind windOf(const WindVector& vector) {
    // atan2 answers from −180 to 180, so negative angles are turned once round: u = 10, v = 0
    // gives −90, then 270.
    double direction = std::atan2(-vector.u, -vector.v) / radiansPerDegree;
    if (direction < 0)
        direction += 360;
    return {direction, std::hypot(vector.u, vector.v)};
}

WindProfile::WindProfile(const std::vector<SoundingLevel>& levels, const Profile& profile)
    : m_profile(profile) {
    for (const SoundingLevel& level : levels) {
        if (!level.windDirection || !level.windSpeed)
            continue;
        const std::optional<double> height = profile.heightAboveGround(level.pressure);
        // A repeated height would make between() divide by zero; the first level at a height is
        // the one kept.
        if (!height || (!m_heights.empty() && *height <= m_heights.back()))
            continue;
        m_heights.push_back(*height);
        m_winds.push_back(vectorOf({*level.windDirection, *level.windSpeed}));
    }
}

std::optional<WindVector> WindProfile::at(double metres) const {
    if (m_heights.empty() || metres < m_heights.front() || metres > m_heights.back())
        return std::nullopt;
    const auto above = std::lower_bound(m_heights.begin(), m_heights.end(), metres);
    return between(static_cast<size_t>(above - m_heights.begin()), metres);
}

WindVector WindProfile::between(size_t i, double metres) const {
    // Index 0 has no level below it, and comes up only when `metres` equals the lowest height.
    if (i == 0 || m_heights[i] == metres)
        return m_winds[i];
    const double f = (metres - m_heights[i - 1]) / (m_heights[i] - m_heights[i - 1]);
    return WindVector{m_winds[i - 1].u + f * (m_winds[i].u - m_winds[i - 1].u),
                      m_winds[i - 1].v + f * (m_winds[i].v - m_winds[i - 1].v)};
}

std::optional<WindVector> WindProfile::bulkShear(double bottom, double top) const {
    const std::optional<WindVector> low = at(bottom), high = at(top);
    if (!low || !high)
        return std::nullopt;
    return WindVector{high->u - low->u, high->v - low->v};
}

std::optional<WindVector> WindProfile::meanWind(double bottom, double top, bool weighted) const {
    const std::optional<double> lowPressure = m_profile.pressureAboveGround(bottom);
    const std::optional<double> highPressure = m_profile.pressureAboveGround(top);
    if (!lowPressure || !highPressure || !at(bottom) || !at(top))
        return std::nullopt;
    std::vector<double> pressures;
    // Pressure falls with height, so the samples count down from the bottom: 1000 to 850.5 hPa
    // ends at 851.
    for (double p = *lowPressure; p >= *highPressure; p -= samplingStep)
        pressures.push_back(p);
    const std::vector<std::optional<double>> heights = m_profile.heightsAboveGround(pressures);
    double u = 0, v = 0, weights = 0;
    size_t above = 0; // the first level at or above the sample, the samples rising
    for (size_t k = 0; k < pressures.size(); ++k) {
        if (!heights[k] || *heights[k] < m_heights.front() || *heights[k] > m_heights.back())
            continue;
        while (above > 0 && m_heights[above - 1] >= *heights[k]) // heights reported falling
            --above;
        while (m_heights[above] < *heights[k])
            ++above;
        const WindVector wind = between(above, *heights[k]);
        const double weight = weighted ? pressures[k] : 1.0;
        u += weight * wind.u;
        v += weight * wind.v;
        weights += weight;
    }
    if (weights == 0)
        return std::nullopt;
    return WindVector{u / weights, v / weights};
}

std::optional<double> WindProfile::stormRelativeHelicity(double bottom, double top,
                                                         const WindVector& storm) const {
    const std::optional<WindVector> low = at(bottom), high = at(top);
    if (!low || !high)
        return std::nullopt;
    std::vector<WindVector> winds{*low};
    // Strict comparisons, since at() already supplied both ends and a level exactly there would
    // count twice.
    for (size_t i = 0; i < m_heights.size(); ++i)
        if (m_heights[i] > bottom && m_heights[i] < top)
            winds.push_back(m_winds[i]);
    winds.push_back(*high);
    double sum = 0;
    for (size_t i = 1; i < winds.size(); ++i) {
        const double u0 = winds[i - 1].u - storm.u, v0 = winds[i - 1].v - storm.v;
        const double u1 = winds[i].u - storm.u, v1 = winds[i].v - storm.v;
        // Positive where the storm-relative wind turns clockwise with height: (0, 10) then (10, 0)
        // adds 10 · 10 − 0 · 0 = 100 kt², about 26.5 m²/s² after the conversion below.
        sum += u1 * v0 - u0 * v1;
    }
    return sum * metresPerSecondPerKnot * metresPerSecondPerKnot;
}

} // namespace nimbrel::sounding
