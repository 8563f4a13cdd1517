// SPDX-License-Identifier: MIT
#include "soundingwindow/SkewTBackground.h"

#include "numbers/NumberFormat.h"
#include "sounding/Thermodynamics.h"
#include "soundingwindow/SkewTGeometry.h"
#include "widgets/PaletteShades.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <cmath>
#include <functional>

namespace nimbrel::soundingwindow {
namespace {

using sounding::thermo::zeroCelsius;

// Draws the reference lines that lie behind a sounding, one family after another, each with its
// own pen. A curved family is a function from pressure to °C, which curve samples into points;
// drawLabelled then cuts the line to the plot and writes its label. Lines must run from the bottom
// up, because the label goes to a line's last point. The painter's state is saved and restored
// around it all, so the caller's pen and font survive.
constexpr double isobars[] = {1000, 925, 850, 700, 500, 400, 300, 250, 200, 150, 100};
constexpr double mixingRatios[] = {1, 2, 4, 7, 10, 16, 24}; // g/kg
// Both lie below the diagram's top at 100 hPa, so these lines can end inside the plot, with their
// labels at heights of their own.
constexpr double moistTop = 200, mixingRatioTop = 600;      // hPa

// The fourth number is the opacity, which labelColour drops for the text.
const QColor dryAdiabat{190, 110, 40, 130};
const QColor moistAdiabat{40, 150, 70, 130};
const QColor mixingRatio{70, 120, 210, 150};

// A curve through the pressures of the diagram, one point every few hPa.
QPolygonF curve(const SkewTGeometry& geometry, double from, double to,
                const std::function<double(double)>& celsiusAt) {
    QPolygonF line;
    const int steps = 48;
    for (int i = 0; i <= steps; ++i) {
        // Equal ratios of pressure are equal heights on the plot: from 1050 to 100 hPa the first
        // step is about 50 hPa and the last about 5.
        const double p = from * std::pow(to / from, double(i) / steps);
        line << geometry.point(p, celsiusAt(p));
    }
    return line;
}

// Draws what of `line` lies on the plot, and `label` where it leaves the plot last, if it
// leaves through the top edge or ends inside the plot (not on its sides, where the scales are).
void drawLabelled(QPainter& painter, const SkewTGeometry& geometry, const QPolygonF& line,
                  const QString& label, const QColor& colour) {
    const QList<QPolygonF> parts = clipPolyline(line, geometry.plot());
    for (const QPolygonF& part : parts)
        painter.drawPolyline(part);
    if (parts.isEmpty() || label.isEmpty())
        return;
    // A line may leave the plot and come back, so its upper end is the last point of the last
    // part.
    const QPointF end = parts.last().last();
    const QRectF& plot = geometry.plot();
    // The pixel of slack catches ends that rounding has put just off a side.
    if (end.x() <= plot.left() + 1 || end.x() >= plot.right() - 1)
        return;
    const QFontMetricsF metrics(painter.font());
    const double width = metrics.horizontalAdvance(label);
    // The box hangs below the line's end, centred on it, so a label at the top edge still lies on
    // the plot.
    const QRectF box(end.x() - width / 2, std::max(end.y(), plot.top()), width, metrics.height());
    // A label that would stick out is left out: one 30 wide needs 15 on either side of the end.
    if (!plot.contains(box))
        return;
    const QPen linePen = painter.pen();
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, label);
    // The next line of the family relies on the line's own pen being back.
    painter.setPen(linePen);
}

// A label in its line's hue, dark enough on a light diagram and light enough on a dark one.
QColor labelColour(QColor line, const QPalette& palette) {
    line.setAlpha(255);
    return widgets::shadeWithContrast(line, {palette.color(QPalette::Base)},
                                      widgets::focusMarkContrast);
}

QString whole(double value) {
    return numbers::formatNumber(value, numbers::NumberPattern::Whole);
}

} // namespace

void drawSkewTBackground(QPainter& painter, const SkewTGeometry& geometry,
                         const QPalette& palette) {
    const double bottom = SkewTGeometry::bottomPressure, top = SkewTGeometry::topPressure;
    QColor grid = palette.color(QPalette::Text);
    grid.setAlpha(70);
    painter.save();
    QFont small = painter.font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    painter.setFont(small);
    painter.setPen(QPen(grid, 1));
    for (const double p : isobars)
        painter.drawLine(QPointF(geometry.plot().left(), geometry.y(p)),
                         QPointF(geometry.plot().right(), geometry.y(p)));
    // Isotherms lean right, so colder ones enter through the left side higher up. With a coldest
    // of -43.5 this starts at -150; whole tens are exact, so the test for 0 below holds.
    const double firstIsotherm = std::floor((geometry.coldest() - 100) / 10) * 10;
    for (double t = firstIsotherm; t <= geometry.warmest(); t += 10) {
        painter.setPen(QPen(grid, t == 0 ? 2 : 1));
        drawLabelled(painter, geometry, {geometry.point(bottom, t), geometry.point(top, t)}, {},
                     grid);
    }
    painter.setPen(QPen(dryAdiabat, 1));
    for (double theta = 230; theta <= 470; theta += 10)
        drawLabelled(
            painter, geometry,
            curve(geometry, bottom, top,
                  [theta](double p) {
                      // The thermodynamics work in kelvin, the diagram in °C.
                      return sounding::thermo::dryAdiabatTemperature(theta, p) - zeroCelsius;
                  }),
            int(theta) % 20 == 0 ? whole(theta) : QString(), labelColour(dryAdiabat, palette));
    // Labels go on every second dry adiabat only, 240 and 260 but not 250; the moist ones that
    // follow are each given one.
    painter.setPen(QPen(moistAdiabat, 1, Qt::DashLine));
    for (double t = -20; t <= 36; t += 4) {
        // Temperature and dewpoint are the same, so the air is saturated at 1000 hPa, and the line
        // labelled 20 passes through about 20 °C there.
        const double thetaE = sounding::thermo::equivalentPotentialTemperature(
            1000, t + zeroCelsius, t + zeroCelsius);
        drawLabelled(painter, geometry,
                     curve(geometry, bottom, moistTop,
                           [thetaE](double p) {
                               return sounding::thermo::pseudoAdiabatTemperature(thetaE, p) -
                                      zeroCelsius;
                           }),
                     whole(t), labelColour(moistAdiabat, palette));
    }
    painter.setPen(QPen(mixingRatio, 1, Qt::DotLine));
    for (const double grams : mixingRatios)
        drawLabelled(painter, geometry,
                     curve(geometry, bottom, mixingRatioTop,
                           [grams](double p) {
                               // The ratio goes in as kilograms per kilogram, 16 g/kg as 0.016,
                               // and the result is plotted as °C without a shift.
                               return sounding::thermo::dewpointFromVapourPressure(
                                   sounding::thermo::vapourPressure(grams / 1000, p));
                           }),
                     whole(grams), labelColour(mixingRatio, palette));
    painter.restore();
}

} // namespace nimbrel::soundingwindow
