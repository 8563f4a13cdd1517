// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

namespace nimbrel::soundingwindow {

// Where a pressure and a temperature lie on a skew-T log-p diagram drawn into `plot`: height
// grows with the logarithm of pressure, and isotherms lean 45° to the right whatever the shape of
// the plot, which sets how far they lean in degrees.
class SkewTGeometry {
public:
    static constexpr double bottomPressure = 1050; // hPa
    static constexpr double topPressure = 100;     // hPa
    static constexpr double coldest = -40;         // °C at the bottom left
    static constexpr double warmest = 50;          // °C at the bottom right

    explicit SkewTGeometry(const QRectF& plot);

    const QRectF& plot() const { return m_plot; }
    QPointF point(double pressure, double celsius) const;
    double y(double pressure) const;

private:
    QRectF m_plot;
    double m_skew; // °C the isotherms lean from the bottom to the top of the plot
};

// The parts of a polyline inside `rect`, each a polyline of its own. The diagram clips its lines
// itself, as not every output (an SVG drawing of Qt SVG) keeps a painter's clipping.
QList<QPolygonF> clipPolyline(const QPolygonF& line, const QRectF& rect);

} // namespace nimbrel::soundingwindow
