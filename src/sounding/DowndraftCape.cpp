// SPDX-License-Identifier: MIT
#include "sounding/DowndraftCape.h"

#include "sounding/Thermodynamics.h"

#include <algorithm>
#include <vector>

namespace nimbrel::sounding {
namespace {

constexpr double sourceDepth = 400; // hPa above the ground searched
constexpr double layerDepth = 100;  // hPa

struct Sample {
    double pressure;
    double thetaE;
};

double thetaEAt(const Profile& profile, double pressure) {
    return thermo::equivalentPotentialTemperature(
        pressure, *profile.temperature(pressure),
        std::min(*profile.dewpoint(pressure), *profile.temperature(pressure)));
}

// The mean over [top, bottom] of θE, taken linear in the logarithm of pressure between the
// samples, by the trapezoid rule in pressure.
double meanThetaE(const std::vector<Sample>& samples, const Profile& profile, double bottom,
                  double top) {
    double sum = 0, lastPressure = bottom, last = thetaEAt(profile, bottom);
    for (const Sample& sample : samples) {
        if (sample.pressure >= bottom || sample.pressure <= top)
            continue;
        sum += 0.5 * (last + sample.thetaE) * (lastPressure - sample.pressure);
        lastPressure = sample.pressure;
        last = sample.thetaE;
    }
    sum += 0.5 * (last + thetaEAt(profile, top)) * (lastPressure - top);
    return sum / (bottom - top);
}

} // namespace

std::optional<double> downdraftCapeSpc(const Profile& profile) {
    std::vector<Sample> samples;
    for (const double pressure : profile.levelPressures())
        if (profile.dewpoint(pressure))
            samples.push_back({pressure, thetaEAt(profile, pressure)});
    const double surface = profile.surfacePressure();
    std::optional<double> source;
    double lowest = 0;
    for (const Sample& sample : samples) {
        const double top = sample.pressure - layerDepth;
        if (sample.pressure < surface - sourceDepth || !profile.dewpoint(top))
            break;
        const double mean = meanThetaE(samples, profile, sample.pressure, top);
        if (!source || mean < lowest) {
            source = sample.pressure - 0.5 * layerDepth;
            lowest = mean;
        }
    }
    if (!source)
        return std::nullopt;
    // Saturated at its wet-bulb temperature, the parcel keeps the air's θE (Normand's rule).
    const double thetaE = thetaEAt(profile, *source);
    // Down from the source through every level to the ground.
    std::vector<double> pressures{*source};
    for (auto p = profile.levelPressures().rbegin(); p != profile.levelPressures().rend(); ++p)
        if (*p > *source)
            pressures.push_back(*p);
    double energy = 0;
    for (size_t i = 1; i < pressures.size(); ++i) {
        const auto deficit = [&](double p) {
            const double air = *profile.temperature(p);
            return (air - thermo::pseudoAdiabatTemperature(thetaE, p)) / air;
        };
        const double dz =
            *profile.heightAboveGround(pressures[i - 1]) - *profile.heightAboveGround(pressures[i]);
        energy += thermo::gravity * 0.5 * (deficit(pressures[i - 1]) + deficit(pressures[i])) * dz;
    }
    return energy;
}

} // namespace nimbrel::sounding
