// SPDX-License-Identifier: MIT
#pragma once

#include "soundingwindow/HodographContent.h"

#include <QPointF>
#include <QRectF>
#include <vector>

namespace nimbrel::soundingwindow {

// Where a wind lies on a hodograph drawn into `plot`: calm at the plot's centre, north up and
// east to the right, and the outermost ring, `outerSpeed` knots, touching the plot's nearer
// edges.
class HodographGeometry {
public:
    HodographGeometry(const QRectF& plot, double outerSpeed);

    // The speed of the outermost ring for `content`: every wind and motion inside it, rounded
    // up to a whole ring, and never less than 40 knots, so a light wind's trace stays small.
    static double outerSpeedFor(const HodographContent& content);
    // The knots between rings: 10 up to 80 knots, 20 beyond, so the rings never crowd.
    static double ringStep(double outerSpeed);

    QPointF centre() const { return m_plot.center(); }
    double outerSpeed() const { return m_outerSpeed; }
    double radius(double knots) const { return knots * m_scale; }
    QPointF point(const sounding::WindVector& wind) const;
    // The speeds of the rings, from the innermost out to the outermost.
    std::vector<double> rings() const;

private:
    QRectF m_plot;
    double m_outerSpeed;
    double m_scale; // pixels per knot
};

} // namespace nimbrel::soundingwindow
