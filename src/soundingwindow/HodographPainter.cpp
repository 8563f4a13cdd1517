// SPDX-License-Identifier: MIT
#include "soundingwindow/HodographPainter.h"

#include "numbers/NumberFormat.h"
#include "soundingwindow/HodographGeometry.h"
#include "widgets/PaletteShades.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <cmath>

namespace nimbrel::soundingwindow {
namespace {

// Paints a hodograph from back to front: background, title, rings, then the trace and the motion
// marks, and the legends on top. paintHodograph() builds the marks once, and both the plot and the
// legend read them, so shapes and labels agree. traceByBand() supplies the lines and
// HodographGeometry their positions. Wording is marked for translation where it is written and
// translated by text(), so the context in both places must stay the same.
QString text(const char* source) {
    return QCoreApplication::translate("nimbrel::soundingwindow::Hodograph", source);
}

// Indexed by band like bandColours. The texts are fixed, so a change to hodographBandDepth or
// hodographBands needs new names here.
constexpr const char* bandNames[hodographBands] = {
    QT_TRANSLATE_NOOP("nimbrel::soundingwindow::Hodograph", "0–3 km"),
    QT_TRANSLATE_NOOP("nimbrel::soundingwindow::Hodograph", "3–6 km"),
    QT_TRANSLATE_NOOP("nimbrel::soundingwindow::Hodograph", "6–9 km"),
    QT_TRANSLATE_NOOP("nimbrel::soundingwindow::Hodograph", "9–12 km"),
};
const QColor bandColours[hodographBands] = {{210, 0, 0}, {0, 140, 0}, {180, 130, 0}, {0, 90, 220}};

enum class MarkShape { FilledCircle, OpenCircle, Square };

// `label` is the short text beside the mark and `name` the longer one for the legend; both are
// source strings that text() translates on use. A mark without a wind is neither drawn nor listed.
struct Mark {
    MarkShape shape;
    const char* label;
    const char* name;
    std::optional<sounding::Wind> wind;
};

// Shades a band's colour for contrast with the plot's background. The trace and the legend both
// take their colours through here, so a line and its swatch match.
QColor onPlot(const QColor& designed, const QPalette& palette) {
    return widgets::shadeWithContrast(designed, {palette.color(QPalette::Base)},
                                      widgets::readableContrast);
}

// The current pen gives both outline and fill, so the caller sets it first. `size` is half the
// side of the box: 4 makes a mark 8 wide. The brush ends as NoBrush, so shapes drawn later are not
// filled.
void drawMarkShape(QPainter& painter, MarkShape shape, QPointF at, double size) {
    const QRectF box(at - QPointF(size, size), at + QPointF(size, size));
    painter.setBrush(shape == MarkShape::OpenCircle ? QBrush(Qt::NoBrush) : painter.pen().color());
    if (shape == MarkShape::Square)
        painter.drawRect(box);
    else
        painter.drawEllipse(box);
    painter.setBrush(Qt::NoBrush);
}

void drawRings(QPainter& painter, const HodographGeometry& geometry, const QColor& grid,
               const QColor& label) {
    const QFontMetricsF metrics(painter.font());
    const QPointF centre = geometry.centre();
    const double outer = geometry.radius(geometry.outerSpeed());
    painter.setPen(QPen(grid, 1));
    painter.drawLine(centre - QPointF(outer, 0), centre + QPointF(outer, 0));
    painter.drawLine(centre - QPointF(0, outer), centre + QPointF(0, outer));
    // rings.front() below needs at least one ring. outerSpeedFor() returns 40 kt or more, which
    // gives four rings at the least.
    const std::vector<double> rings = geometry.rings();
    // Labels a text line apart at least, counted from the outermost ring, which always has one.
    const double ringGap = geometry.radius(rings.front());
    // With text 15 high and rings 6 apart, ceil(15 / 6) = 3, so one ring in three is labelled. The
    // lower limit of 1 keeps a tiny plot from dividing by zero.
    const size_t labelEvery = size_t(std::ceil(metrics.height() / std::max(ringGap, 1.0)));
    for (size_t i = 0; i < rings.size(); ++i) {
        const double knots = rings[i];
        painter.setPen(QPen(grid, 1));
        const double r = geometry.radius(knots);
        painter.drawEllipse(centre, r, r);
        // With five rings and labelEvery at 2, the rings at indexes 4, 2 and 0 are labelled.
        if ((rings.size() - 1 - i) % labelEvery != 0)
            continue;
        painter.setPen(label);
        // Only the outermost label carries the unit. The exact comparison holds because both
        // speeds are whole multiples of the same step of 10 or 20, which a double holds without
        // rounding.
        const QString shown =
            knots == geometry.outerSpeed()
                ? text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::Hodograph", "%1 kt"))
                      .arg(numbers::formatNumber(knots, numbers::NumberPattern::Whole))
                : numbers::formatNumber(knots, numbers::NumberPattern::Whole);
        // The label stands just inside its ring, right of the vertical axis, with its bottom at
        // the ring's lowest point.
        painter.drawText(QRectF(centre.x() + 3, centre.y() + r - metrics.height(),
                                metrics.horizontalAdvance(shown) + 4, metrics.height()),
                         Qt::AlignLeft | Qt::AlignBottom, shown);
    }
}

void drawTrace(QPainter& painter, const HodographGeometry& geometry,
               const HodographContent& content, const QPalette& palette) {
    const auto bands = traceByBand(content.trace);
    for (int band = 0; band < hodographBands; ++band) {
        QPolygonF line;
        for (const sounding::WindVector& wind : bands[size_t(band)])
            line << geometry.point(wind);
        // Round caps let two bands join without a notch at the cut they share.
        painter.setPen(QPen(onPlot(bandColours[band], palette), 2.5, Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
        painter.drawPolyline(line);
    }
    // The bounds between bands, with their heights, for a reader who cannot tell the colours.
    const QFontMetricsF metrics(painter.font());
    painter.setPen(palette.color(QPalette::Text));
    for (int band = 1; band < hodographBands; ++band) {
        const std::vector<sounding::WindVector>& above = bands[size_t(band)];
        if (above.empty())
            continue;
        // Where the trace crosses a bound, the band above starts with the cut, so its first point
        // marks the bound: band 1 is labelled 3, band 2 is labelled 6.
        const QPointF at = geometry.point(above.front());
        drawMarkShape(painter, MarkShape::FilledCircle, at, 2.5);
        const QString km =
            numbers::formatNumber(band * hodographBandDepth / 1000, numbers::NumberPattern::Whole);
        painter.drawText(QRectF(at.x() - metrics.horizontalAdvance(km) - 4,
                                at.y() - metrics.height(), metrics.horizontalAdvance(km) + 2,
                                metrics.height()),
                         Qt::AlignRight | Qt::AlignBottom, km);
    }
}

// Reads mark.wind unchecked, so the caller must know it is there, as markLegend() does. The one
// arg() call fills the four places in a single pass, so a percent sign in a translated name is not
// taken for a place. A result reads "Right mover (RM) 240°/30 kt".
QString motionText(const Mark& mark) {
    return text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::Hodograph", "%1 (%2) %3°/%4 kt"))
        .arg(text(mark.name), text(mark.label),
             numbers::formatNumber(mark.wind->direction, numbers::NumberPattern::Whole),
             numbers::formatNumber(mark.wind->speed, numbers::NumberPattern::Whole));
}

void drawMarks(QPainter& painter, const HodographGeometry& geometry, const Mark (&marks)[3],
               const QColor& colour) {
    const QFontMetricsF metrics(painter.font());
    // One pen serves all shapes and labels, since drawMarkShape() changes only the brush.
    painter.setPen(QPen(colour, 1.5));
    for (const Mark& mark : marks) {
        if (!mark.wind)
            continue;
        const QPointF at = geometry.point(sounding::vectorOf(*mark.wind));
        drawMarkShape(painter, mark.shape, at, 4);
        const QString label = text(mark.label);
        painter.drawText(QRectF(at.x() + 7, at.y() - metrics.height() / 2,
                                metrics.horizontalAdvance(label) + 4, metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, label);
    }
}

// One legend line: a swatch drawn by `swatch` into its box, then the name.
struct LegendLine {
    QString name;
    // Called later, from drawLegend(), so it must hold its own copies of what it draws with; both
    // legends capture by value.
    std::function<void(QPainter&, const QRectF&)> swatch;
};

// A name too long for `widest` is cut short with an ellipsis: the hodograph's description
// holds it whole.
void drawLegend(QPainter& painter, QPointF corner, bool fromBottom, double widest,
                const std::vector<LegendLine>& lines, const QPalette& palette) {
    if (lines.empty())
        return;
    const QFontMetricsF metrics(painter.font());
    const double line = metrics.height(), swatch = 20;
    double width = 0;
    for (const LegendLine& entry : lines)
        width = std::max(width, metrics.horizontalAdvance(entry.name));
    // The box adds the swatch and 16 for margins and gap to this width, so subtracting them here
    // holds it to `widest`: at 328, names get at most 328 - 20 - 16 = 292.
    width = std::min(width, widest - swatch - 16);
    const QSizeF size(swatch + width + 16, line * double(lines.size()) + 6);
    // With fromBottom, `corner` is the lower left corner and the box grows upward with its lines.
    const QRectF box(fromBottom ? corner - QPointF(0, size.height()) : corner, size);
    QColor back = palette.color(QPalette::Base);
    // Slightly transparent, so the rings and the trace still show faintly under the names.
    back.setAlpha(220);
    painter.fillRect(box, back);
    for (size_t i = 0; i < lines.size(); ++i) {
        const double top = box.top() + 3 + line * double(i);
        lines[i].swatch(painter, QRectF(box.left() + 3, top, swatch, line));
        // Set again for each line, because the swatch leaves its own pen behind.
        painter.setPen(palette.color(QPalette::Text));
        painter.drawText(QRectF(box.left() + swatch + 9, top, width + 4, line),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(lines[i].name, Qt::ElideRight, width + 4));
    }
}

// Lists all bands, including those the trace does not reach.
std::vector<LegendLine> bandLegend(const QPalette& palette) {
    std::vector<LegendLine> lines;
    for (int band = 0; band < hodographBands; ++band) {
        const QColor colour = onPlot(bandColours[band], palette);
        lines.push_back({text(bandNames[band]), [colour](QPainter& painter, const QRectF& box) {
                             painter.setPen(QPen(colour, 2.5));
                             painter.drawLine(QPointF(box.left(), box.center().y()),
                                              QPointF(box.right(), box.center().y()));
                         }});
    }
    return lines;
}

// Keeps the order of `marks` and skips absent motions. With none the list is empty, and
// drawLegend() then draws no box.
std::vector<LegendLine> markLegend(const Mark (&marks)[3], const QColor& colour) {
    std::vector<LegendLine> lines;
    for (const Mark& mark : marks)
        if (mark.wind)
            lines.push_back({motionText(mark),
                             [colour, shape = mark.shape](QPainter& painter, const QRectF& box) {
                                 painter.setPen(QPen(colour, 1.5));
                                 drawMarkShape(painter, shape, box.center(), 4);
                             }});
    return lines;
}

} // namespace

void paintHodograph(QPainter& painter, const QRectF& area, const HodographContent& content,
                    const QPalette& palette) {
    // Paired with restore() at the end, so the caller's pen, brush and render hints survive.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, palette.color(QPalette::Base));
    const QFontMetricsF metrics(painter.font());
    const QColor textColour = palette.color(QPalette::Text);
    QColor grid = textColour;
    grid.setAlpha(70);
    painter.setPen(textColour);
    const QRectF titleBox(area.left() + 6, area.top() + 2, area.width() - 12, metrics.height());
    painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter,
                     text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::Hodograph", "Hodograph")));
    const Mark marks[3] = {
        {MarkShape::FilledCircle, QT_TRANSLATE_NOOP("nimbrel::soundingwindow::Hodograph", "RM"),
         QT_TRANSLATE_NOOP("nimbrel::soundingwindow::Hodograph", "Right mover"),
         content.stormRight},
        {MarkShape::OpenCircle, QT_TRANSLATE_NOOP("nimbrel::soundingwindow::Hodograph", "LM"),
         QT_TRANSLATE_NOOP("nimbrel::soundingwindow::Hodograph", "Left mover"), content.stormLeft},
        {MarkShape::Square, QT_TRANSLATE_NOOP("nimbrel::soundingwindow::Hodograph", "MW"),
         QT_TRANSLATE_NOOP("nimbrel::soundingwindow::Hodograph", "0–6 km mean wind"),
         content.meanWind},
    };
    // Made before the plot is laid out, because the plot gives up height only if there are lines
    // to show.
    const std::vector<LegendLine> markLines = markLegend(marks, textColour);
    // Room for three lines even when fewer motions are known, so the plot keeps its size whether
    // one or three are found. With text 15 high this reserves 57, while three lines fill 3 * 15 +
    // 6 = 51.
    const double markLegendHeight = markLines.empty() ? 0 : metrics.height() * 3 + 12;
    const QRectF plot = area.adjusted(6, metrics.height() + 6, -6, -6 - markLegendHeight);
    const HodographGeometry geometry(plot, HodographGeometry::outerSpeedFor(content));
    drawRings(painter, geometry, grid, textColour);
    // With fewer than two points neither trace nor marks are drawn, but the rings and legends
    // still are.
    if (!content.empty()) {
        drawTrace(painter, geometry, content, palette);
        drawMarks(painter, geometry, marks, textColour);
    }
    // The band legend overlaps the plot's upper left corner, so it has to follow the rings and the
    // trace.
    drawLegend(painter, QPointF(area.left() + 6, titleBox.bottom() + 2), false, area.width() - 12,
               bandLegend(palette), palette);
    drawLegend(painter, QPointF(area.left() + 6, area.bottom() - 6), true, area.width() - 12,
               markLines, palette);
    painter.restore();
}

} // namespace nimbrel::soundingwindow
