// SPDX-License-Identifier: MIT
#include "sounding/Thermodynamics.h"

#include <algorithm>
#include <cmath>

namespace nimbrel::sounding::thermo {
namespace {

// Bolton's constants of eq. 10.
constexpr double referencePressure = 6.112;
constexpr double magnusA = 17.67;
constexpr double magnusB = 243.5;

// θE of saturated air at `kelvin` and `pressure` (eq. 39 with the dewpoint at the temperature).
double saturatedThetaE(double kelvin, double pressure) {
    return equivalentPotentialTemperature(pressure, kelvin, kelvin);
}

// The warmest saturated air at `pressure` the iteration looks at: its vapour pressure is half
// the pressure, far beyond any weather, so that p − e stays positive.
double warmestSaturated(double pressure) {
    return std::min(dewpointFromVapourPressure(0.5 * pressure) + zeroCelsius, 350.0);
}

} // namespace

double saturationVapourPressure(double celsius) {
    return referencePressure * std::exp(magnusA * celsius / (celsius + magnusB));
}

double dewpointFromVapourPressure(double vapourPressure) {
    const double ratio = std::log(vapourPressure / referencePressure);
    return magnusB * ratio / (magnusA - ratio);
}

double mixingRatio(double vapourPressure, double pressure) {
    return molarMassRatio * vapourPressure / (pressure - vapourPressure);
}

double vapourPressure(double mixingRatio, double pressure) {
    return pressure * mixingRatio / (molarMassRatio + mixingRatio);
}

double saturationMixingRatio(double kelvin, double pressure) {
    return mixingRatio(saturationVapourPressure(kelvin - zeroCelsius), pressure);
}

double potentialTemperature(double kelvin, double pressure) {
    return kelvin * std::pow(1000.0 / pressure, poissonExponent);
}

double dryAdiabatTemperature(double theta, double pressure) {
    return theta * std::pow(pressure / 1000.0, poissonExponent);
}

double virtualTemperature(double kelvin, double mixingRatio) {
    return kelvin * (1.0 + mixingRatio / molarMassRatio) / (1.0 + mixingRatio);
}

double lclTemperature(double kelvin, double dewpointKelvin) {
    return 1.0 / (1.0 / (dewpointKelvin - 56.0) + std::log(kelvin / dewpointKelvin) / 800.0) + 56.0;
}

double lclPressure(double kelvin, double pressure, double lclKelvin) {
    return pressure * std::pow(lclKelvin / kelvin, 1.0 / poissonExponent);
}

double equivalentPotentialTemperature(double pressure, double kelvin, double dewpointKelvin) {
    const double e = saturationVapourPressure(dewpointKelvin - zeroCelsius);
    const double r = mixingRatio(e, pressure);
    const double lcl = lclTemperature(kelvin, dewpointKelvin);
    return kelvin * std::pow(1000.0 / (pressure - e), poissonExponent) *
           std::pow(kelvin / lcl, 0.28 * r) *
           std::exp((3036.0 / lcl - 1.78) * r * (1.0 + 0.448 * r));
}

double pseudoAdiabatTemperature(double thetaE, double pressure) {
    // θE of saturated air rises with its temperature, so the root stays inside the bracket.
    double cold = 100.0, warm = warmestSaturated(pressure);
    if (saturatedThetaE(warm, pressure) <= thetaE)
        return warm;
    if (saturatedThetaE(cold, pressure) >= thetaE)
        return cold;
    // The first guess: the dry adiabat, which the pseudo-adiabat meets where the air is dry.
    double t = std::clamp(dryAdiabatTemperature(thetaE, pressure), cold, warm);
    for (int step = 0; step < 100; ++step) {
        const double miss = saturatedThetaE(t, pressure) - thetaE;
        (miss > 0 ? warm : cold) = t;
        const double slope = (saturatedThetaE(t + 0.01, pressure) - (miss + thetaE)) / 0.01;
        double next = t - miss / slope;
        if (!(next > cold && next < warm)) // a step out of the bracket halves it instead
            next = 0.5 * (cold + warm);
        if (std::abs(next - t) < 1e-4)
            return next;
        t = next;
    }
    return t;
}

} // namespace nimbrel::sounding::thermo
