// SPDX-License-Identifier: MIT
// The severe-weather parameters against the values SPC's program gives for real soundings (as
// SHARPpy's tests and scripting guide record them; tests/sounding/data/README.md names the
// files), and against soundings and formulas worked by hand.
#include "PrintedIndices.h"

#include "sounding/CompositeParameters.h"
#include "sounding/SevereParameters.h"
#include "sounding/Thermodynamics.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace nimbrel::sounding;

namespace {

constexpr double metresPerSecondPerKnot = 1852.0 / 3600.0;

std::optional<double> cape(const std::optional<LiftedParcel>& p) {
    return p ? std::optional<double>(p->cape) : std::nullopt;
}
std::optional<double> cin(const std::optional<LiftedParcel>& p) {
    return p ? std::optional<double>(p->cin) : std::nullopt;
}
std::optional<double> lcl(const std::optional<LiftedParcel>& p) {
    return p ? p->lclHeight : std::nullopt;
}
std::optional<double> lfc(const std::optional<LiftedParcel>& p) {
    return p ? p->lfcHeight : std::nullopt;
}
std::optional<double> direction(const std::optional<Wind>& w) {
    return w ? std::optional<double>(w->direction) : std::nullopt;
}
std::optional<double> speed(const std::optional<Wind>& w) {
    return w ? std::optional<double>(w->speed) : std::nullopt;
}

// A published value: within `absolute`, or `relative` of it where that is larger, of ours. A
// value published rounded counts the half step of its rounding in `absolute`.
struct Published {
    const char* file;
    const char* what;
    std::optional<double> (*ours)(const SevereParameters&);
    double value;
    double absolute;
    double relative = 0;
};

const Published published[] = {
    // SPC's values, from SHARPpy's tests.
    {"14061619.OAX", "SB CAPE", [](const SevereParameters& s) { return cape(s.surface); }, 5765,
     0.5, 0.03},
    {"14061619.OAX", "SB CIN", [](const SevereParameters& s) { return cin(s.surface); }, -1, 15.5},
    {"14061619.OAX", "SB LCL", [](const SevereParameters& s) { return lcl(s.surface); }, 513, 30.5},
    {"14061619.OAX", "SB LFC", [](const SevereParameters& s) { return lfc(s.surface); }, 613, 60.5},
    {"14061619.OAX", "MU CAPE", [](const SevereParameters& s) { return cape(s.mostUnstable); },
     5765, 0.5, 0.03},
    {"14061619.OAX", "ML CAPE", [](const SevereParameters& s) { return cape(s.mixedLayer); }, 4203,
     0.5, 0.05},
    {"14061619.OAX", "ML CIN", [](const SevereParameters& s) { return cin(s.mixedLayer); }, -58,
     15.5},
    {"14061619.OAX", "ML LCL", [](const SevereParameters& s) { return lcl(s.mixedLayer); }, 1003,
     60.5},
    {"14061619.OAX", "ML LFC", [](const SevereParameters& s) { return lfc(s.mixedLayer); }, 2393,
     60.5},
    {"14061619.OAX", "0-3 km lapse rate", [](const SevereParameters& s) { return s.lapseRate03; },
     6.6, 0.15},
    {"14061619.OAX", "700-500 hPa lapse rate",
     [](const SevereParameters& s) { return s.lapseRate700500; }, 8.8, 0.15},
    {"14061619.OAX", "precipitable water",
     [](const SevereParameters& s) { return s.precipitableWater; }, 1.53, 0.015},
    {"14061619.OAX", "SHIP", [](const SevereParameters& s) { return s.ship; }, 4.9, 0.05 + 0.34},
    {"14072800.BNA", "SHIP", [](const SevereParameters& s) { return s.ship; }, 1.7, 0.05 + 0.12},
    {"14072800.BNA", "STP fixed", [](const SevereParameters& s) { return s.stpFixed; }, 1.9,
     0.05 + 0.095},
    {"14072800.BNA", "STP effective", [](const SevereParameters& s) { return s.stpEffective; }, 1.9,
     0.05 + 0.19},
    // SHARPpy's own, from its scripting guide.
    {"14061619.OAX", "0-6 km shear", [](const SevereParameters& s) { return s.shear06; }, 55.96,
     0.5},
    {"14061619.OAX", "right mover's direction",
     [](const SevereParameters& s) { return direction(s.stormRight); }, 225.65, 4},
    {"14061619.OAX", "right mover's speed",
     [](const SevereParameters& s) { return speed(s.stormRight); }, 27.24, 1.5},
    {"14061619.OAX", "left mover's direction",
     [](const SevereParameters& s) { return direction(s.stormLeft); }, 204.77, 4},
    {"14061619.OAX", "left mover's speed",
     [](const SevereParameters& s) { return speed(s.stormLeft); }, 52.95, 1.5},
    {"14061619.OAX", "0-3 km SRH", [](const SevereParameters& s) { return s.srh03; }, 584.0, 0,
     0.03},
    {"14061619.OAX", "effective inflow base",
     [](const SevereParameters& s) { return s.effectiveInflowBase; }, 0, 1},
    {"14061619.OAX", "effective inflow top",
     [](const SevereParameters& s) { return s.effectiveInflowTop; }, 2117.98, 30},
    {"14061619.OAX", "effective SRH", [](const SevereParameters& s) { return s.effectiveSrh; },
     527.9, 0, 0.05},
    {"14061619.OAX", "SCP", [](const SevereParameters& s) { return s.scp; }, 60.91, 0, 0.07},
    {"14061619.OAX", "STP effective", [](const SevereParameters& s) { return s.stpEffective; },
     13.87, 0, 0.10},
};

void PrintTo(const Published& p, std::ostream* os) {
    *os << p.file << ' ' << p.what;
}

class PublishedValueTest : public testing::TestWithParam<Published> {};

TEST_P(PublishedValueTest, AgreesWithSpc) {
    const Published& p = GetParam();
    const std::optional<double> ours =
        p.ours(analyseSevere(readFixture(QString::fromLatin1(p.file))));
    ASSERT_TRUE(ours) << p.file << ' ' << p.what;
    EXPECT_NEAR(*ours, p.value, std::max(p.absolute, p.relative * std::abs(p.value)))
        << p.file << ' ' << p.what;
}

INSTANTIATE_TEST_SUITE_P(RealSoundings, PublishedValueTest, testing::ValuesIn(published),
                         [](const testing::TestParamInfo<Published>& info) {
                             return caseName(std::string(info.param.file) + ' ' + info.param.what);
                         });

TEST(SevereParameters, OklahomaOutbreak) {
    const SevereParameters severe = analyseSevere(readFixture("OUN_1999050400.html"));
    EXPECT_GT(*severe.shear06, 40);
    EXPECT_NEAR(*severe.srh01, 230, 0.1 * 230);
    // The sounding ends at 251 hPa with the parcel still buoyant: no most-unstable EL, so the
    // storm motion falls back to the 0-6 km form and there is no effective shear.
    EXPECT_EQ(severe.stormMotionMethod, StormMotionMethod::Bunkers2000);
    EXPECT_FALSE(severe.effectiveShear);
    EXPECT_FALSE(severe.scp);
    EXPECT_TRUE(severe.notes.join(u' ').contains(QStringLiteral("effective bulk shear")));
}

TEST(SevereParameters, DeepSummerSoundingUsesTheEffectiveLayer) {
    const SevereParameters severe = analyseSevere(readFixture("14072800.BNA"));
    EXPECT_EQ(severe.stormMotionMethod, StormMotionMethod::Bunkers2014);
    EXPECT_GT(*severe.mostUnstable->elHeight, 14000);
    EXPECT_LE(*severe.mostUnstable->lfcPressure, severe.mostUnstable->lclPressure);
    EXPECT_GT(*severe.dcape, 500);
}

// A stable winter sounding: no parcel is buoyant, so CAPE and CIN are 0 and only the levels are
// missing; with no effective inflow layer its values and the composites built on it are 0.
TEST(SevereParameters, StableSoundingHasNoEffectiveLayer) {
    const SevereParameters severe = analyseSevere(readFixture("OUN_2018122212.html"));
    for (const std::optional<LiftedParcel>* parcel :
         {&severe.surface, &severe.mixedLayer, &severe.mostUnstable}) {
        ASSERT_TRUE(*parcel);
        EXPECT_EQ((*parcel)->cape, 0.0);
        EXPECT_EQ((*parcel)->cin, 0.0);
        EXPECT_FALSE((*parcel)->lfcHeight);
        EXPECT_FALSE((*parcel)->elHeight);
        EXPECT_TRUE((*parcel)->lclHeight);
    }
    EXPECT_FALSE(severe.effectiveInflowBase);
    EXPECT_FALSE(severe.effectiveInflowTop);
    EXPECT_EQ(severe.effectiveSrh, 0.0);
    EXPECT_EQ(severe.effectiveShear, 0.0);
    EXPECT_EQ(severe.stpEffective, 0.0);
    EXPECT_EQ(severe.scp, 0.0);
    EXPECT_EQ(severe.stpFixed, 0.0);
    EXPECT_TRUE(severe.notes.join(u' ').contains(QStringLiteral("effective inflow layer")));
}

// Levels built by hand: pressure, height above sea level, temperature and dewpoint (°C), and
// the wind.
struct Air {
    double pressure;
    std::optional<double> height;
    double temperature;
    std::optional<double> dewpoint;
    std::optional<double> direction = std::nullopt;
    std::optional<double> speed = std::nullopt;
};

Sounding soundingOf(std::initializer_list<Air> air) {
    Sounding sounding;
    for (const Air& a : air)
        sounding.levels.push_back(
            {a.pressure, a.height, a.temperature, a.dewpoint, a.direction, a.speed});
    return sounding;
}

// A sliver of buoyancy just above the condensation level, then a warm cap, then deep buoyancy:
// the level of free convection is above the cap, and the cap's inhibition is counted.
TEST(SevereParameters, CapBelowTheLargestBuoyantLayerCounts) {
    const Sounding capped = soundingOf({{1000, {}, 26, 21},
                                        {950, {}, 21.8, 19},
                                        {929, {}, 19, 18},
                                        {915, {}, 19.6, 17},
                                        {900, {}, 22.5, 5},
                                        {850, {}, 20.5, 0},
                                        {800, {}, 14, -5},
                                        {700, {}, 6, -10},
                                        {500, {}, -14, -30},
                                        {300, {}, -44, -60},
                                        {200, {}, -60, -75},
                                        {150, {}, -58, -80}});
    const SevereParameters severe = analyseSevere(capped);
    const LiftedParcel& surface = *severe.surface;
    EXPECT_GT(surface.lclPressure, 925);
    ASSERT_TRUE(surface.lfcPressure);
    EXPECT_LT(*surface.lfcPressure, 850);
    EXPECT_LT(surface.cin, -20);
    EXPECT_GT(surface.cape, 1000);
    ASSERT_TRUE(surface.elPressure);
    EXPECT_LT(*surface.elPressure, 300);
}

// The most unstable parcel is searched down to 300 hPa above the ground, that level included;
// the 100 hPa mixed layer may reach the sounding's top.
TEST(SevereParameters, ParcelLayersIncludeTheirEnds) {
    const SevereParameters deep = analyseSevere(
        soundingOf({{1000, {}, 20, 5}, {850, {}, 10, 0}, {700, {}, 15, 14}, {650, {}, 10, 9.5}}));
    ASSERT_TRUE(deep.mostUnstable);
    EXPECT_EQ(deep.mostUnstable->start.pressure, 700);
    const SevereParameters shallow =
        analyseSevere(soundingOf({{1000, {}, 20, 15}, {950, {}, 16, 12}, {900, {}, 12, 9}}));
    ASSERT_TRUE(shallow.mixedLayer);
    EXPECT_EQ(shallow.mixedLayer->start.pressure, 1000);
    EXPECT_LT(shallow.mixedLayer->start.dewpoint, shallow.surface->start.dewpoint);
    EXPECT_FALSE(analyseSevere(soundingOf({{1000, {}, 20, 15}, {950, {}, 16, 12}})).mixedLayer);
}

// SPC's mixed layer: every stretch between neighbouring points counts alike, however deep (here
// 10 hPa and 90 hPa), and the moisture is that of the mean dewpoint at the points' mean pressure.
TEST(SevereParameters, MixedLayerAveragesAsSpcDoes) {
    const SevereParameters severe = analyseSevere(
        soundingOf({{1000, {}, 30, 22}, {990, {}, 29, 21.5}, {900, {}, 22, 12}, {850, {}, 18, 8}}));
    const auto theta = [](double celsius, double p) {
        return thermo::potentialTemperature(celsius + thermo::zeroCelsius, p);
    };
    const double meanTheta = (theta(30, 1000) + 2 * theta(29, 990) + theta(22, 900)) / 4;
    const double r = thermo::mixingRatio(
        thermo::saturationVapourPressure((22 + 2 * 21.5 + 12) / 4.0), (1000 + 2 * 990 + 900) / 4.0);
    const ParcelStart& start = severe.mixedLayer->start;
    EXPECT_EQ(start.pressure, 1000);
    EXPECT_NEAR(start.temperature, thermo::dryAdiabatTemperature(meanTheta, 1000), 1e-9);
    EXPECT_NEAR(thermo::saturationMixingRatio(start.dewpoint, 1000), r, 1e-9);
}

// Air saturated at the ground condenses at once; its CAPE is that of air a hair drier.
TEST(SevereParameters, SaturatedGroundParcel) {
    const auto severeWithGroundDewpoint = [](double dewpoint) {
        return analyseSevere(soundingOf({{1000, {}, 25, dewpoint},
                                         {900, {}, 17, 14},
                                         {800, {}, 10, 2},
                                         {700, {}, 2, -8},
                                         {500, {}, -15, -25},
                                         {300, {}, -42, -55},
                                         {200, {}, -58, -70}}));
    };
    const LiftedParcel saturated = *severeWithGroundDewpoint(25).surface;
    const LiftedParcel nearly = *severeWithGroundDewpoint(24.99).surface;
    EXPECT_EQ(saturated.lclPressure, 1000);
    EXPECT_NEAR(*saturated.lclHeight, 0, 1e-9);
    EXPECT_GT(saturated.cape, 1000);
    EXPECT_NEAR(saturated.cape, nearly.cape, 0.01 * nearly.cape);
}

// Winds and storm motion on hand-made hodographs.
TEST(SevereParameters, HelicityOfAVeeringWind) {
    // From the south at the ground to from the west at 1 km, 10 kt, a storm standing still
    // would see (u1 v0 - u0 v1) = 100 kt² of helicity; the right mover is what the storm does.
    Sounding veering = soundingOf({{1000, 0, 25, 20, 180, 10},
                                   {900, 1000, 18, 14, 270, 10},
                                   {500, 5000, -10, -20, 270, 10},
                                   {400, 7000, -20, -30, 270, 10}});
    const SevereParameters severe = analyseSevere(veering);
    EXPECT_NEAR(*severe.shear01, std::sqrt(200.0), 1e-9);
    EXPECT_NEAR(*severe.shear03, std::sqrt(200.0), 1e-9);
    EXPECT_NEAR(*severe.shear06, std::sqrt(200.0), 1e-9);
    const double su =
        severe.stormRight->speed * -std::sin(severe.stormRight->direction * M_PI / 180);
    const double sv =
        severe.stormRight->speed * -std::cos(severe.stormRight->direction * M_PI / 180);
    const double expected = ((10 - su) * (10 - sv) - (0 - su) * (0 - sv)) * metresPerSecondPerKnot *
                            metresPerSecondPerKnot;
    EXPECT_NEAR(*severe.srh01, expected, 1e-6);
    EXPECT_NEAR(*severe.srh03, expected, 1e-6); // no turning above 1 km
}

TEST(SevereParameters, BunkersMoversLieEitherSideOfTheShear) {
    // A westerly wind growing with height: the shear points east, the right mover is 7.5 m/s
    // south of the mean wind and the left mover as far north.
    Sounding sheared = soundingOf({{1000, 0, 25, 20, 270, 0.001},
                                   {850, 1500, 15, 10, 270, 15},
                                   {700, 3100, 5, 0, 270, 31},
                                   {500, 5700, -12, -20, 270, 57},
                                   {450, 6400, -17, -25, 270, 64}});
    const SevereParameters severe = analyseSevere(sheared);
    ASSERT_EQ(severe.stormMotionMethod, StormMotionMethod::Bunkers2000);
    const auto components = [](const Wind& w) {
        const double a = w.direction * M_PI / 180;
        return std::pair{-w.speed * std::sin(a), -w.speed * std::cos(a)};
    };
    const auto [ru, rv] = components(*severe.stormRight);
    const auto [lu, lv] = components(*severe.stormLeft);
    EXPECT_NEAR(ru, lu, 1e-9);
    EXPECT_NEAR(rv, -7.5 / metresPerSecondPerKnot, 1e-9);
    EXPECT_NEAR(lv, 7.5 / metresPerSecondPerKnot, 1e-9);
    EXPECT_NEAR(severe.meanWind06->direction, 270, 1e-6);
    EXPECT_GT(ru, 20);
    EXPECT_LT(ru, 40);
}

TEST(SevereParameters, WithoutWindsNothingBuiltOnThemIsMadeUp) {
    const SevereParameters severe =
        analyseSevere(soundingOf({{1000, 0, 25, 20}, {850, 1500, 15, 12}, {500, 5700, -12, -20}}));
    EXPECT_FALSE(severe.shear01);
    EXPECT_FALSE(severe.meanWind06);
    EXPECT_FALSE(severe.stormRight);
    EXPECT_FALSE(severe.stormMotionMethod);
    EXPECT_FALSE(severe.srh01);
    EXPECT_FALSE(severe.effectiveSrh);
    EXPECT_FALSE(severe.stpFixed);
    EXPECT_FALSE(severe.stpEffective);
    EXPECT_FALSE(severe.scp);
    EXPECT_FALSE(severe.ship);
    EXPECT_TRUE(severe.lapseRate03);
    EXPECT_TRUE(severe.notes.join(u' ').contains(QStringLiteral("no wind")));
}

// Dry air on the 300 K dry adiabat, its heights from the hypsometric equation: the lapse rate
// is g/cp; its temperature crosses 0 °C where the adiabat does.
TEST(SevereParameters, DryAdiabaticColumn) {
    Sounding sounding;
    for (double p = 1000; p >= 400; p -= 25)
        sounding.levels.push_back({p, std::nullopt,
                                   thermo::dryAdiabatTemperature(300, p) - thermo::zeroCelsius,
                                   std::nullopt, std::nullopt, std::nullopt});
    const SevereParameters severe = analyseSevere(sounding);
    const double dryLapse =
        thermo::gravity / (thermo::dryAirGasConstant / thermo::poissonExponent) * 1000;
    EXPECT_NEAR(*severe.lapseRate03, dryLapse, 0.01);
    EXPECT_NEAR(*severe.lapseRate700500, dryLapse, 0.01);
    EXPECT_NEAR(*severe.freezingLevel, (300 - thermo::zeroCelsius) / dryLapse * 1000, 5);
    EXPECT_FALSE(severe.wetBulbZero); // no dewpoints
    EXPECT_FALSE(severe.precipitableWater);
    EXPECT_FALSE(severe.surface);
}

// The first crossing from the ground up, and the wet bulb colder than the air.
TEST(SevereParameters, FreezingLevelIsTheFirstCrossing) {
    const SevereParameters severe = analyseSevere(soundingOf({{1000, 0, 10, 0},
                                                              {900, 1000, 0, -5},
                                                              {800, 2000, -10, -15},
                                                              {750, 2500, 2, -20},
                                                              {500, 5500, -20, -30}}));
    EXPECT_NEAR(*severe.freezingLevel, 1000, 1e-9);
    EXPECT_LT(*severe.wetBulbZero, 1000);
    EXPECT_GT(*severe.wetBulbZero, 300);
}

// Air of one mixing ratio r throughout holds r Δp / g of water, not the r / (1 + r) of it that
// specific humidity would give.
TEST(SevereParameters, PrecipitableWaterIntegratesTheMixingRatio) {
    const double r = 0.012;
    Sounding sounding;
    for (double p = 1000; p >= 300; p -= 50) {
        const double dewpoint = thermo::dewpointFromVapourPressure(thermo::vapourPressure(r, p));
        sounding.levels.push_back(
            {p, std::nullopt, std::max(dewpoint, -40.0) + 1, dewpoint, std::nullopt, std::nullopt});
    }
    const SevereParameters severe = analyseSevere(sounding);
    EXPECT_NEAR(*severe.precipitableWater * 25.4, r * 60000 / thermo::gravity, 1e-6);
}

struct TornadoCase {
    double cape, lcl, srh, shear, expected;
};

TEST(CompositeParameters, FixedLayerTornadoTerms) {
    const TornadoCase cases[] = {
        {1500, 500, 150, 20, 1},       {1500, 1500, 150, 20, 0.5}, {1500, 2500, 150, 20, 0},
        {1500, 1000, 150, 20, 1},      {1500, 2000, 150, 20, 0},   {1500, 500, 150, 12, 0},
        {1500, 500, 150, 12.5, 0.625}, {1500, 500, 150, 35, 1.5},  {3000, 500, 300, 30, 6},
        {1500, 500, -150, 20, -1},
    };
    for (const TornadoCase& c : cases)
        EXPECT_NEAR(significantTornadoFixedThompson2003(c.cape, c.lcl, c.srh, c.shear), c.expected,
                    1e-12)
            << c.cape << ' ' << c.lcl << ' ' << c.srh << ' ' << c.shear;
}

TEST(CompositeParameters, EffectiveLayerTornadoTerms) {
    const struct {
        double cin, srh, expected;
    } cases[] = {
        {0, 150, 1},    {-50, 150, 1},  {-125, 150, 0.5},
        {-200, 150, 0}, {-300, 150, 0}, {0, -150, 0}, // never below 0
    };
    for (const auto& c : cases)
        EXPECT_NEAR(significantTornadoEffectiveThompson2012(1500, 500, c.cin, c.srh, 20),
                    c.expected, 1e-12)
            << c.cin;
    EXPECT_NEAR(significantTornadoEffectiveThompson2012(1500, 1500, 0, 150, 40), 0.75, 1e-12);
}

TEST(CompositeParameters, SupercellComposite) {
    const struct {
        double shear, srh, expected;
    } cases[] = {
        {20, 50, 1}, {25, 50, 1}, {15, 50, 0.75}, {10, 50, 0.5}, {9.9, 50, 0}, {20, -100, -2},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(supercellCompositeThompson2004(1000, c.srh, c.shear), c.expected, 1e-12)
            << c.shear << ' ' << c.srh;
}

TEST(CompositeParameters, SignificantHail) {
    const struct {
        HailInputs in;
        double expected;
    } cases[] = {
        {{2000, 12, 7, -10, 20, 3000}, 0.8},
        {{1000, 12, 7, -10, 20, 3000}, 0.4 * 1000 / 1300},
        {{2000, 15, 7, -10, 20, 3000}, 0.8 * 13.6 / 12},
        {{2000, 9, 7, -10, 20, 3000}, 0.8 * 11 / 12},
        {{2000, 12, 5, -10, 20, 3000}, 0.8 * 5 / 7 * 5 / 5.8},
        {{2000, 12, 7, -2, 20, 3000}, 0.8 * 5.5 / 10},
        {{2000, 12, 7, -10, 40, 3000}, 0.8 * 27 / 20},
        {{2000, 12, 7, -10, 3, 3000}, 0.8 * 7 / 20},
        {{2000, 12, 7, -10, 20, 1200}, 0.4},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(significantHailSpc2014(c.in), c.expected, 1e-12) << c.expected;
}

} // namespace
