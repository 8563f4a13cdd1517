// SPDX-License-Identifier: MIT
// The energy of lifts made by hand, whose buoyancy runs linearly in the logarithm of pressure
// between the samples, against the areas worked out by hand.
#include "sounding/Buoyancy.h"
#include "sounding/Thermodynamics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
using namespace nimbrel::sounding;

namespace {

// Samples at `pressures` with the air's virtual temperature `air` and the parcel's buoyancy b.
std::vector<LiftSample> liftOf(const std::vector<double>& pressures, const std::vector<double>& air,
                               const std::vector<double>& buoyancy) {
    std::vector<LiftSample> lift;
    for (size_t i = 0; i < pressures.size(); ++i) {
        const double parcel = air[i] * (1 + buoyancy[i]);
        lift.push_back({pressures[i], std::log(pressures[i]), parcel, parcel, air[i], air[i]});
    }
    return lift;
}

// g dz between two samples, and the area of b over it where b runs from b0 to b1.
double thickness(double p0, double p1, double t0, double t1) {
    return thermo::dryAirGasConstant * 0.5 * (t0 + t1) * std::log(p0 / p1);
}

TEST(Buoyancy, AreasOfALiftMadeByHand) {
    const std::vector<double> p{1000, 900, 800, 700, 600}, t{300, 295, 290, 280, 270};
    const double dz1 = thickness(1000, 900, 300, 295), dz2 = thickness(900, 800, 295, 290),
                 dz3 = thickness(800, 700, 290, 280), dz4 = thickness(700, 600, 280, 270);
    const struct {
        std::vector<double> b;
        double cape, cin, lfc;
        std::optional<double> el;
    } cases[] = {
        // Buoyant from the start, up to a crossing halfway between 900 and 800 hPa.
        {{0, 0.01, -0.01, -0.01, -0.01},
         0.005 * dz1 + 0.0025 * dz2,
         0,
         1000,
         900 * std::sqrt(800.0 / 900)},
        // Held down at first: CIN is the triangle below the level of free convection.
        {{-0.01, 0.01, -0.01, -0.01, -0.01},
         0.0025 * dz1 + 0.0025 * dz2,
         -0.0025 * dz1,
         1000 * std::sqrt(900.0 / 1000),
         900 * std::sqrt(800.0 / 900)},
        // Two layers, the upper one larger: its levels, and the negative area between counted.
        {{0.01, -0.01, 0.03, 0.03, -0.03},
         0.0025 * dz1 + 0.01125 * dz2 + 0.03 * dz3 + 0.0075 * dz4,
         -0.0025 * dz1 - 0.00125 * dz2,
         900 * std::pow(800.0 / 900, 0.25),
         700 * std::sqrt(600.0 / 700)},
        // Still buoyant at the top: no equilibrium level.
        {{-0.02, -0.01, 0.01, 0.02, 0.02},
         0.0025 * dz2 + 0.015 * dz3 + 0.02 * dz4,
         -0.015 * dz1 - 0.0025 * dz2,
         900 * std::sqrt(800.0 / 900),
         std::nullopt},
    };
    for (const auto& c : cases) {
        const BuoyantEnergy energy = buoyantEnergy(liftOf(p, t, c.b), 1000, 1000, true);
        EXPECT_NEAR(energy.cape, c.cape, 1e-9 * c.cape) << c.b[0] << ' ' << c.b[2];
        EXPECT_NEAR(energy.cin, c.cin, 1e-9) << c.b[0] << ' ' << c.b[2];
        ASSERT_TRUE(energy.freeConvection);
        EXPECT_NEAR(*energy.freeConvection, c.lfc, 1e-9) << c.b[0] << ' ' << c.b[2];
        EXPECT_EQ(energy.equilibrium.has_value(), c.el.has_value());
        if (c.el) {
            EXPECT_NEAR(*energy.equilibrium, *c.el, 1e-9) << c.b[0] << ' ' << c.b[2];
        }
        EXPECT_EQ(energy.buoyantAtTop, !c.el);
    }
}

// Above the condensation level only: buoyancy below it neither counts as CAPE nor starts a
// layer; nowhere buoyant above it, the parcel has neither energy nor levels.
TEST(Buoyancy, OnlyAboveTheCondensationLevel) {
    const std::vector<double> p{1000, 900, 800}, t{300, 295, 290};
    const BuoyantEnergy below = buoyantEnergy(liftOf(p, t, {0.02, -0.01, -0.02}), 900, 1000, true);
    EXPECT_EQ(below.cape, 0.0);
    EXPECT_EQ(below.cin, 0.0);
    EXPECT_FALSE(below.freeConvection);
    EXPECT_FALSE(below.equilibrium);
    const BuoyantEnergy above = buoyantEnergy(liftOf(p, t, {0.02, -0.01, 0.01}), 900, 1000, true);
    EXPECT_NEAR(*above.freeConvection, 900 * std::sqrt(800.0 / 900), 1e-9);
    EXPECT_NEAR(above.cape, 0.0025 * thickness(900, 800, 295, 290), 1e-9);
    // From 1000 hPa: the negative part of the first layer and all of the second below the LFC.
    EXPECT_NEAR(above.cin,
                -0.5 * 0.01 * (1.0 / 3) * thickness(1000, 900, 300, 295) -
                    0.0025 * thickness(900, 800, 295, 290),
                1e-9);
}

// A lift from the ground passes every pressure once, falling, the condensation level among
// them, also where a level of the sounding lies on it.
TEST(Buoyancy, LiftPassesTheCondensationLevelOnce) {
    const Parcel parcel({1000, 303.15, 290.15});
    const double lcl = parcel.lclPressure();
    for (const double levelAtLcl : {lcl, lcl - 5}) {
        std::vector<SoundingLevel> levels;
        for (const auto& [p, t] : std::initializer_list<std::pair<double, double>>{
                 {1000, 30}, {levelAtLcl, 20}, {700, 5}, {500, -12}})
            levels.push_back({p, std::nullopt, t, t - 8, std::nullopt, std::nullopt});
        const Profile profile(levels);
        const std::vector<LiftSample> lift = liftThrough(profile, Parcel({1000, 303.15, 290.15}));
        for (size_t i = 1; i < lift.size(); ++i)
            EXPECT_LT(lift[i].pressure, lift[i - 1].pressure) << levelAtLcl << ' ' << i;
        EXPECT_EQ(std::count_if(lift.begin(), lift.end(),
                                [&](const LiftSample& s) { return s.pressure == lcl; }),
                  1)
            << levelAtLcl;
    }
}

} // namespace
