// SPDX-License-Identifier: MIT
// What the hodograph shows and where: the trace cut into height bands, its rings and its marks.
#include "sounding/SevereParameters.h"
#include "sounding/SoundingReader.h"
#include "soundingwindow/HodographContent.h"
#include "soundingwindow/HodographGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace nimbrel::sounding;
using namespace nimbrel::soundingwindow;

namespace {

struct Cut {
    double u, v;
};

void expectLine(const std::vector<WindVector>& line, const std::vector<Cut>& expected,
                const char* what) {
    ASSERT_EQ(line.size(), expected.size()) << what;
    for (size_t i = 0; i < line.size(); ++i) {
        EXPECT_NEAR(line[i].u, expected[i].u, 1e-9) << what << " point " << i;
        EXPECT_NEAR(line[i].v, expected[i].v, 1e-9) << what << " point " << i;
    }
}

// Each band ends where the next begins, at the wind interpolated in height to the bound.
TEST(Hodograph, TraceCutIntoBands) {
    const struct {
        const char* what;
        std::vector<HodographPoint> trace;
        std::array<std::vector<Cut>, hodographBands> bands;
    } cases[] = {
        {"one segment across a bound",
         {{0, {0, 0}}, {4500, {30, 0}}},
         {{{{0, 0}, {20, 0}}, {{20, 0}, {30, 0}}, {}, {}}}},
        {"a point on a bound is in both bands once",
         {{0, {0, 0}}, {3000, {10, 10}}, {5000, {10, 30}}},
         {{{{0, 0}, {10, 10}}, {{10, 10}, {10, 30}}, {}, {}}}},
        {"one segment across two bounds",
         {{1000, {0, 0}}, {7000, {60, -60}}},
         {{{{0, 0}, {20, -20}}, {{20, -20}, {50, -50}}, {{50, -50}, {60, -60}}, {}}}},
        {"the top band ends with the trace",
         {{8000, {0, 5}}, {10000, {20, 25}}, {12000, {40, 45}}},
         {{{}, {}, {{0, 5}, {10, 15}}, {{10, 15}, {20, 25}, {40, 45}}}}},
    };
    for (const auto& c : cases) {
        const auto bands = traceByBand(c.trace);
        for (int band = 0; band < hodographBands; ++band)
            expectLine(bands[size_t(band)], c.bands[size_t(band)], c.what);
    }
}

SoundingLevel level(double pressure, double height, double direction, double speed) {
    return {pressure, height, 20 - height / 150, 5 - height / 150, direction, speed};
}

// Heights above the ground, a height that does not rise left out, and the trace ending at the
// top of the last band with the wind interpolated there.
TEST(Hodograph, TraceOfASounding) {
    Sounding sounding;
    sounding.levels = {
        level(1000, 300, 180, 10),  level(900, 1300, 225, 20),  level(850, 1300, 0, 99),
        level(700, 3300, 270, 30),  level(500, 6300, 270, 40),  level(300, 9300, 270, 50),
        level(200, 13300, 270, 60), level(150, 14300, 270, 70), level(100, 16300, 270, 80)};
    SevereParameters severe;
    severe.stormRight = Wind{250, 30};
    severe.meanWind06 = Wind{260, 25};
    const HodographContent content = hodographContent(sounding, severe);
    ASSERT_EQ(content.trace.size(), 6u);
    EXPECT_EQ(content.trace[0].height, 0);
    EXPECT_NEAR(content.trace[0].wind.v, 10, 1e-9); // from the south: blowing north
    EXPECT_NEAR(content.trace[1].height, 1000, 1e-9);
    EXPECT_NEAR(content.trace[2].height, 3000, 1e-9);
    EXPECT_NEAR(content.trace[5].height, 12000, 1e-9);
    EXPECT_NEAR(content.trace[5].wind.u, 57.5, 1e-9);
    EXPECT_EQ(content.stormRight->direction, 250);
    EXPECT_FALSE(content.stormLeft);
    EXPECT_EQ(content.meanWind->speed, 25);
    EXPECT_FALSE(content.empty());
    EXPECT_TRUE(hodographContent(Sounding{}, severe).empty());

    // A level right at the top of the last band ends the trace itself, once.
    sounding.levels[6] = level(200, 12300, 270, 60);
    const HodographContent atTop = hodographContent(sounding, severe);
    ASSERT_EQ(atTop.trace.size(), 6u);
    EXPECT_NEAR(atTop.trace[5].height, 12000, 1e-9);
    EXPECT_NEAR(atTop.trace[5].wind.u, 60, 1e-9);
}

// The real sounding's trace starts at the ground's wind and carries the analysis's motions.
TEST(Hodograph, NormanThirdOfMay) {
    const Sounding sounding =
        readSoundingFile(QStringLiteral(SOUNDING_DATA_DIR "/OUN_1999050400.html")).value.value();
    const SevereParameters severe = analyseSevere(sounding);
    const HodographContent content = hodographContent(sounding, severe);
    ASSERT_GE(content.trace.size(), 10u);
    // The 1000 hPa level lies under the ground: the trace starts at 959 hPa, 160° 18 kt.
    EXPECT_EQ(content.trace.front().height, 0);
    EXPECT_NEAR(content.trace.front().wind.u, vectorOf({160, 18}).u, 1e-9);
    EXPECT_NEAR(content.trace.front().wind.v, vectorOf({160, 18}).v, 1e-9);
    for (size_t i = 1; i < content.trace.size(); ++i)
        EXPECT_GT(content.trace[i].height, content.trace[i - 1].height);
    EXPECT_LE(content.trace.back().height, hodographBands * hodographBandDepth);
    ASSERT_TRUE(content.stormRight && content.stormLeft && content.meanWind);
    EXPECT_EQ(content.stormRight->speed, severe.stormRight->speed);
}

// Calm at the centre, north up, east right; the outermost ring reaches the nearer edges.
TEST(Hodograph, WhereWindsLie) {
    const HodographGeometry geometry(QRectF(10, 20, 400, 300), 60);
    EXPECT_EQ(geometry.centre(), QPointF(210, 170));
    EXPECT_NEAR(geometry.radius(60), 150, 1e-9);
    const QPointF east = geometry.point({30, 0}), north = geometry.point({0, 30});
    EXPECT_NEAR(east.x(), 285, 1e-9);
    EXPECT_NEAR(east.y(), 170, 1e-9);
    EXPECT_NEAR(north.x(), 210, 1e-9);
    EXPECT_NEAR(north.y(), 95, 1e-9);
    // Storm motions are winds too: a motion from the west lies east of the centre.
    EXPECT_GT(geometry.point(vectorOf({270, 20})).x(), geometry.centre().x());
    // No rings, no scale: every wind at the centre rather than a division by nothing.
    EXPECT_EQ(HodographGeometry(QRectF(0, 0, 100, 100), 0).radius(30), 0);
}

TEST(Hodograph, RingsFitTheFastestWind) {
    const struct {
        double fastestTrace;
        std::optional<double> fastestMotion;
        double outer;
        std::vector<double> rings;
    } cases[] = {
        {12, std::nullopt, 40, {10, 20, 30, 40}},
        {63, std::nullopt, 70, {10, 20, 30, 40, 50, 60, 70}},
        {80, std::nullopt, 80, {10, 20, 30, 40, 50, 60, 70, 80}},
        {85, std::nullopt, 100, {20, 40, 60, 80, 100}},
        {30, 52, 60, {10, 20, 30, 40, 50, 60}},
    };
    for (const auto& c : cases) {
        HodographContent content;
        content.trace = {{0, {0, 5}}, {3000, {c.fastestTrace * 0.6, c.fastestTrace * 0.8}}};
        if (c.fastestMotion)
            content.stormLeft = Wind{200, *c.fastestMotion};
        const double outer = HodographGeometry::outerSpeedFor(content);
        EXPECT_EQ(outer, c.outer) << c.fastestTrace;
        EXPECT_EQ(HodographGeometry(QRectF(0, 0, 100, 100), outer).rings(), c.rings)
            << c.fastestTrace;
    }
}

} // namespace
