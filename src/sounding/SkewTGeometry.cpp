// SPDX-License-Identifier: MIT
#include "sounding/SkewTGeometry.h"

#include <cmath>

namespace nimbrel {
namespace {

// How far up the plot a pressure lies, from 0 at its bottom to 1 at its top.
double heightOf(double pressure) {
    return std::log(SkewTGeometry::bottomPressure / pressure) /
           std::log(SkewTGeometry::bottomPressure / SkewTGeometry::topPressure);
}

} // namespace

SkewTGeometry::SkewTGeometry(const QRectF& plot)
    : m_plot(plot),
      m_skew(plot.width() > 0 ? plot.height() / plot.width() * (warmest - coldest) : 0) {}

double SkewTGeometry::y(double pressure) const {
    return m_plot.bottom() - heightOf(pressure) * m_plot.height();
}

QPointF SkewTGeometry::point(double pressure, double celsius) const {
    const double leaning = celsius - coldest + m_skew * heightOf(pressure);
    return {m_plot.left() + leaning / (warmest - coldest) * m_plot.width(), y(pressure)};
}

} // namespace nimbrel
