// SPDX-License-Identifier: MIT
#pragma once

// The formulas of moist air that the sounding analysis is built from, each named after its
// source. Pressures are in hPa, temperatures in kelvin unless a name says Celsius, mixing ratios
// in kg/kg.
namespace nimbrel::sounding::thermo {

inline constexpr double zeroCelsius = 273.15;       // K
inline constexpr double gravity = 9.80665;          // m/s², standard gravity
inline constexpr double dryAirGasConstant = 287.04; // J/(kg K)
// Rd/cp of dry air, as Bolton (1980) takes it.
inline constexpr double poissonExponent = 0.2854;
// The ratio of the molar masses of water vapour and dry air.
inline constexpr double molarMassRatio = 0.622;
inline constexpr double waterDensity = 1000.0; // kg/m³

// Saturation vapour pressure over water (hPa) at a temperature in °C: Bolton (1980), eq. 10,
// within 0.1 % of the exact value from -30 °C to 35 °C.
double saturationVapourPressure(double celsius);

// The dewpoint (°C) of air whose vapour pressure is `vapourPressure` hPa: eq. 10 solved for the
// temperature.
double dewpointFromVapourPressure(double vapourPressure);

// The mixing ratio of vapour at `vapourPressure` in air at `pressure`: ε e / (p − e).
double mixingRatio(double vapourPressure, double pressure);

// The vapour pressure of air at `pressure` holding `mixingRatio`: p r / (ε + r).
double vapourPressure(double mixingRatio, double pressure);

// The saturation mixing ratio of air at `kelvin` and `pressure`.
double saturationMixingRatio(double kelvin, double pressure);

// Poisson's equation: the potential temperature θ = T (1000 / p)^κ.
double potentialTemperature(double kelvin, double pressure);

// Poisson's equation solved for the temperature on the dry adiabat θ at `pressure`.
double dryAdiabatTemperature(double theta, double pressure);

// The virtual temperature Tv = T (1 + r / ε) / (1 + r).
double virtualTemperature(double kelvin, double mixingRatio);

// The temperature at the lifted condensation level of air at `kelvin` with dewpoint
// `dewpointKelvin`: Bolton (1980), eq. 15, within 0.1 K.
double lclTemperature(double kelvin, double dewpointKelvin);

// The pressure at which air lifted dry-adiabatically from `kelvin` at `pressure` reaches
// `lclKelvin` (Poisson's equation).
double lclPressure(double kelvin, double pressure, double lclKelvin);

// The pseudo-equivalent potential temperature θE of air at `pressure`, `kelvin`, with dewpoint
// `dewpointKelvin`: Bolton (1980), eq. 39, his most accurate formula.
double equivalentPotentialTemperature(double pressure, double kelvin, double dewpointKelvin);

// The temperature of saturated air at `pressure` on the pseudo-adiabat θE: eq. 39 inverted by
// Newton iteration, as Davies-Jones (2008) does, to within 0.001 K of the inverse; Davies-Jones
// bounds the error of a temperature found so by 0.2 K, from eq. 39 itself. Beyond the air's
// range it gives the ends of it: 100 K, or saturated air whose vapour is half the pressure.
double pseudoAdiabatTemperature(double thetaE, double pressure);

// The same, Newton's method starting from `guess` (the temperature a little lower or higher on
// the same pseudo-adiabat), which a parcel followed upward in small steps converges from in one
// or two steps; from the dry adiabat where it would not.
double pseudoAdiabatTemperature(double thetaE, double pressure, double guess);

// The moist adiabats of SPC's sounding analysis, from the Wobus function W(t) in the two
// polynomial fits that analysis takes: saturated air keeps its saturated potential temperature
// θm = θ − W(θ) + W(t), in °C, with θ taken with Rd/cp = 2/7. They run a few tenths of a kelvin
// warmer aloft than the pseudo-adiabats of eq. 39, and that analysis's CAPE with them.
double wobusFunction(double celsius);
double wobusSaturatedTheta(double kelvin, double pressure);

// (1000 / p)^(2/7) at the pressure whose logarithm is `logPressure`.
double wobusExner(double logPressure);

// The temperature (K) of saturated air on the Wobus moist adiabat θm at the pressure whose
// (1000 / p)^(2/7) is `exner`, found by the secant method from `guess` to within 0.001 K.
double wobusMoistAdiabatTemperature(double thetaM, double exner, double guess);

} // namespace nimbrel::sounding::thermo
