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
    const double t = *profile.temperature(pressure);
    return thermo::equivalentPotentialTemperature(pressure, t,
                                                  std::min(*profile.dewpoint(pressure), t));
}

// The means of θE over the layers of `depth` hPa whose bases are the samples, from the lowest
// up, while the layer ends inside the sounding's dewpoints: θE linear in the logarithm of
// pressure between the samples, by the trapezoid rule in pressure, from running sums.
std::vector<double> layerMeans(const std::vector<Sample>& samples, const Profile& profile,
                               double depth, double lowestBase) {
    std::vector<double> running{0};
    for (size_t i = 1; i < samples.size(); ++i)
        running.push_back(running.back() + 0.5 * (samples[i - 1].thetaE + samples[i].thetaE) *
                                               (samples[i - 1].pressure - samples[i].pressure));
    std::vector<double> means;
    size_t above = 0; // the first sample at or above the layer's top
    for (size_t i = 0; i < samples.size() && samples[i].pressure >= lowestBase; ++i) {
        const double top = samples[i].pressure - depth;
        if (!profile.dewpoint(top))
            break;
        while (samples[above].pressure > top)
            ++above;
        const Sample& below = samples[above - 1];
        const double sum = running[above - 1] - running[i] +
                           0.5 * (below.thetaE + thetaEAt(profile, top)) * (below.pressure - top);
        means.push_back(sum / depth);
    }
    return means;
}

} // namespace

std::optional<double> downdraftCapeSpc(const Profile& profile) {
    const double surface = profile.surfacePressure();
    // The levels up to the first at or above the top of the highest layer.
    std::vector<Sample> samples;
    for (const double pressure : profile.levelPressures()) {
        if (!samples.empty() && samples.back().pressure <= surface - sourceDepth - layerDepth)
            break;
        if (profile.dewpoint(pressure))
            samples.push_back({pressure, thetaEAt(profile, pressure)});
    }
    std::optional<double> source;
    double lowest = 0;
    const std::vector<double> means =
        layerMeans(samples, profile, layerDepth, surface - sourceDepth);
    for (size_t i = 0; i < means.size(); ++i) {
        if (!source || means[i] < lowest) {
            source = samples[i].pressure - 0.5 * layerDepth;
            lowest = means[i];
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
    // Each level's parcel temperature is found from the one above it.
    double parcel = thermo::pseudoAdiabatTemperature(thetaE, *source);
    const auto deficit = [&](double p) {
        parcel = thermo::pseudoAdiabatTemperature(thetaE, p, parcel);
        const double air = *profile.temperature(p);
        return (air - parcel) / air;
    };
    double energy = 0, above = deficit(*source), aboveHeight = *profile.heightAboveGround(*source);
    for (size_t i = 1; i < pressures.size(); ++i) {
        const double below = deficit(pressures[i]);
        const double height = *profile.heightAboveGround(pressures[i]);
        energy += thermo::gravity * 0.5 * (above + below) * (aboveHeight - height);
        above = below;
        aboveHeight = height;
    }
    return energy;
}

} // namespace nimbrel::sounding
