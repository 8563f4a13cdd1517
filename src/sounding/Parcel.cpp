// SPDX-License-Identifier: MIT
#include "sounding/Parcel.h"

#include "sounding/Thermodynamics.h"

#include <algorithm>
#include <cmath>

namespace nimbrel::sounding {
namespace {

double vapourPressureOf(double dewpoint) {
    return thermo::saturationVapourPressure(dewpoint - thermo::zeroCelsius);
}

// The pressure-weighted mean of a quantity over the points of a layer where it is known, by the
// trapezoid rule; a single point is its own mean.
class LayerMean {
public:
    void add(double pressure, std::optional<double> value) {
        if (value && m_last) {
            const double depth = m_lastPressure - pressure;
            m_sum += 0.5 * (*value + *m_last) * depth;
            m_depth += depth;
        }
        if (value && !m_first)
            m_first = value;
        m_last = value;
        m_lastPressure = pressure;
    }
    std::optional<double> mean() const {
        if (m_depth > 0)
            return m_sum / m_depth;
        return m_first;
    }

private:
    double m_sum = 0;
    double m_depth = 0;
    std::optional<double> m_first;
    std::optional<double> m_last;
    double m_lastPressure = 0;
};

// The mean of the values at a run of points with every stretch between two neighbours counting
// alike, however deep: the ends once, the points between them twice.
class StretchMean {
public:
    void add(double value) {
        m_twice += 2 * value;
        if (m_count++ == 0)
            m_first = value;
        m_last = value;
    }
    std::optional<double> mean() const {
        if (m_count == 0)
            return std::nullopt;
        if (m_count == 1)
            return m_first;
        return (m_twice - m_first - m_last) / (2.0 * (m_count - 1));
    }

private:
    double m_twice = 0;
    int m_count = 0;
    double m_first = 0;
    double m_last = 0;
};

// Calls `visit` with the pressure of each point of the layer from the ground up to `topPressure`:
// the levels below the top, then the top.
template <typename Visit>
void visitLayer(const Profile& profile, double topPressure, const Visit& visit) {
    for (const double pressure : profile.levelPressures())
        if (pressure > topPressure)
            visit(pressure);
    visit(topPressure);
}

} // namespace

Parcel::Parcel(const ParcelStart& start, MoistAdiabat adiabat)
    : m_start(start), m_adiabat(adiabat) {
    // Air cannot hold more vapour than saturates it.
    m_start.dewpoint = std::min(start.dewpoint, start.temperature);
    m_theta = thermo::potentialTemperature(m_start.temperature, m_start.pressure);
    m_mixingRatio = thermo::mixingRatio(vapourPressureOf(m_start.dewpoint), m_start.pressure);
    m_lclTemperature = thermo::lclTemperature(m_start.temperature, m_start.dewpoint);
    m_lclPressure = thermo::lclPressure(m_start.temperature, m_start.pressure, m_lclTemperature);
    m_thetaE = adiabat == MoistAdiabat::Wobus
                   ? thermo::wobusSaturatedTheta(m_lclTemperature, m_lclPressure)
                   : thermo::equivalentPotentialTemperature(m_lclPressure, m_lclTemperature,
                                                            m_lclTemperature);
}

double Parcel::temperatureAt(double pressure) const {
    if (pressure >= m_lclPressure)
        return thermo::dryAdiabatTemperature(m_theta, pressure);
    if (m_adiabat == MoistAdiabat::Wobus)
        return temperatureAt(pressure, std::log(pressure),
                             thermo::dryAdiabatTemperature(m_theta, pressure));
    return thermo::pseudoAdiabatTemperature(m_thetaE, pressure);
}

double Parcel::temperatureAt(double pressure, double logPressure, double guess) const {
    if (pressure >= m_lclPressure)
        return thermo::dryAdiabatTemperature(m_theta, pressure);
    if (m_adiabat == MoistAdiabat::Wobus)
        return thermo::wobusMoistAdiabatTemperature(m_thetaE, thermo::wobusExner(logPressure),
                                                    guess);
    return thermo::pseudoAdiabatTemperature(m_thetaE, pressure, guess);
}

double Parcel::virtualTemperatureAt(double pressure) const {
    return virtualTemperatureOf(pressure, temperatureAt(pressure));
}

double Parcel::virtualTemperatureOf(double pressure, double temperature) const {
    const double r = pressure >= m_lclPressure
                         ? m_mixingRatio
                         : thermo::saturationMixingRatio(temperature, pressure);
    return thermo::virtualTemperature(temperature, r);
}

std::optional<MixedLayer> mixedLayer(const Profile& profile, double depth) {
    const std::optional<double> top = profile.pressureAboveGround(depth);
    if (!top)
        return std::nullopt;
    return mixedLayerTo(profile, *top);
}

std::optional<MixedLayer> mixedLayerTo(const Profile& profile, double topPressure) {
    if (topPressure < profile.topPressure())
        return std::nullopt;
    LayerMean theta, mixing;
    visitLayer(profile, topPressure, [&](double pressure) {
        theta.add(pressure, thermo::potentialTemperature(*profile.temperature(pressure), pressure));
        const std::optional<double> dewpoint = profile.dewpoint(pressure);
        mixing.add(pressure, dewpoint ? std::optional<double>(thermo::mixingRatio(
                                            vapourPressureOf(*dewpoint), pressure))
                                      : std::nullopt);
    });
    if (!mixing.mean())
        return std::nullopt;
    return MixedLayer{topPressure, *theta.mean(), *mixing.mean()};
}

std::optional<MixedLayer> mixedLayerSpc(const Profile& profile, double topPressure) {
    if (topPressure < profile.topPressure())
        return std::nullopt;
    StretchMean theta, dewpoint, pressureOfDewpoint;
    visitLayer(profile, topPressure, [&](double pressure) {
        theta.add(thermo::potentialTemperature(*profile.temperature(pressure), pressure));
        if (const std::optional<double> td = profile.dewpoint(pressure)) {
            dewpoint.add(*td);
            pressureOfDewpoint.add(pressure);
        }
    });
    if (!dewpoint.mean())
        return std::nullopt;
    return MixedLayer{
        topPressure, *theta.mean(),
        thermo::mixingRatio(vapourPressureOf(*dewpoint.mean()), *pressureOfDewpoint.mean())};
}

ParcelStart mixedLayerParcel(const Profile& profile, const MixedLayer& layer) {
    const double pressure = profile.surfacePressure();
    const double e = thermo::vapourPressure(layer.mixingRatio, pressure);
    return {pressure, thermo::dryAdiabatTemperature(layer.theta, pressure),
            thermo::dewpointFromVapourPressure(e) + thermo::zeroCelsius};
}

std::optional<ParcelStart> parcelAt(const Profile& profile, double pressure) {
    const std::optional<double> t = profile.temperature(pressure);
    const std::optional<double> td = profile.dewpoint(pressure);
    if (!t || !td)
        return std::nullopt;
    return ParcelStart{pressure, *t, *td};
}

std::optional<ParcelStart> surfaceParcel(const Profile& profile) {
    return parcelAt(profile, profile.surfacePressure());
}

std::optional<ParcelStart> mostUnstableParcel(const Profile& profile, double depth) {
    std::optional<ParcelStart> best;
    double bestThetaE = 0;
    for (const double pressure : profile.levelPressures()) {
        if (pressure < profile.surfacePressure() - depth)
            break;
        const std::optional<ParcelStart> here = parcelAt(profile, pressure);
        if (!here)
            continue;
        const double thetaE = thermo::equivalentPotentialTemperature(
            pressure, here->temperature, std::min(here->dewpoint, here->temperature));
        if (!best || thetaE > bestThetaE) {
            best = here;
            bestThetaE = thetaE;
        }
    }
    return best;
}

} // namespace nimbrel::sounding
