// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <vector>

namespace nimbrel::soundingwindow {

// Where a pressure and a temperature lie on a skew-T log-p diagram drawn into `plot`: height
// grows with the logarithm of pressure, and isotherms lean 45° to the right whatever the shape of
// the plot, which sets how far they lean in degrees. The bottom edge runs from `coldest` to
// `warmest` °C.
class SkewTGeometry {
public:
    static constexpr double bottomPressure = 1050; // hPa
    static constexpr double topPressure = 100;     // hPa

    explicit SkewTGeometry(const QRectF& plot, double coldest = -40, double warmest = 50);

    const QRectF& plot() const { return m_plot; }
    double coldest() const { return m_coldest; }
    double warmest() const { return m_warmest; }
    QPointF point(double pressure, double celsius) const;
    double y(double pressure) const;
    // The pressure at the height `y` of the plot; y(pressureAt(y)) is y.
    double pressureAt(double y) const;

private:
    QRectF m_plot;
    double m_coldest;
    double m_warmest;
    double m_skew; // °C the isotherms lean from the bottom to the top of the plot
};

// A temperature (°C) at a pressure (hPa) the diagram must show.
struct SkewTSample {
    double pressure;
    double celsius;
};

// The geometry whose bottom edge spans as many degrees as suit the plot's width (one degree for
// every five pixels, at least 60) and holds every sample inside the plot, in the middle of the
// room left. Where the samples do not fit that span (a tall plot leans a cold stratosphere off
// its right edge, a wide one off its left), the nearest span that holds them, or, where none
// does, the one they overflow least.
SkewTGeometry fittedSkewTGeometry(const QRectF& plot, const std::vector<SkewTSample>& samples);

// The parts of a polyline inside `rect`, each a polyline of its own. The diagram clips its lines
// itself, as not every output (an SVG drawing of Qt SVG) keeps a painter's clipping.
QList<QPolygonF> clipPolyline(const QPolygonF& line, const QRectF& rect);

} // namespace nimbrel::soundingwindow
