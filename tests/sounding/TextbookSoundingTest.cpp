// SPDX-License-Identifier: MIT
// Soundings built by hand, each to show one textbook behaviour of a lifted parcel.
#include "sounding/SoundingAnalysis.h"
#include "sounding/Thermodynamics.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace nimbrel::sounding;

namespace {

struct Air {
    double pressure;
    std::optional<double> temperature; // °C
    std::optional<double> dewpoint;    // °C
};

Sounding soundingOf(std::initializer_list<Air> air) {
    Sounding sounding;
    for (const Air& a : air) {
        SoundingLevel level;
        level.pressure = a.pressure;
        level.temperature = a.temperature;
        level.dewpoint = a.dewpoint;
        sounding.levels.push_back(level);
    }
    return sounding;
}

double onDryAdiabat(double theta, double pressure) {
    return thermo::dryAdiabatTemperature(theta, pressure) - thermo::zeroCelsius;
}

// Dry air along the 300 K dry adiabat up to 500 hPa: the mean of the lowest 500 m is that
// potential temperature, and the parcel, lifted without condensing, stays as warm as the air.
TEST(TextbookSounding, DryAdiabaticLayer) {
    Sounding sounding;
    for (double p = 1000; p >= 500; p -= 50)
        sounding.levels.push_back({p, std::nullopt, onDryAdiabat(300, p), -40.0, {}, {}});
    const SoundingIndices indices = analyseSounding(sounding).indices;
    EXPECT_NEAR(*indices.mixedLayerTheta, 300, 1e-3);
    EXPECT_NEAR(*indices.liftedIndex, 0, 1e-3);
    EXPECT_LT(*indices.lclPressure, 500); // the parcel would condense only higher up
    EXPECT_EQ(indices.cape, 0.0);
    EXPECT_FALSE(indices.freeConvectionPressure);
}

// Saturated air at the ground condenses at once: its condensation level is where it starts,
// and above it the parcel follows the pseudo-adiabat through its starting point.
TEST(TextbookSounding, SaturatedParcel) {
    const SoundingAnalysis analysis =
        analyseSounding(soundingOf({{1000, 20, 20}, {850, 10, 10}, {700, 0, 0}, {500, -15, -15}}),
                        ParcelKind::Surface);
    EXPECT_NEAR(*analysis.indices.lclPressure, 1000, 1e-6);
    EXPECT_NEAR(*analysis.indices.lclTemperature, 293.15, 1e-6);
    const double thetaE = thermo::equivalentPotentialTemperature(1000, 293.15, 293.15);
    for (const ParcelPathPoint& point : analysis.parcelPath)
        EXPECT_NEAR(point.parcel + thermo::zeroCelsius,
                    thermo::pseudoAdiabatTemperature(thetaE, point.pressure), 1e-3);
}

// A dewpoint above the temperature is read as saturation: the parcel condenses where it starts.
TEST(TextbookSounding, SupersaturatedParcelIsSaturated) {
    const SoundingIndices indices =
        analyseSounding(soundingOf({{1000, 20, 22}, {850, 10, 10}, {700, 0, 0}, {500, -15, -15}}),
                        ParcelKind::Surface)
            .indices;
    EXPECT_NEAR(*indices.lclPressure, 1000, 1e-6);
    EXPECT_NEAR(*indices.lclTemperature, 293.15, 1e-6);
}

// Moist air under a stable layer and a warm one: the parcel must be pushed through both (CIN)
// before it rises freely above them (CAPE).
TEST(TextbookSounding, InversionHoldsDownTheParcel) {
    const SoundingAnalysis analysis = analyseSounding(soundingOf({{1000, 30, 24},
                                                                  {950, 26.5, 21},
                                                                  {900, 22.5, 18},
                                                                  {850, 26, 4},
                                                                  {700, 12, -6},
                                                                  {500, -10, -25},
                                                                  {300, -40, -55},
                                                                  {200, -58, -70},
                                                                  {150, -60, -75},
                                                                  {100, -60, -80}}),
                                                      ParcelKind::Surface);
    const SoundingIndices& indices = analysis.indices;
    EXPECT_LT(*indices.cin, -25);
    EXPECT_GT(*indices.cape, 500);
    ASSERT_TRUE(indices.freeConvectionPressure);
    EXPECT_LT(*indices.freeConvectionPressure, 850); // above the warm layer
    EXPECT_GT(*indices.lclPressure, 900);            // though the air condenses below it
    ASSERT_TRUE(indices.equilibriumPressure);
    EXPECT_LT(*indices.equilibriumPressure, *indices.freeConvectionPressure);
}

// Air warmer aloft than any parcel from below: no free convection, so no CAPE and no CIN.
TEST(TextbookSounding, StableSoundingHasNoCape) {
    const SoundingAnalysis analysis = analyseSounding(
        soundingOf({{1000, 0, -5}, {850, 0, -10}, {700, 0, -15}, {500, 0, -20}, {300, 0, -30}}));
    const SoundingIndices& indices = analysis.indices;
    EXPECT_EQ(indices.cape, 0.0);
    EXPECT_EQ(indices.cin, 0.0);
    EXPECT_EQ(indices.capeVirtual, 0.0);
    EXPECT_FALSE(indices.freeConvectionPressure);
    EXPECT_FALSE(indices.equilibriumPressure);
    EXPECT_GT(*indices.liftedIndex, 10);
}

// A parcel warmer than the air from where it starts has no inhibition at all: the sum of the
// layers below zero is zero, not a rounding error above it. The fuzz target found these levels.
TEST(TextbookSounding, BuoyantFromTheStartHasNoInhibition) {
    const Sounding sounding = soundingOf({{989, 32.6, 10},
                                          {982, 32, 24},
                                          {939, {}, 22.6},
                                          {925, 26.4, 22.1},
                                          {910.97, 25.23, 21.63},
                                          {879.84, 22.58, 20.57},
                                          {855, 0.4, {}}});
    const SoundingIndices indices = analyseSounding(sounding, ParcelKind::MostUnstable).indices;
    EXPECT_GT(*indices.cape, 0);
    EXPECT_EQ(*indices.freeConvectionPressure, *indices.lclPressure);
    EXPECT_EQ(*indices.cin, 0.0);
    EXPECT_LE(*indices.cinVirtual, 0.0);
}

// With the air dry above the ground, CAPE and CIN are Rd times the areas between the parcel's
// path and the air's temperature on a T–ln p diagram. Here the areas are summed finely, over
// levels far apart, between which the pseudo-adiabat curves away from the straight line.
TEST(TextbookSounding, EnergyIsTheAreaBetweenTheCurves) {
    const Air air[] = {
        {1000, 30, 22}, {700, 8, {}}, {400, -25, {}}, {200, -55, {}}, {100, -60, {}}};
    const SoundingIndices indices =
        analyseSounding(soundingOf({air[0], air[1], air[2], air[3], air[4]}), ParcelKind::Surface)
            .indices;

    const double t0 = 303.15, lcl = thermo::lclTemperature(t0, 295.15);
    const double lclPressure = thermo::lclPressure(t0, 1000, lcl);
    const double theta = thermo::potentialTemperature(t0, 1000);
    const double thetaE = thermo::equivalentPotentialTemperature(lclPressure, lcl, lcl);
    const auto parcel = [&](double p) {
        return p >= lclPressure ? thermo::dryAdiabatTemperature(theta, p)
                                : thermo::pseudoAdiabatTemperature(thetaE, p);
    };
    const auto environment = [&](double p) {
        size_t i = 1;
        while (air[i].pressure > p)
            ++i;
        const double f =
            std::log(air[i - 1].pressure / p) / std::log(air[i - 1].pressure / air[i].pressure);
        return *air[i - 1].temperature + f * (*air[i].temperature - *air[i - 1].temperature) +
               thermo::zeroCelsius;
    };
    double positive = 0, negative = 0, freeConvection = 0, equilibrium = 0;
    const int steps = 20000;
    const double step = std::log(10.0) / steps;
    for (int i = 0; i < steps; ++i) {
        const double p = 1000 * std::exp(-(i + 0.5) * step);
        const double excess = parcel(p) - environment(p);
        if (excess > 0) {
            positive += excess * step;
            freeConvection = freeConvection > 0 ? freeConvection : p;
        } else if (positive == 0) {
            negative += excess * step;
        } else if (equilibrium == 0) {
            equilibrium = p;
        }
    }
    EXPECT_NEAR(*indices.cape, thermo::dryAirGasConstant * positive,
                0.01 * thermo::dryAirGasConstant * positive);
    EXPECT_NEAR(*indices.cin, thermo::dryAirGasConstant * negative,
                0.01 * thermo::dryAirGasConstant * -negative);
    EXPECT_NEAR(*indices.freeConvectionPressure, freeConvection, 0.1);
    EXPECT_NEAR(*indices.equilibriumPressure, equilibrium, 0.1);
}

// Dry air at the ground under a moist layer: the most unstable parcel starts in the moist layer
// and finds CAPE the surface parcel has not. The lifted and Showalter indices keep their parcels.
TEST(TextbookSounding, MostUnstableParcelStartsAloft) {
    const Sounding sounding = soundingOf({{1000, 30, -10},
                                          {900, 22, -5},
                                          {850, 20, 19},
                                          {800, 16.5, 15},
                                          {700, 9, 3},
                                          {500, -12, -25},
                                          {300, -42, -55},
                                          {200, -58, -70}});
    const SoundingAnalysis surface = analyseSounding(sounding, ParcelKind::Surface);
    const SoundingAnalysis mostUnstable = analyseSounding(sounding, ParcelKind::MostUnstable);
    EXPECT_NEAR(mostUnstable.parcelPath.front().pressure, 850, 1e-9);
    EXPECT_GT(*mostUnstable.indices.cape, *surface.indices.cape + 500);
    EXPECT_EQ(mostUnstable.indices.liftedIndex, surface.indices.liftedIndex);
    EXPECT_EQ(mostUnstable.indices.showalter, surface.indices.showalter);
}

// What the sounding does not reach cannot be worked out, and the notes say why.
TEST(TextbookSounding, MissingMandatoryLevelsLeaveIndicesEmpty) {
    const SoundingAnalysis shallow =
        analyseSounding(soundingOf({{1000, 20, 10}, {850, 12, 5}, {700, 2, -5}, {600, -5, -12}}));
    EXPECT_FALSE(shallow.indices.liftedIndex);
    EXPECT_FALSE(shallow.indices.totalTotals);
    EXPECT_FALSE(shallow.indices.sweat);
    EXPECT_TRUE(shallow.notes.join(u' ').contains(QStringLiteral("500 hPa")));

    const SoundingAnalysis highGround =
        analyseSounding(soundingOf({{820, 20, 5}, {700, 10, -2}, {500, -10, -20}}));
    EXPECT_FALSE(highGround.indices.showalter);
    EXPECT_FALSE(highGround.indices.kIndex);
    EXPECT_TRUE(highGround.indices.liftedIndex);
    EXPECT_TRUE(highGround.notes.join(u' ').contains(QStringLiteral("850 hPa")));
}

// A sliver of buoyancy just above the condensation level, a warm cap, then deep buoyancy: the
// level of free convection is the base of the deep layer, the one with the most CAPE, and the
// cap's inhibition counts; CAPE sums both layers.
TEST(TextbookSounding, CapAboveASliverOfBuoyancy) {
    const Sounding capped = soundingOf({{1000, 26, 21},
                                        {950, 21.8, 19},
                                        {929, 19, 18},
                                        {915, 19.6, 17},
                                        {900, 22.5, 5},
                                        {850, 20.5, 0},
                                        {800, 14, -5},
                                        {700, 6, -10},
                                        {500, -14, -30},
                                        {300, -44, -60},
                                        {200, -60, -75},
                                        {150, -58, -80}});
    const SoundingIndices indices = analyseSounding(capped, ParcelKind::Surface).indices;
    EXPECT_GT(*indices.lclPressure, 925);
    EXPECT_LT(*indices.freeConvectionPressure, 850);
    EXPECT_LT(*indices.cin, -20);
    EXPECT_LT(*indices.cinVirtual, -10);
    ASSERT_TRUE(indices.equilibriumPressure);
    EXPECT_LT(*indices.equilibriumPressure, 300);
    EXPECT_GT(*indices.equilibriumPressure, 150);
}

// Two buoyant layers, the lower one the larger: its top is the equilibrium level, not the top
// of the one above it.
TEST(TextbookSounding, LargerLowerLayerGivesTheLevels) {
    const Sounding twoLayers = soundingOf({{1000, 30, 24},
                                           {850, 18, 14},
                                           {700, 8, 0},
                                           {600, 1, -8},
                                           {500, -7, -20},
                                           {450, -2, -20},
                                           {400, -7, -30},
                                           {350, -16, -35},
                                           {300, -24, -40},
                                           {250, -34, -50},
                                           {200, -45, -60},
                                           {150, -55, -70}});
    const SoundingIndices indices = analyseSounding(twoLayers, ParcelKind::Surface).indices;
    ASSERT_TRUE(indices.equilibriumPressure);
    EXPECT_GT(*indices.equilibriumPressure, 450);
    EXPECT_LT(*indices.equilibriumPressure, 500);
    EXPECT_GT(*indices.freeConvectionPressure, 850);
    EXPECT_GT(*indices.cape, 1000);
}

} // namespace
