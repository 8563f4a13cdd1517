// SPDX-License-Identifier: MIT
#include "soundingwindow/SkewTGeometry.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace nimbrel::soundingwindow {
namespace {

// How far up the plot a pressure lies, from 0 at its bottom to 1 at its top.
double heightOf(double pressure) {
    return std::log(SkewTGeometry::bottomPressure / pressure) /
           std::log(SkewTGeometry::bottomPressure / SkewTGeometry::topPressure);
}

// The part of the segment from `a` to `b` inside `rect` (Liang and Barsky), if any.
std::optional<std::pair<QPointF, QPointF>> clipSegment(QPointF a, QPointF b, const QRectF& rect) {
    const QPointF d = b - a;
    double enter = 0, leave = 1;
    const double edges[4][2] = {{-d.x(), a.x() - rect.left()},
                                {d.x(), rect.right() - a.x()},
                                {-d.y(), a.y() - rect.top()},
                                {d.y(), rect.bottom() - a.y()}};
    for (const auto& [p, q] : edges) {
        if (p == 0) {
            if (q < 0)
                return std::nullopt;
            continue;
        }
        const double t = q / p;
        if (p < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
    }
    if (enter > leave)
        return std::nullopt;
    return std::pair{a + d * enter, a + d * leave};
}

} // namespace

QList<QPolygonF> clipPolyline(const QPolygonF& line, const QRectF& rect) {
    QList<QPolygonF> parts;
    for (qsizetype i = 1; i < line.size(); ++i) {
        const auto inside = clipSegment(line[i - 1], line[i], rect);
        if (!inside)
            continue;
        if (parts.isEmpty() || parts.last().last() != inside->first)
            parts.append(QPolygonF{inside->first});
        parts.last().append(inside->second);
    }
    return parts;
}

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

} // namespace nimbrel::soundingwindow
