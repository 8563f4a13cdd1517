// SPDX-License-Identifier: MIT
#include "sounding/Buoyancy.h"

#include "sounding/Thermodynamics.h"

#include <algorithm>
#include <cmath>

namespace nimbrel {
namespace {

// The largest step of a lift, in the logarithm of pressure.
constexpr double longestStep = 0.02;

std::vector<double> liftPressures(const Profile& profile, const Parcel& parcel) {
    const double start = parcel.start().pressure;
    std::vector<double> marks{start};
    for (const double pressure : profile.levelPressures())
        if (pressure < start)
            marks.push_back(pressure);
    if (parcel.lclPressure() < start && parcel.lclPressure() > profile.topPressure())
        marks.insert(std::upper_bound(marks.begin(), marks.end(), parcel.lclPressure(),
                                      [](double p, double mark) { return p > mark; }),
                     parcel.lclPressure());
    std::vector<double> pressures{start};
    for (size_t i = 1; i < marks.size(); ++i) {
        const double span = std::log(marks[i - 1] / marks[i]);
        const int steps = std::max(1, static_cast<int>(std::ceil(span / longestStep)));
        for (int step = 1; step < steps; ++step)
            pressures.push_back(marks[i - 1] * std::exp(-span * step / steps));
        pressures.push_back(marks[i]);
    }
    return pressures;
}

double buoyancy(const LiftSample& sample, bool virtualTemperature) {
    return virtualTemperature
               ? (sample.parcelVirtual - sample.environmentVirtual) / sample.environmentVirtual
               : (sample.parcel - sample.environment) / sample.environment;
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

// The part of ∫ g b dz between the pressures `bottom` and `top` where b has the sign `sign`.
double area(const std::vector<LiftSample>& lift, bool virtualTemperature, double bottom, double top,
            int sign) {
    double sum = 0;
    if (bottom <= top)
        return sum;
    for (size_t i = 1; i < lift.size(); ++i) {
        const double lower = lift[i - 1].pressure, upper = lift[i].pressure;
        if (upper >= bottom || lower <= top)
            continue;
        const double span = std::log(lower / upper);
        const double s0 = std::max(0.0, std::log(lower / bottom) / span);
        const double s1 = std::min(1.0, std::log(lower / top) / span);
        const double b0 = buoyancy(lift[i - 1], virtualTemperature);
        const double b1 = buoyancy(lift[i], virtualTemperature);
        const double whole = 0.5 * ((b0 + s0 * (b1 - b0)) + (b0 + s1 * (b1 - b0))) * (s1 - s0);
        const double positive = positivePart(b0, b1, s0, s1);
        // The negative part, found as a difference, can round to a hair above zero.
        const double part = sign > 0 ? positive : std::min(whole - positive, 0.0);
        const double gdz = thermo::dryAirGasConstant * 0.5 *
                           (lift[i - 1].environmentVirtual + lift[i].environmentVirtual) * span;
        sum += part * gdz;
    }
    return sum;
}

// Where b crosses zero between two samples, in the logarithm of pressure.
double crossing(const LiftSample& below, const LiftSample& above, bool virtualTemperature) {
    const double b0 = buoyancy(below, virtualTemperature), b1 = buoyancy(above, virtualTemperature);
    const double fraction = b0 / (b0 - b1);
    return below.pressure * std::pow(above.pressure / below.pressure, fraction);
}

// A positively buoyant layer at or above the condensation level: its bottom and top (hPa; no
// top while the parcel is still buoyant at the top of the sounding) and its CAPE.
struct BuoyantLayer {
    double bottom;
    std::optional<double> top;
    double cape = 0;
};

// The buoyant layers from lift[first], the first sample at or above the condensation level, up.
std::vector<BuoyantLayer> buoyantLayers(const std::vector<LiftSample>& lift, size_t first,
                                        bool virtualTemperature) {
    std::vector<BuoyantLayer> layers;
    bool inLayer = false;
    for (size_t i = first; i < lift.size(); ++i) {
        const bool buoyant = buoyancy(lift[i], virtualTemperature) > 0;
        if (buoyant && !inLayer) {
            layers.push_back(
                {i == first ? lift[i].pressure : crossing(lift[i - 1], lift[i], virtualTemperature),
                 std::nullopt});
        } else if (!buoyant && inLayer) {
            layers.back().top = crossing(lift[i - 1], lift[i], virtualTemperature);
        }
        inLayer = buoyant;
    }
    for (BuoyantLayer& layer : layers)
        layer.cape = area(lift, virtualTemperature, layer.bottom,
                          layer.top.value_or(lift.back().pressure), 1);
    return layers;
}

} // namespace

std::vector<LiftSample> liftThrough(const Profile& profile, const Parcel& parcel) {
    std::vector<LiftSample> lift;
    for (const double pressure : liftPressures(profile, parcel))
        lift.push_back({pressure, parcel.temperatureAt(pressure),
                        parcel.virtualTemperatureAt(pressure), *profile.temperature(pressure),
                        *profile.virtualTemperature(pressure)});
    return lift;
}

BuoyantEnergy buoyantEnergy(const std::vector<LiftSample>& lift, double lclPressure,
                            double inhibitionFrom, bool virtualTemperature,
                            FreeConvectionRule rule) {
    BuoyantEnergy energy;
    size_t first = 0;
    while (first < lift.size() && lift[first].pressure > lclPressure * (1 + 1e-9))
        ++first;
    const std::vector<BuoyantLayer> layers = buoyantLayers(lift, first, virtualTemperature);
    if (layers.empty())
        return energy;
    for (const BuoyantLayer& layer : layers)
        energy.cape += layer.cape;
    const BuoyantLayer* chosen = &layers.front();
    if (rule == FreeConvectionRule::LargestBuoyantLayer)
        chosen = &*std::max_element(
            layers.begin(), layers.end(),
            [](const BuoyantLayer& a, const BuoyantLayer& b) { return a.cape < b.cape; });
    energy.freeConvection = chosen->bottom;
    energy.equilibrium =
        rule == FreeConvectionRule::LargestBuoyantLayer ? chosen->top : layers.back().top;
    energy.buoyantAtTop = !energy.equilibrium;
    energy.cin = area(lift, virtualTemperature, inhibitionFrom, *energy.freeConvection, -1);
    return energy;
}

} // namespace nimbrel
