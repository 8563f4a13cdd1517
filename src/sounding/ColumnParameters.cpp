// SPDX-License-Identifier: MIT
#include "sounding/ColumnParameters.h"

#include "sounding/Thermodynamics.h"

#include <algorithm>
#include <functional>

namespace nimbrel::sounding {
namespace {

// The lowest height where `value` (K) at the levels that have one crosses 0 °C, linearly in
// height.
std::optional<double> firstZeroCrossing(const Profile& profile,
                                        const std::function<std::optional<double>(double)>& value) {
    double lastHeight = 0;
    std::optional<double> last;
    for (const double pressure : profile.levelPressures()) {
        const std::optional<double> kelvin = value(pressure);
        if (!kelvin)
            continue;
        const double height = *profile.heightAboveGround(pressure);
        const double here = *kelvin - thermo::zeroCelsius;
        // Exactly 0 °C counts as not above, so a level at 0 °C after a warmer one is itself the
        // answer. Either direction matches: where an inversion lies over freezing ground, the rise
        // through 0 °C is returned. The signs differ here, so the divisor is not zero: +5 at 1000
        // m and -5 at 2000 m give 1500 m.
        if (last && (*last > 0) != (here > 0))
            return lastHeight + (height - lastHeight) * *last / (*last - here);
        lastHeight = height;
        last = here;
    }
    return std::nullopt;
}

} // namespace

std::optional<double> virtualLapseRate(const Profile& profile, double bottomPressure,
                                       double topPressure) {
    const std::optional<double> lowTv = profile.virtualTemperature(bottomPressure);
    const std::optional<double> highTv = profile.virtualTemperature(topPressure);
    const std::optional<double> low = profile.heightAboveGround(bottomPressure);
    const std::optional<double> high = profile.heightAboveGround(topPressure);
    // Equal or swapped pressures give no rise in height, and so no rate, rather than a division by
    // zero.
    if (!lowTv || !highTv || !low || !high || *high <= *low)
        return std::nullopt;
    return (*lowTv - *highTv) / (*high - *low) * 1000.0;
}

double wetBulbTemperatureNormand(double pressure, double kelvin, double dewpointKelvin) {
    // A dewpoint above the temperature is taken as saturation.
    const double dewpoint = std::min(dewpointKelvin, kelvin);
    const double lcl = thermo::lclTemperature(kelvin, dewpoint);
    const double lclPressure = thermo::lclPressure(kelvin, pressure, lcl);
    // The parcel is saturated at its condensation level, so its temperature there serves as the
    // dewpoint too.
    return thermo::pseudoAdiabatTemperature(
        thermo::equivalentPotentialTemperature(lclPressure, lcl, lcl), pressure);
}

std::optional<double> freezingLevel(const Profile& profile) {
    return firstZeroCrossing(profile, [&](double p) { return profile.temperature(p); });
}

std::optional<double> wetBulbZeroHeight(const Profile& profile) {
    return firstZeroCrossing(profile, [&](double p) -> std::optional<double> {
        const std::optional<double> td = profile.dewpoint(p);
        if (!td)
            return std::nullopt;
        return wetBulbTemperatureNormand(p, *profile.temperature(p), *td);
    });
}

std::optional<double> precipitableWaterMixingRatio(const std::vector<SoundingLevel>& levels,
                                                   double topPressure) {
    double sum = 0, lastPressure = 0, lastRatio = 0;
    int count = 0;
    for (const SoundingLevel& level : levels) {
        // Passing over a level leaves the last ratio and pressure as they were, so the next
        // trapezoid spans the gap. Nothing is interpolated at `topPressure`: the sum ends at the
        // last level not above it.
        if (!level.dewpoint || level.pressure < topPressure)
            continue;
        const double r =
            thermo::mixingRatio(thermo::saturationVapourPressure(*level.dewpoint), level.pressure);
        if (count++ > 0)
            sum += 0.5 * (r + lastRatio) * (lastPressure - level.pressure) * 100.0;
        lastPressure = level.pressure;
        lastRatio = r;
    }
    if (count < 2)
        return std::nullopt;
    // With pressure steps in Pa this is kg/m², the same number as mm of water: a ratio of 0.01
    // from 1000 to 900 hPa sums to 100, about 10 mm.
    return sum / thermo::gravity;
}

} // namespace nimbrel::sounding
