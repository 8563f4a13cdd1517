// SPDX-License-Identifier: MIT
// Where parcels start and how they rise, on layers of a few levels worked out by hand.
#include "sounding/Parcel.h"
#include "sounding/Thermodynamics.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using namespace nimbrel::sounding;

namespace {

// Pressure, temperature and dewpoint (°C) of each level; no dewpoint where it is NaN.
Profile profileOf(std::initializer_list<std::array<double, 3>> rows) {
    std::vector<SoundingLevel> levels;
    for (const auto& [p, t, td] : rows)
        levels.push_back({p, std::nullopt, t, std::isnan(td) ? std::nullopt : std::optional(td),
                          std::nullopt, std::nullopt});
    return Profile(levels);
}

// The moisture of a mixed layer whose dewpoints end inside it is what the points with one
// hold: a single dewpoint is the layer's own; none, and there is no layer.
TEST(Parcel, MixedLayerFromTheDewpointsItHas) {
    const double none = std::nan("");
    const Profile groundOnly =
        profileOf({{1000, 25, 18}, {950, 21, none}, {900, 17, none}, {850, 13, none}});
    const double groundRatio = thermo::mixingRatio(thermo::saturationVapourPressure(18), 1000);
    for (const std::optional<MixedLayer>& layer :
         {mixedLayerSpc(groundOnly, 900), mixedLayerTo(groundOnly, 900)}) {
        ASSERT_TRUE(layer);
        EXPECT_NEAR(layer->mixingRatio, groundRatio, 1e-12);
    }
    const Profile twoPoints = profileOf({{1000, 25, 18}, {950, 21, 14}, {850, 13, none}});
    EXPECT_NEAR(mixedLayerSpc(twoPoints, 950)->mixingRatio,
                thermo::mixingRatio(thermo::saturationVapourPressure(16), 975), 1e-12);
    const Profile dryBelow = profileOf({{1000, 25, none}, {950, 21, none}, {850, 13, 5}});
    EXPECT_FALSE(mixedLayerSpc(dryBelow, 950));
    EXPECT_FALSE(mixedLayerTo(dryBelow, 950));
}

// Up to its condensation level the parcel keeps its own vapour; there it is saturated with it.
TEST(Parcel, VirtualTemperatureAtTheCondensationLevel) {
    for (const MoistAdiabat adiabat : {MoistAdiabat::Bolton, MoistAdiabat::Wobus}) {
        const Parcel parcel({1000, 303.15, 293.15}, adiabat);
        const double r = thermo::mixingRatio(thermo::saturationVapourPressure(20), 1000);
        EXPECT_EQ(parcel.virtualTemperatureOf(parcel.lclPressure(), parcel.lclTemperature()),
                  thermo::virtualTemperature(parcel.lclTemperature(), r));
        EXPECT_NEAR(parcel.temperatureAt(parcel.lclPressure() - 1e-9), parcel.lclTemperature(),
                    1e-3);
    }
}

} // namespace
