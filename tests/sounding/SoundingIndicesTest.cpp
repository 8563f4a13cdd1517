// SPDX-License-Identifier: MIT
// The indices of real soundings against those the University of Wyoming's pages print beside
// them (tests/sounding/data/README.md names where each page comes from), and textbook soundings
// built to show one behaviour each.
#include "PrintedIndices.h"

#include "sounding/SoundingAnalysis.h"

#include <gtest/gtest.h>

using namespace nimbrel::sounding;

namespace {

// How close an index must come to the printed one: within `absolute`, or for CAPE and CIN within
// `relative` of the printed value where that is larger.
struct Tolerance {
    const char* label; // as the page prints it
    std::optional<double> SoundingIndices::*value;
    double absolute;
    double relative = 0;
};

const Tolerance tolerances[] = {
    {"Showalter index", &SoundingIndices::showalter, 0.5},
    {"Lifted index", &SoundingIndices::liftedIndex, 0.5},
    {"LIFT computed using virtual temperature", &SoundingIndices::liftedIndexVirtual, 0.5},
    {"SWEAT index", &SoundingIndices::sweat, 0.5},
    {"K index", &SoundingIndices::kIndex, 0.1},
    {"Cross totals index", &SoundingIndices::crossTotals, 0.1},
    {"Vertical totals index", &SoundingIndices::verticalTotals, 0.1},
    {"Totals totals index", &SoundingIndices::totalTotals, 0.1},
    {"Convective Available Potential Energy", &SoundingIndices::cape, 50, 0.1},
    {"CAPE using virtual temperature", &SoundingIndices::capeVirtual, 50, 0.1},
    {"Convective Inhibition", &SoundingIndices::cin, 50, 0.1},
    {"CINS using virtual temperature", &SoundingIndices::cinVirtual, 50, 0.1},
    {"Level of Free Convection", &SoundingIndices::freeConvectionPressure, 5},
    {"Temp [K] of the Lifted Condensation Level", &SoundingIndices::lclTemperature, 0.5},
    {"Pres [hPa] of the Lifted Condensation Level", &SoundingIndices::lclPressure, 2},
    {"Mean mixed layer potential temperature", &SoundingIndices::mixedLayerTheta, 0.1},
    {"Mean mixed layer mixing ratio", &SoundingIndices::mixedLayerMixingRatio, 0.1},
    {"1000 hPa to 500 hPa thickness", &SoundingIndices::thickness, 0.1},
    {"Precipitable water [mm] for entire sounding", &SoundingIndices::precipitableWater, 0.15},
};

struct RealSounding {
    const char* file;
    const char* page;   // the page that prints the indices of that sounding
    const char* absent; // an index the file cannot give, or nothing
};

void PrintTo(const RealSounding& s, std::ostream* os) {
    *os << s.file;
}

class RealSoundingTest : public testing::TestWithParam<RealSounding> {};

TEST_P(RealSoundingTest, AgreesWithThePrintedIndices) {
    const QString page = QString::fromLatin1(GetParam().page);
    const SoundingIndices indices =
        analyseSounding(readFixture(QString::fromLatin1(GetParam().file))).indices;
    int compared = 0;
    for (const Tolerance& tolerance : tolerances) {
        const QString label = QString::fromLatin1(tolerance.label);
        const std::optional<double> printed = printedIndex(page, label);
        if (!printed) // an older page prints fewer indices
            continue;
        ++compared;
        const std::optional<double> ours = indices.*tolerance.value;
        if (GetParam().absent && label == QString::fromLatin1(GetParam().absent)) {
            EXPECT_FALSE(ours) << tolerance.label;
            continue;
        }
        ASSERT_TRUE(ours) << tolerance.label;
        EXPECT_NEAR(*ours, *printed,
                    std::max(tolerance.absolute, tolerance.relative * std::abs(*printed)))
            << tolerance.label;
    }
    EXPECT_GE(compared, 15);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, RealSoundingTest,
    testing::Values(RealSounding{"OUN_1999050400.html", "OUN_1999050400.html", nullptr},
                    // The CSV leaves out the 1000 hPa level under the ground, and its height.
                    RealSounding{"1999050400-OUN.csv", "OUN_1999050400.html",
                                 "1000 hPa to 500 hPa thickness"},
                    RealSounding{"OUN_2018122212.html", "OUN_2018122212.html", nullptr}),
    [](const testing::TestParamInfo<RealSounding>& info) { return caseName(info.param.file); });

// A stable sounding has neither a level of free convection nor an equilibrium level, and the
// page prints no CAPE and no CIN for it.
TEST(RealSounding, StableSoundingHasNoFreeConvection) {
    const SoundingAnalysis analysis = analyseSounding(readFixture("OUN_2018122212.html"));
    EXPECT_EQ(analysis.indices.cape, 0.0);
    EXPECT_EQ(analysis.indices.cin, 0.0);
    EXPECT_FALSE(analysis.indices.freeConvectionPressure);
    EXPECT_FALSE(analysis.indices.equilibriumPressure);
}

// A parcel still buoyant where the sounding ends has no equilibrium level, and says so.
TEST(RealSounding, ParcelBuoyantAtTheTopIsNoted) {
    const SoundingAnalysis analysis = analyseSounding(readFixture("OUN_1999050400.html"));
    EXPECT_FALSE(analysis.indices.equilibriumPressure);
    EXPECT_TRUE(analysis.notes.join(u' ').contains(QStringLiteral("top of the sounding")));
}

// The SPC text of a deep summer sounding: the parcel rises far into the upper troposphere.
TEST(RealSounding, SpcSoundingReachesItsEquilibriumLevel) {
    const SoundingIndices indices = analyseSounding(readFixture("14072800.BNA")).indices;
    ASSERT_TRUE(indices.equilibriumPressure);
    EXPECT_LT(*indices.equilibriumPressure, 200);
    EXPECT_GT(*indices.cape, 2500);
    ASSERT_TRUE(indices.freeConvectionPressure);
    EXPECT_LE(*indices.freeConvectionPressure, *indices.lclPressure);
}

} // namespace
