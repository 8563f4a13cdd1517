// SPDX-License-Identifier: MIT
#include "sounding/Thermodynamics.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace nimbrel::sounding::thermo {
namespace {

// Bolton's constants of eq. 10.
constexpr double referencePressure = 6.112;
constexpr double magnusA = 17.67;
constexpr double magnusB = 243.5;

// θE of saturated air at `kelvin` and `pressure`: eq. 39 with the dewpoint, and so the
// condensation level's temperature, at the temperature, where its middle factor is 1.
double saturatedThetaE(double kelvin, double pressure) {
    const double e = saturationVapourPressure(kelvin - zeroCelsius);
    const double r = mixingRatio(e, pressure);
    return kelvin * std::pow(1000.0 / (pressure - e), poissonExponent) *
           std::exp((3036.0 / kelvin - 1.78) * r * (1.0 + 0.448 * r));
}

// θE of saturated air and its derivative by the temperature, worked out from eq. 39 and eq. 10:
// d ln θE / dT = 1/T + κ e'/(p − e) − 3036 r (1 + 0.448 r) / T² + (3036/T − 1.78)(1 + 0.896 r) r',
// with e' = e a b / (t + b)² (t in °C) and r' = ε p e' / (p − e)².
struct ThetaEWithSlope {
    double value;
    double slope;
    double vapourPressure;
};
ThetaEWithSlope saturatedThetaEWithSlope(double kelvin, double pressure) {
    const double celsius = kelvin - zeroCelsius;
    const double e = saturationVapourPressure(celsius);
    const double r = mixingRatio(e, pressure);
    const double de = e * magnusA * magnusB / ((celsius + magnusB) * (celsius + magnusB));
    const double dr = molarMassRatio * pressure * de / ((pressure - e) * (pressure - e));
    const double latent = 3036.0 / kelvin - 1.78;
    const double value = kelvin * std::pow(1000.0 / (pressure - e), poissonExponent) *
                         std::exp(latent * r * (1.0 + 0.448 * r));
    const double logSlope = 1.0 / kelvin + poissonExponent * de / (pressure - e) -
                            3036.0 * r * (1.0 + 0.448 * r) / (kelvin * kelvin) +
                            latent * (1.0 + 0.896 * r) * dr;
    return {value, value * logSlope, e};
}

// The Rd/cp that Wobus' moist adiabats are drawn with.
constexpr double wobusPoissonExponent = 2.0 / 7.0;

double saturatedThetaOnWobus(double kelvin, double exner) {
    const double celsius = kelvin - zeroCelsius;
    const double theta = kelvin * exner - zeroCelsius;
    return theta - wobusFunction(theta) + wobusFunction(celsius);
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

// Newton's method on saturated θE, with its exact slope, from `guess`; nothing where a step
// leaves the air's range. The error falls with the square of the step: a step of 0.01 K leaves
// one far below 1e-5 K.
std::optional<double> newtonPseudoAdiabat(double thetaE, double pressure, double guess) {
    constexpr int mostSteps = 60;
    double t = guess;
    for (int step = 0; step < mostSteps; ++step) {
        const ThetaEWithSlope here = saturatedThetaEWithSlope(t, pressure);
        if (here.vapourPressure >= pressure) // no air: p − e must stay positive
            return std::nullopt;
        const double next = t - (here.value - thetaE) / here.slope;
        if (!(next > 100.0 && next < 350.0))
            return std::nullopt;
        if (std::abs(next - t) < 1e-2)
            return next;
        t = next;
    }
    return std::nullopt;
}

double pseudoAdiabatTemperature(double thetaE, double pressure) {
    const double cold = 100.0, warm = warmestSaturated(pressure);
    if (saturatedThetaE(warm, pressure) <= thetaE)
        return warm;
    if (saturatedThetaE(cold, pressure) >= thetaE)
        return cold;
    // Saturated θE rises with the temperature and curves upward, and the dry adiabat of θE is
    // warmer than the root (there θE of saturated air exceeds θE): from there Newton's method
    // comes down on the root without overshooting it.
    const double start = std::min(dryAdiabatTemperature(thetaE, pressure), warm);
    return newtonPseudoAdiabat(thetaE, pressure, start).value_or(start);
}

double pseudoAdiabatTemperature(double thetaE, double pressure, double guess) {
    if (const std::optional<double> t = newtonPseudoAdiabat(thetaE, pressure, guess))
        return *t;
    return pseudoAdiabatTemperature(thetaE, pressure);
}

double wobusFunction(double celsius) {
    // Two polynomial fits in x = t − 20 °C, one each side of 20 °C.
    const double x = celsius - 20.0;
    if (x <= 0) {
        const double d =
            1.0 + x * (-8.8416605e-3 +
                       x * (1.4714143e-4 +
                            x * (-9.671989e-7 + x * (-3.2607217e-8 + x * -3.8598073e-10))));
        return 15.13 / (d * d * d * d);
    }
    const double tail =
        x * (4.9618922e-7 +
             x * (-6.1059365e-9 + x * (3.9401551e-11 + x * (-1.2588129e-13 + x * 1.668828e-16))));
    const double d = 1.0 + x * (3.6182989e-3 + x * (-1.3603273e-5 + tail));
    return 29.93 / (d * d * d * d) + 0.96 * x - 14.8;
}

double wobusExner(double logPressure) {
    return std::exp(wobusPoissonExponent * (std::log(1000.0) - logPressure));
}

double wobusSaturatedTheta(double kelvin, double pressure) {
    return saturatedThetaOnWobus(kelvin, wobusExner(std::log(pressure)));
}

double wobusMoistAdiabatTemperature(double thetaM, double exner, double guess) {
    // Secant steps from the guess and a point half the tolerance from it: from a good guess the
    // first step is below the tolerance and leaves an error far below it, so the point it
    // reaches is not evaluated again.
    constexpr int mostSteps = 50;
    constexpr double tolerance = 1e-3;
    const auto miss = [&](double kelvin) { return saturatedThetaOnWobus(kelvin, exner) - thetaM; };
    double t0 = guess, t1 = guess + 0.5 * tolerance;
    double m0 = miss(t0), m1 = miss(t1);
    for (int step = 0; step < mostSteps && m1 != m0; ++step) {
        const double next = t1 - m1 * (t1 - t0) / (m1 - m0);
        if (std::abs(next - t1) < tolerance)
            return next;
        t0 = t1;
        m0 = m1;
        t1 = next;
        m1 = miss(t1);
    }
    return t1;
}

} // namespace nimbrel::sounding::thermo
