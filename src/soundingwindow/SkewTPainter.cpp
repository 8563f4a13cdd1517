// SPDX-License-Identifier: MIT
#include "soundingwindow/SkewTPainter.h"

#include "sounding/Thermodynamics.h"
#include "soundingwindow/SkewTGeometry.h"
#include "soundingwindow/WindBarb.h"
#include "widgets/PaletteShades.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <cmath>
#include <functional>

namespace nimbrel::soundingwindow {
namespace {

using sounding::thermo::zeroCelsius;

constexpr double isobars[] = {1000, 925, 850, 700, 500, 400, 300, 250, 200, 150, 100};
constexpr double mixingRatios[] = {1, 2, 4, 7, 10, 16, 24}; // g/kg
constexpr double barbLength = 30;

QString text(const char* source) {
    return QCoreApplication::translate("nimbrel::soundingwindow::SkewT", source);
}

// The diagram is painted on the palette's base colour.
QColor onDiagram(const QColor& designed, const QPalette& palette) {
    return widgets::shadeWithContrast(designed, {palette.color(QPalette::Base)},
                                      widgets::readableContrast);
}

// The colours of the diagram: lines of the background in mid tones that show on white and on
// black; the sounding's own lines in shades that keep their contrast on the palette.
struct Colours {
    QColor text;
    QColor grid;
    QColor dryAdiabat{190, 110, 40, 130};
    QColor moistAdiabat{40, 150, 70, 130};
    QColor mixingRatio{70, 120, 210, 150};
    QColor temperature;
    QColor dewpoint;
    QColor cape{255, 110, 0, 80};

