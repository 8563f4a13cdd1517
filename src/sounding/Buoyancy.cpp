// SPDX-License-Identifier: MIT
#include "sounding/Buoyancy.h"

#include "sounding/Thermodynamics.h"

#include <algorithm>
#include <cmath>

namespace nimbrel::sounding {
namespace {

// The largest step of a lift, in the logarithm of pressure, and the largest step between the
// samples the parcel's temperature is worked out at rather than interpolated to.
constexpr double longestStep = 0.02;
constexpr double nodeStep = 0.005;

// The buoyancy b of each sample.
std::vector<double> buoyancies(const std::vector<LiftSample>& lift, bool virtualTemperature) {
    std::vector<double> b;
    b.reserve(lift.size());
    for (const LiftSample& sample : lift)
        b.push_back(virtualTemperature ? (sample.parcelVirtual - sample.environmentVirtual) /
                                             sample.environmentVirtual
                                       : (sample.parcel - sample.environment) / sample.environment);
    return b;
}

// ∫ max(b, 0) ds over [s0, s1] for b falling or rising linearly from b0 at 0 to b1 at 1.
double positivePart(double b0, double b1, double s0, double s1) {
    const double at0 = b0 + s0 * (b1 - b0), at1 = b0 + s1 * (b1 - b0);
    if (at0 >= 0 && at1 >= 0)
        return 0.5 * (at0 + at1) * (s1 - s0);
    if (at0 <= 0 && at1 <= 0)
        return 0;
    const double crossing = s0 + (s1 - s0) * at0 / (at0 - at1);
    return at0 > 0 ? 0.5 * at0 * (crossing - s0) : 0.5 * at1 * (s1 - crossing);
}

// g dz over the layer between lift[i - 1] and lift[i], from the hypsometric equation.
double thickness(const std::vector<LiftSample>& lift, size_t i) {
    return thermo::dryAirGasConstant * 0.5 *
           (lift[i - 1].environmentVirtual + lift[i].environmentVirtual) *
           (lift[i - 1].logPressure - lift[i].logPressure);
}

// ∫ g b dz over the negative buoyancy between the pressures `bottom` and `top`.
double negativeArea(const std::vector<LiftSample>& lift, const std::vector<double>& b,
                    double bottom, double top) {
    double sum = 0;
    if (bottom <= top)
        return sum;
    const double logBottom = std::log(bottom), logTop = std::log(top);
    for (size_t i = 1; i < lift.size(); ++i) {
        const double lower = lift[i - 1].pressure, upper = lift[i].pressure;
        if (lower <= top) // the samples' pressures fall
            break;
        if (upper >= bottom)
            continue;
        const double logLower = lift[i - 1].logPressure;
        const double span = logLower - lift[i].logPressure;
        const double s0 = std::max(0.0, (logLower - logBottom) / span);
        const double s1 = std::min(1.0, (logLower - logTop) / span);
        const double b0 = b[i - 1], b1 = b[i];
        const double whole = 0.5 * ((b0 + s0 * (b1 - b0)) + (b0 + s1 * (b1 - b0))) * (s1 - s0);
        // The negative part, found as a difference, can round to a hair above zero.
        sum += std::min(whole - positivePart(b0, b1, s0, s1), 0.0) * thickness(lift, i);
    }
    return sum;
}

// Where b crosses zero between lift[i - 1] and lift[i], in the logarithm of pressure.
double crossing(const std::vector<LiftSample>& lift, const std::vector<double>& b, size_t i) {
    const double fraction = b[i - 1] / (b[i - 1] - b[i]);
    return std::exp(lift[i - 1].logPressure +
                    fraction * (lift[i].logPressure - lift[i - 1].logPressure));
}

// A positively buoyant layer at or above the condensation level: its bottom and top (hPa; no
// top while the parcel is still buoyant at the top of the sounding) and its CAPE.
struct BuoyantLayer {
    double bottom;
    std::optional<double> top;
    double cape = 0;
};

// The buoyant layers from lift[first], the first sample at or above the condensation level, up.
std::vector<BuoyantLayer> buoyantLayers(const std::vector<LiftSample>& lift,
                                        const std::vector<double>& b, size_t first) {
    std::vector<BuoyantLayer> layers;
    bool inLayer = false;
    for (size_t i = first; i < lift.size(); ++i) {
        const bool buoyant = b[i] > 0;
        if (buoyant && !inLayer)
            layers.push_back({i == first ? lift[i].pressure : crossing(lift, b, i), std::nullopt});
        // The positive part of a layer between two samples belongs to the buoyant layer that
        // begins, goes on or ends in it.
        if (i > first && (buoyant || inLayer))
            layers.back().cape += positivePart(b[i - 1], b[i], 0, 1) * thickness(lift, i);
        if (!buoyant && inLayer)
            layers.back().top = crossing(lift, b, i);
        inLayer = buoyant;
    }
    return layers;
}

// The parcel's temperatures at the samples `nodes` (from the first sample up to the last), each
// found from a guess on the line through the two before it; between them, linear in the
// logarithm of pressure, on which the moist adiabat bends by far less than 0.001 K over a step
// of 0.5 %.
void followParcel(const Parcel& parcel, const std::vector<size_t>& nodes,
                  std::vector<LiftSample>& lift) {
    size_t before = 0, last = 0;
    bool twoBefore = false;
    for (const size_t i : nodes) {
        LiftSample& sample = lift[i];
        double guess = i == 0 ? parcel.start().temperature : lift[last].parcel;
        if (twoBefore)
            guess += (lift[last].parcel - lift[before].parcel) *
                     (lift[last].logPressure - sample.logPressure) /
                     (lift[before].logPressure - lift[last].logPressure);
        sample.parcel = parcel.temperatureAt(sample.pressure, sample.logPressure, guess);
        sample.parcelVirtual = parcel.virtualTemperatureOf(sample.pressure, sample.parcel);
        const double perLog = 1.0 / (lift[last].logPressure - sample.logPressure);
        for (size_t j = last + 1; j < i; ++j) {
            const double f = (lift[last].logPressure - lift[j].logPressure) * perLog;
            lift[j].parcel = lift[last].parcel + f * (sample.parcel - lift[last].parcel);
            lift[j].parcelVirtual =
                lift[last].parcelVirtual + f * (sample.parcelVirtual - lift[last].parcelVirtual);
        }
        twoBefore = i > 0;
        before = last;
        last = i;
    }
}

} // namespace

LiftGrid::LiftGrid(const Profile& profile) : m_profile(profile) {
    const std::vector<double>& levels = profile.levelPressures();
    const auto add = [&](double pressure, double logPressure, double t) {
        m_air.push_back({pressure, logPressure, t, profile.virtualTemperature(pressure, t)});
    };
    const auto addLevel = [&](size_t i) {
        add(levels[i], profile.levelLogPressures()[i], profile.levelTemperatures()[i]);
    };
    addLevel(0);
    for (size_t i = 1; i < levels.size(); ++i) {
        const double span = std::log(levels[i - 1] / levels[i]);
        const int steps = std::max(1, static_cast<int>(std::ceil(span / longestStep)));
        for (int step = 1; step < steps; ++step) {
            const double pressure = levels[i - 1] * std::exp(-span * step / steps);
            add(pressure, std::log(pressure), *profile.temperature(pressure));
        }
        addLevel(i);
    }
}

std::vector<LiftSample> liftThrough(const LiftGrid& grid, const Parcel& parcel) {
    const Profile& profile = grid.profile();
    const double start = parcel.start().pressure, lcl = parcel.lclPressure();
    std::vector<LiftSample> lift;
    std::vector<size_t> nodes; // the samples the parcel is worked out at, not interpolated to
    lift.reserve(grid.air().size() + 2);
    double lastNode = 0; // its logarithm of pressure
    const auto add = [&](double pressure, double logPressure, double air, double airVirtual,
                         bool kink) {
        if (kink || lift.empty() || lastNode - logPressure >= nodeStep) {
            nodes.push_back(lift.size());
            lastNode = logPressure;
        }
        lift.push_back({pressure, logPressure, 0, 0, air, airVirtual});
    };
    const auto addAt = [&](double pressure) {
        add(pressure, std::log(pressure), *profile.temperature(pressure),
            *profile.virtualTemperature(pressure), true);
    };
    addAt(start);
    bool condensed = lcl >= start;
    for (const LiftGrid::Air& air : grid.air()) {
        if (air.pressure >= start)
            continue;
        if (!condensed && lcl >= air.pressure) {
            condensed = true;
            if (lcl > air.pressure) {
                addAt(lcl);
            } else {
                add(air.pressure, air.logPressure, air.temperature, air.virtualTemperature, true);
                continue;
            }
        }
        add(air.pressure, air.logPressure, air.temperature, air.virtualTemperature, false);
    }
    if (nodes.back() != lift.size() - 1)
        nodes.push_back(lift.size() - 1);
    followParcel(parcel, nodes, lift);
    return lift;
}

std::vector<LiftSample> liftThrough(const Profile& profile, const Parcel& parcel) {
    return liftThrough(LiftGrid(profile), parcel);
}

BuoyantEnergy buoyantEnergy(const std::vector<LiftSample>& lift, double lclPressure,
                            double inhibitionFrom, bool virtualTemperature) {
    BuoyantEnergy energy;
    size_t first = 0;
    while (first < lift.size() && lift[first].pressure > lclPressure * (1 + 1e-9))
        ++first;
    const std::vector<double> b = buoyancies(lift, virtualTemperature);
    const std::vector<BuoyantLayer> layers = buoyantLayers(lift, b, first);
    if (layers.empty())
        return energy;
    for (const BuoyantLayer& layer : layers)
        energy.cape += layer.cape;
    const BuoyantLayer& chosen = *std::max_element(
        layers.begin(), layers.end(),
        [](const BuoyantLayer& a, const BuoyantLayer& b) { return a.cape < b.cape; });
    energy.freeConvection = chosen.bottom;
    energy.equilibrium = chosen.top;
    energy.buoyantAtTop = !energy.equilibrium;
    energy.cin = negativeArea(lift, b, inhibitionFrom, *energy.freeConvection);
    return energy;
}

} // namespace nimbrel::sounding
