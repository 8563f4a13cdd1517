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
        EXPECT_NEAR(geometry.point(SkewTGeometry::bottomPressure, SkewTGeometry::coldest).x(),
                    plot.left(), 1e-9);
    }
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
