// SPDX-License-Identifier: MIT
// The formulas of moist air against textbook values and against methods of their own.
#include "sounding/Thermodynamics.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace nimbrel::sounding;

using namespace nimbrel::sounding::thermo;

namespace {

// Saturation vapour pressure over water from the tables (hPa): Bolton's fit keeps within 0.1 %.
TEST(Thermodynamics, SaturationVapourPressureMatchesTheTables) {
    const struct {
        double celsius;
        double table;
    } rows[] = {{0, 6.112}, {20, 23.39}, {30, 42.46}};
    for (const auto& row : rows) {
        EXPECT_NEAR(saturationVapourPressure(row.celsius), row.table, 0.001 * row.table)
            << row.celsius;
        EXPECT_NEAR(dewpointFromVapourPressure(saturationVapourPressure(row.celsius)), row.celsius,
                    1e-9);
    }
}

// Air at 500 hPa and -20 °C has a potential temperature of 308.5 K, and back.
TEST(Thermodynamics, PoissonsEquation) {
    EXPECT_NEAR(potentialTemperature(253.15, 500), 308.5, 0.05);
    EXPECT_NEAR(dryAdiabatTemperature(potentialTemperature(253.15, 500), 500), 253.15, 1e-9);
    EXPECT_NEAR(potentialTemperature(300, 1000), 300, 1e-12);
}

// Saturated air at 1000 hPa and 20 °C holds about 14.9 g/kg; moist air is lighter, as if warmer
// by about 0.61 r T.
TEST(Thermodynamics, MixingRatioAndVirtualTemperature) {
    EXPECT_NEAR(saturationMixingRatio(293.15, 1000), 0.0149, 0.0002);
    EXPECT_NEAR(vapourPressure(mixingRatio(12, 900), 900), 12, 1e-9);
    EXPECT_NEAR(virtualTemperature(300, 0.02), 300 * (1 + 0.61 * 0.02), 0.1);
}

// Lawrence (2005): the condensation level lies about 125 m above the ground for each kelvin of
// dewpoint depression.
TEST(Thermodynamics, CondensationLevelFollowsTheDepressionRule) {
    for (const double depression : {2.0, 5.0, 10.0, 15.0}) {
        const double t = 303.15, td = t - depression;
        const double lcl = lclTemperature(t, td);
        const double p = lclPressure(t, 1000, lcl);
        const double height = dryAirGasConstant / gravity * 0.5 * (t + lcl) * std::log(1000 / p);
        EXPECT_NEAR(height, 125 * depression, 0.06 * 125 * depression) << depression;
    }
    EXPECT_NEAR(lclTemperature(290, 290), 290, 1e-9);
}

// dT/dp along the pseudo-adiabat, in the form of the AMS glossary with a latent heat that falls
// with temperature: an independent way to the same curve.
double pseudoAdiabaticLapse(double t, double p) {
    const double latentHeat = 2.501e6 - 2370 * (t - zeroCelsius);
    const double rs = saturationMixingRatio(t, p);
    const double cp = 1005.7;
    return (dryAirGasConstant * t + latentHeat * rs) /
           (p * (cp + latentHeat * latentHeat * rs * molarMassRatio / (dryAirGasConstant * t * t)));
}

double integratedPseudoAdiabat(double t, double from, double to) {
    const int steps = 4000;
    const double h = (to - from) / steps;
    double p = from;
    for (int i = 0; i < steps; ++i, p += h) {
        const double k1 = pseudoAdiabaticLapse(t, p);
        const double k2 = pseudoAdiabaticLapse(t + 0.5 * h * k1, p + 0.5 * h);
        const double k3 = pseudoAdiabaticLapse(t + 0.5 * h * k2, p + 0.5 * h);
        const double k4 = pseudoAdiabaticLapse(t + h * k3, p + h);
        t += h / 6 * (k1 + 2 * k2 + 2 * k3 + k4);
    }
    return t;
}

TEST(Thermodynamics, PseudoAdiabatAgreesWithTheIntegratedLapseRate) {
    for (const double start : {0.0, 15.0, 25.0, 30.0}) {
        const double t0 = start + zeroCelsius;
        const double thetaE = equivalentPotentialTemperature(1000, t0, t0);
        for (const double p : {850.0, 700.0, 500.0, 300.0})
            EXPECT_NEAR(pseudoAdiabatTemperature(thetaE, p), integratedPseudoAdiabat(t0, 1000, p),
                        0.5)
                << start << " °C to " << p << " hPa";
    }
}

// The pseudo-adiabat through saturated air comes back to that air, and stays a temperature for
// any pressure and any equivalent potential temperature, however far from the weather.
TEST(Thermodynamics, PseudoAdiabatInvertsTheEquivalentPotentialTemperature) {
    for (const double p : {1050.0, 700.0, 300.0, 100.0})
        for (const double t : {220.0, 260.0, 290.0, 305.0})
            EXPECT_NEAR(pseudoAdiabatTemperature(equivalentPotentialTemperature(p, t, t), p), t,
                        1e-3)
                << p << " hPa " << t << " K";
    for (const double p : {1100.0, 10.0, 1.0})
        for (const double thetaE : {150.0, 300.0, 450.0, 1000.0}) {
            const double t = pseudoAdiabatTemperature(thetaE, p);
            EXPECT_TRUE(std::isfinite(t) && t >= 100 && t <= 350) << p << " " << thetaE;
        }
}

// The temperature on a pseudo-adiabat against eq. 39 inverted by bisection to 1e-9 K, from no
// guess and from guesses near and far; out of reach of any weather, the ends of the search.
double bisectedPseudoAdiabat(double thetaE, double p) {
    double cold = 100, warm = 330;
    while (warm - cold > 1e-9) {
        const double middle = 0.5 * (cold + warm);
        (equivalentPotentialTemperature(p, middle, middle) > thetaE ? warm : cold) = middle;
    }
    return 0.5 * (cold + warm);
}

TEST(Thermodynamics, PseudoAdiabatPinnedByBisection) {
    for (const double thetaE : {280.0, 300.0, 330.0, 360.0, 400.0})
        for (const double p : {1000.0, 850.0, 500.0, 300.0, 200.0, 100.0}) {
            const double t = bisectedPseudoAdiabat(thetaE, p);
            EXPECT_NEAR(pseudoAdiabatTemperature(thetaE, p), t, 1e-5) << thetaE << ' ' << p;
            for (const double offset : {0.0, 0.3, -2.0, 25.0, -60.0})
                EXPECT_NEAR(pseudoAdiabatTemperature(thetaE, p, t + offset), t, 1e-5)
                    << thetaE << ' ' << p << ' ' << offset;
        }
    // A guess out of any air falls back on the search.
    EXPECT_NEAR(pseudoAdiabatTemperature(330, 500, 500), bisectedPseudoAdiabat(330, 500), 1e-5);
    EXPECT_NEAR(pseudoAdiabatTemperature(330, 500, 50), bisectedPseudoAdiabat(330, 500), 1e-5);
    EXPECT_EQ(pseudoAdiabatTemperature(1, 500), 100.0);
    EXPECT_EQ(pseudoAdiabatTemperature(1, 500, 250), 100.0);
    const double warmest = dewpointFromVapourPressure(250) + zeroCelsius;
    EXPECT_NEAR(pseudoAdiabatTemperature(1e6, 500), warmest, 1e-9);
    EXPECT_NEAR(pseudoAdiabatTemperature(1e6, 500, 300), warmest, 1e-9);
}

// The Wobus function at points of its two fits, which meet at 20 °C; SPC's moist adiabats
// through them, pinned by solving θm = θ − W(θ) + W(t) to 1e-9 K; at 1000 hPa the saturated
// potential temperature is the temperature itself.
TEST(Thermodynamics, WobusMoistAdiabat) {
    const struct {
        double celsius, w;
    } fits[] = {
        {-40, 0.71248462}, {0, 6.41105332}, {20, 15.13}, {20.5, 15.39478088}, {30, 20.85591223}};
    for (const auto& row : fits)
        EXPECT_NEAR(wobusFunction(row.celsius), row.w, 1e-7) << row.celsius;
    EXPECT_NEAR(wobusFunction(20 - 1e-9), wobusFunction(20 + 1e-9), 1e-6);
    EXPECT_NEAR(wobusSaturatedTheta(290, 1000), 290 - zeroCelsius, 1e-12);
    const struct {
        double thetaM, pressure, celsius;
    } adiabats[] = {{20, 500, -8.47147009}, {30, 300, -12.71894839}};
    for (const auto& row : adiabats)
        for (const double offset : {0.0, 0.3, -2.0, 25.0, -40.0})
            EXPECT_NEAR(wobusMoistAdiabatTemperature(row.thetaM, wobusExner(std::log(row.pressure)),
                                                     row.celsius + zeroCelsius + offset),
                        row.celsius + zeroCelsius, 1e-4)
                << row.thetaM << ' ' << row.pressure << ' ' << offset;
    for (const double p : {1050.0, 700.0, 300.0, 100.0})
        for (const double t : {220.0, 260.0, 290.0, 305.0})
            EXPECT_NEAR(wobusMoistAdiabatTemperature(wobusSaturatedTheta(t, p),
                                                     wobusExner(std::log(p)), t + 5),
                        t, 1e-4)
                << p << " hPa " << t << " K";
}

} // namespace