    explicit Colours(const QPalette& palette)
        : text(palette.color(QPalette::Text)), grid(text),
          temperature(onDiagram(QColor(210, 0, 0), palette)),
          dewpoint(onDiagram(QColor(0, 140, 0), palette)) {
        grid.setAlpha(70);
    }
};

// A curve through the pressures of the diagram, one point every few hPa.
QPolygonF curve(const SkewTGeometry& geometry, double from, double to,
                const std::function<double(double)>& celsiusAt) {
    QPolygonF line;
    const int steps = 48;
    for (int i = 0; i <= steps; ++i) {
        const double p = from * std::pow(to / from, double(i) / steps);
        line << geometry.point(p, celsiusAt(p));
    }
    return line;
}

// Draws what of `line` lies on the plot.
void drawOnPlot(QPainter& painter, const SkewTGeometry& geometry, const QPolygonF& line) {
    for (const QPolygonF& part : clipPolyline(line, geometry.plot()))
        painter.drawPolyline(part);
}

void drawBackground(QPainter& painter, const SkewTGeometry& geometry, const Colours& colours) {
    const double bottom = SkewTGeometry::bottomPressure, top = SkewTGeometry::topPressure;
    painter.setPen(QPen(colours.grid, 1));
    for (const double p : isobars)
        painter.drawLine(QPointF(geometry.plot().left(), geometry.y(p)),
                         QPointF(geometry.plot().right(), geometry.y(p)));
    for (double t = -130; t <= 50; t += 10) {
        painter.setPen(QPen(colours.grid, t == 0 ? 2 : 1));
        drawOnPlot(painter, geometry, {geometry.point(bottom, t), geometry.point(top, t)});
    }
    painter.setPen(QPen(colours.dryAdiabat, 1));
    for (double theta = 230; theta <= 470; theta += 10)
        drawOnPlot(painter, geometry, curve(geometry, bottom, top, [theta](double p) {
                       return sounding::thermo::dryAdiabatTemperature(theta, p) - zeroCelsius;
                   }));
    painter.setPen(QPen(colours.moistAdiabat, 1, Qt::DashLine));
    for (double t = -20; t <= 36; t += 4) {
        const double thetaE = sounding::thermo::equivalentPotentialTemperature(
            1000, t + zeroCelsius, t + zeroCelsius);
        drawOnPlot(painter, geometry, curve(geometry, bottom, 200, [thetaE](double p) {
                       return sounding::thermo::pseudoAdiabatTemperature(thetaE, p) - zeroCelsius;
                   }));
    }
    painter.setPen(QPen(colours.mixingRatio, 1, Qt::DotLine));
    for (const double grams : mixingRatios)
        drawOnPlot(painter, geometry, curve(geometry, bottom, 600, [grams](double p) {
                       return sounding::thermo::dewpointFromVapourPressure(
                           sounding::thermo::vapourPressure(grams / 1000, p));
                   }));
}

void drawProfile(QPainter& painter, const SkewTGeometry& geometry,
                 const sounding::Sounding& sounding,
                 std::optional<double> sounding::SoundingLevel::*value, const QColor& colour) {
    QPolygonF line;
    for (const sounding::SoundingLevel& level : sounding.levels)
        if (level.*value)
            line << geometry.point(level.pressure, *(level.*value));
    painter.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    drawOnPlot(painter, geometry, line);
}

// The CAPE: where the parcel is warmer than the air, from the level of free convection to the
// equilibrium level (or the top).
void shadeCape(QPainter& painter, const SkewTGeometry& geometry,
               const sounding::SoundingAnalysis& analysis, const QColor& colour) {
    const std::optional<double> lfc = analysis.indices.freeConvectionPressure;
    if (!lfc)
        return;
    const double el = analysis.indices.equilibriumPressure.value_or(0);
    const std::vector<sounding::ParcelPathPoint>& path = analysis.parcelPath;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (size_t i = 1; i < path.size(); ++i) {
        const sounding::ParcelPathPoint& a = path[i - 1];
        const sounding::ParcelPathPoint& b = path[i];
        if (a.pressure > *lfc + 1e-6 || b.pressure < el - 1e-6)
            continue;
        const double ba = a.parcel - a.environment, bb = b.parcel - b.environment;
        if (ba <= 0 && bb <= 0)
            continue;
        QPolygonF area;
        if (ba > 0 && bb > 0) {
            area << geometry.point(a.pressure, a.parcel) << geometry.point(b.pressure, b.parcel)
                 << geometry.point(b.pressure, b.environment)
                 << geometry.point(a.pressure, a.environment);
        } else {
            const double f = ba / (ba - bb);
            const double p = a.pressure * std::pow(b.pressure / a.pressure, f);
            const double t = a.environment + f * (b.environment - a.environment);
            const sounding::ParcelPathPoint& warm = ba > 0 ? a : b;
            area << geometry.point(p, t) << geometry.point(warm.pressure, warm.parcel)
                 << geometry.point(warm.pressure, warm.environment);
        }
        painter.drawPolygon(area.intersected(QPolygonF(geometry.plot())));
    }
    painter.setBrush(Qt::NoBrush);
}

void drawParcel(QPainter& painter, const SkewTGeometry& geometry,
                const sounding::SoundingAnalysis& analysis, const QColor& colour) {
    QPolygonF line;
    for (const sounding::ParcelPathPoint& point : analysis.parcelPath)
        line << geometry.point(point.pressure, point.parcel);
    painter.setPen(QPen(colour, 1.5, Qt::DashLine));
    drawOnPlot(painter, geometry, line);
}

// Barbs down the right side, thinned so that they do not overlap.
void drawWinds(QPainter& painter, const SkewTGeometry& geometry, const sounding::Sounding& sounding,
               const QColor& colour) {
    painter.setPen(QPen(colour, 1.2));
    painter.setBrush(colour);
    const double x = geometry.plot().right() + barbLength + 6;
    double lastY = std::numeric_limits<double>::max();
    for (const sounding::SoundingLevel& level : sounding.levels) {
        if (!level.windDirection || !level.windSpeed || level.pressure < SkewTGeometry::topPressure)
            continue;
        const double y = geometry.y(level.pressure);
        if (y > geometry.plot().bottom() || lastY - y < barbLength * 0.8)
            continue;
        drawWindBarb(painter, QPointF(x, y), *level.windDirection, *level.windSpeed, barbLength);
        lastY = y;
    }
    painter.setBrush(Qt::NoBrush);
}

void drawScales(QPainter& painter, const SkewTGeometry& geometry, const Colours& colours) {
    const QFontMetricsF metrics(painter.font());
    const QRectF& plot = geometry.plot();
    painter.setPen(colours.text);
    for (const double p : isobars)
        painter.drawText(
            QRectF(0, geometry.y(p) - metrics.height() / 2, plot.left() - 4, metrics.height()),
            Qt::AlignRight | Qt::AlignVCenter, QString::number(p));
    for (double t = SkewTGeometry::coldest; t <= SkewTGeometry::warmest; t += 10) {
        const double x = geometry.point(SkewTGeometry::bottomPressure, t).x();
        painter.drawText(QRectF(x - 30, plot.bottom() + 2, 60, metrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop, QString::number(t));
    }
    painter.drawText(
        QRectF(0, plot.top() - metrics.height() - 4, plot.left() - 4, metrics.height()),
        Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("hPa"));
    painter.drawText(QRectF(plot.right() + 12, plot.bottom() + 2, 60, metrics.height()),
                     Qt::AlignLeft | Qt::AlignTop, QStringLiteral("°C"));
}

// What the lines are, in the top left corner of the plot.
void drawLegend(QPainter& painter, const SkewTGeometry& geometry, const Colours& colours,
                const QPalette& palette) {
    const QFontMetricsF metrics(painter.font());
    const struct {
        QString name;
        QPen pen;
    } entries[] = {
        {text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SkewT", "Temperature")),
         QPen(colours.temperature, 2.5)},
        {text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SkewT", "Dewpoint")),
         QPen(colours.dewpoint, 2.5)},
        {text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SkewT", "Parcel")),
         QPen(colours.text, 1.5, Qt::DashLine)},
    };
    double width = 0;
    for (const auto& entry : entries)
        width = std::max(width, metrics.horizontalAdvance(entry.name));
    const double line = metrics.height(), swatch = 24;
    QRectF box(geometry.plot().left() + 6, geometry.plot().top() + 6, swatch + width + 18,
               line * 3 + 8);
    QColor back = palette.color(QPalette::Base);
    back.setAlpha(220);
    painter.fillRect(box, back);
    for (int i = 0; i < 3; ++i) {
        const double y = box.top() + 4 + line * (i + 0.5);
        painter.setPen(entries[i].pen);
        painter.drawLine(QPointF(box.left() + 4, y), QPointF(box.left() + 4 + swatch, y));
        painter.setPen(colours.text);
        painter.drawText(QRectF(box.left() + swatch + 10, y - line / 2, width + 4, line),
                         Qt::AlignLeft | Qt::AlignVCenter, entries[i].name);
    }
}

} // namespace

void paintSkewT(QPainter& painter, const QRectF& area, const SkewTContent& content,
                const QPalette& palette) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const Colours colours(palette);
    painter.fillRect(area, palette.color(QPalette::Base));
    const QFontMetricsF metrics(painter.font());
    const double left = area.left() + metrics.horizontalAdvance(QStringLiteral("1000")) + 10;
    const double top = area.top() + metrics.height() + 8;
    const QRectF plot(QPointF(left, top), QPointF(area.right() - barbLength * 2 - 8,
                                                  area.bottom() - metrics.height() - 6));
    const SkewTGeometry geometry(plot);
    painter.setPen(colours.text);
    painter.drawText(QRectF(left, area.top() + 2, plot.width(), metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, content.title);
    drawBackground(painter, geometry, colours);
    if (content.sounding && content.analysis) {
        shadeCape(painter, geometry, *content.analysis, colours.cape);
        drawProfile(painter, geometry, *content.sounding, &sounding::SoundingLevel::dewpoint,
                    colours.dewpoint);
        drawProfile(painter, geometry, *content.sounding, &sounding::SoundingLevel::temperature,
                    colours.temperature);
        drawParcel(painter, geometry, *content.analysis, colours.text);
    }
    painter.setPen(QPen(colours.text, 1));
    painter.drawRect(plot);
    drawScales(painter, geometry, colours);
    if (content.sounding)
        drawWinds(painter, geometry, *content.sounding, colours.text);
    drawLegend(painter, geometry, colours, palette);
    painter.restore();
}

} // namespace nimbrel::soundingwindow
