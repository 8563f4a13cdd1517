// SPDX-License-Identifier: MIT
// Where the skew-T puts pressures and temperatures, and the lines it clips to its plot.
#include "soundingwindow/SkewTGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace nimbrel::soundingwindow;

namespace {

// Isotherms lean 45° whatever the plot's shape; pressure falls upwards, in its logarithm.
TEST(SkewTGeometry, IsothermsLeanFortyFiveDegrees) {
    for (const QRectF plot : {QRectF(40, 20, 500, 600), QRectF(0, 0, 900, 300)}) {
        const SkewTGeometry geometry(plot);
        for (const double t : {-30.0, 0.0, 25.0}) {
            const QPointF bottom = geometry.point(1000, t), top = geometry.point(200, t);
            EXPECT_NEAR(top.x() - bottom.x(), bottom.y() - top.y(), 1e-9);
        }
        EXPECT_NEAR(geometry.y(SkewTGeometry::bottomPressure), plot.bottom(), 1e-9);
        EXPECT_NEAR(geometry.y(SkewTGeometry::topPressure), plot.top(), 1e-9);
        // Equal ratios of pressure lie equally far apart.
        EXPECT_NEAR(geometry.y(1000) - geometry.y(500), geometry.y(500) - geometry.y(250), 1e-9);
        EXPECT_NEAR(geometry.point(SkewTGeometry::bottomPressure, geometry.coldest()).x(),
                    plot.left(), 1e-9);
    }
}

TEST(SkewTGeometry, PressureReadBackFromAHeight) {
    const SkewTGeometry geometry(QRectF(40, 20, 500, 600), -30, 60);
    for (const double p : {1050.0, 1000.0, 700.0, 250.0, 100.0})
        EXPECT_NEAR(geometry.pressureAt(geometry.y(p)), p, 1e-9);
}

// The bottom edge spans a degree every five pixels, and the sounding lies inside the plot
// however wide or tall it is: a cold stratosphere does not run off the left of a wide plot, nor
// a hot ground off the right of a tall one.
TEST(SkewTGeometry, TemperaturesFollowTheSoundingAndTheSize) {
    const std::vector<SkewTSample> sounding = {{1000, 35}, {1000, 24}, {850, 20}, {500, -12},
                                               {250, -50}, {150, -75}, {100, -62}};
    for (const QRectF plot : {QRectF(0, 0, 300, 500), QRectF(0, 0, 900, 500),
                              QRectF(0, 0, 1800, 400), QRectF(0, 0, 300, 750)}) {
        const SkewTGeometry geometry = fittedSkewTGeometry(plot, sounding);
        if (plot.height() < plot.width() * 2) {
            EXPECT_NEAR(geometry.warmest() - geometry.coldest(), std::max(60.0, plot.width() / 5),
                        1e-9)
                << plot.width();
        }
        for (const SkewTSample& sample : sounding) {
            const double x = geometry.point(sample.pressure, sample.celsius).x();
            EXPECT_GE(x, plot.left())
                << plot.width() << "x" << plot.height() << " " << sample.pressure;
            EXPECT_LE(x, plot.right())
                << plot.width() << "x" << plot.height() << " " << sample.pressure;
        }
    }
    const SkewTGeometry empty = fittedSkewTGeometry(QRectF(0, 0, 450, 500), {});
    EXPECT_EQ(empty.warmest() - empty.coldest(), 90);
}

TEST(SkewTGeometry, ClipsPolylinesToThePlot) {
    const QRectF rect(0, 0, 10, 10);
    const auto clipped = [&rect](const QPolygonF& line) { return clipPolyline(line, rect); };
    EXPECT_EQ(clipped({{2, 2}, {5, 5}, {8, 2}}),
              QList<QPolygonF>{QPolygonF({{2, 2}, {5, 5}, {8, 2}})});
    EXPECT_EQ(clipped({{-5, 5}, {15, 5}}), QList<QPolygonF>{QPolygonF({{0, 5}, {10, 5}})});
    EXPECT_TRUE(clipped({{-5, -5}, {-1, 20}}).isEmpty());
    // Out and back in: two parts.
    EXPECT_EQ(clipped({{5, 5}, {5, 15}, {8, 15}, {8, 5}}),
              (QList<QPolygonF>{QPolygonF({{5, 5}, {5, 10}}), QPolygonF({{8, 10}, {8, 5}})}));
}

} // namespace
