// SPDX-License-Identifier: MIT
#include "soundingwindow/SkewTGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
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

SkewTGeometry::SkewTGeometry(const QRectF& plot, double coldest, double warmest)
    : m_plot(plot), m_coldest(coldest), m_warmest(warmest),
      m_skew(plot.width() > 0 ? plot.height() / plot.width() * (warmest - coldest) : 0) {}

double SkewTGeometry::y(double pressure) const {
    return m_plot.bottom() - heightOf(pressure) * m_plot.height();
}

double SkewTGeometry::pressureAt(double y) const {
    const double up = m_plot.height() > 0 ? (m_plot.bottom() - y) / m_plot.height() : 0;
    return bottomPressure * std::pow(topPressure / bottomPressure, up);
}

QPointF SkewTGeometry::point(double pressure, double celsius) const {
    const double leaning = celsius - m_coldest + m_skew * heightOf(pressure);
    return {m_plot.left() + leaning / (m_warmest - m_coldest) * m_plot.width(), y(pressure)};
}

SkewTGeometry fittedSkewTGeometry(const QRectF& plot, const std::vector<SkewTSample>& samples) {
    constexpr double pixelsPerDegree = 5, narrowest = 60, fewest = 5, widest = 400;
    constexpr double room = 0.96; // of the plot's width, for the samples
    const double wanted = std::max(narrowest, plot.width() / pixelsPerDegree);
    if (samples.empty() || plot.width() <= 0)
        return SkewTGeometry(plot, 5 - wanted / 2, 5 + wanted / 2);
    // A sample lies inside when coldest <= celsius + span * lean <= coldest + span, lean being
    // how far up the plot it lies over the plot's width: the samples fit a span when their
    // shifted temperatures spread over no more than it. That spread less the span is convex in
    // the span, so the spans that fit are one interval.
    const double aspect = plot.height() / plot.width();
    double low = 0, high = 0;
    const auto overflow = [&](double span) {
        low = std::numeric_limits<double>::max();
        high = std::numeric_limits<double>::lowest();
        for (const SkewTSample& sample : samples) {
            const double shifted = sample.celsius + span * aspect * heightOf(sample.pressure);
            low = std::min(low, shifted);
            high = std::max(high, shifted);
        }
        return high - low - span * room;
    };
    double span = wanted;
    if (overflow(span) > 0) {
        double a = fewest, b = widest;
        for (int i = 0; i < 60; ++i) {
            const double m1 = a + (b - a) / 3, m2 = b - (b - a) / 3;
            (overflow(m1) < overflow(m2) ? b : a) = overflow(m1) < overflow(m2) ? m2 : m1;
        }
        double best = (a + b) / 2;
        if (overflow(best) <= 0) {
            // The fitting span nearest the one wanted.
            double outside = wanted;
            for (int i = 0; i < 60; ++i) {
                const double middle = (best + outside) / 2;
                (overflow(middle) <= 0 ? best : outside) = middle;
            }
        }
        span = best;
        overflow(span);
    }
    const double coldest = (low + high) / 2 - span / 2;
    return SkewTGeometry(plot, coldest, coldest + span);
}

} // namespace nimbrel::soundingwindow
