// SPDX-License-Identifier: MIT
#include "soundingwindow/HodographGeometry.h"

#include <algorithm>
#include <cmath>

namespace nimbrel::soundingwindow {
namespace {

// Maps winds in knots to positions in a plot. outerSpeedFor() picks the speed of the outermost
// ring, the constructor derives one scale from it, and points and radii share that scale, so a
// wind lies on the ring of its own speed.
constexpr double smallestOuterSpeed = 40; // kt

double speedOf(const sounding::WindVector& wind) {
    return std::hypot(wind.u, wind.v);
}

} // namespace

HodographGeometry::HodographGeometry(const QRectF& plot, double outerSpeed)
    : m_plot(plot), m_outerSpeed(outerSpeed),
      m_scale(outerSpeed > 0 ? std::min(plot.width(), plot.height()) / 2 / outerSpeed : 0) {}

double HodographGeometry::ringStep(double outerSpeed) {
    return outerSpeed > 80 ? 20 : 10;
}

double HodographGeometry::outerSpeedFor(const HodographContent& content) {
    double fastest = smallestOuterSpeed;
    for (const HodographPoint& point : content.trace)
        fastest = std::max(fastest, speedOf(point.wind));
    for (const auto& motion : {content.stormRight, content.stormLeft, content.meanWind})
        if (motion)
            fastest = std::max(fastest, motion->speed);
    // 43 kt gives a step of 10 and an outer ring of 50; 83 kt gives 20 and 100. Rounding up never
    // carries a speed across the 80 kt limit, so rings() gets the same step from the rounded
    // value.
    const double step = ringStep(fastest);
    return std::ceil(fastest / step) * step;
}

QPointF HodographGeometry::point(const sounding::WindVector& wind) const {
    // Screen y grows downward, so v is negated to put north up.
    return centre() + QPointF(wind.u, -wind.v) * m_scale;
}

std::vector<double> HodographGeometry::rings() const {
    std::vector<double> speeds;
    const double step = ringStep(m_outerSpeed);
    for (double knots = step; knots <= m_outerSpeed + 1e-9; knots += step)
        speeds.push_back(knots);
    return speeds;
}

} // namespace nimbrel::soundingwindow
