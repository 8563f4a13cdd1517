// SPDX-License-Identifier: MIT
#include "soundingwindow/SkewTPainter.h"

#include "numbers/NumberFormat.h"
#include "sounding/Profile.h"
#include "soundingwindow/SkewTBackground.h"
#include "soundingwindow/SkewTGeometry.h"
#include "soundingwindow/WindBarb.h"
#include "widgets/PaletteShades.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace nimbrel::soundingwindow {
namespace {

// Lays out and paints a skew-T diagram. skewTGeometry() takes margins for the labels and wind
// barbs off the area and fits the temperature axis to the samples; paintSkewT() passes that
// geometry to the helpers, which turn pressures and temperatures into points through it. The
// helpers share one QPainter and set the pens they need themselves, but the brush has to go back
// to none because the frame is drawn afterwards. Later painting covers earlier painting, so the
// order of calls in paintSkewT() is the stacking order. Nothing is remembered between calls.
constexpr double isobars[] = {1000, 925, 850, 700, 500, 400, 300, 250, 200, 150, 100};
// drawWinds() puts the barbs' origins 36 to the right of the plot, so a barb reaching 30 to either
// side spans 6 to 66, inside the 68 that skewTGeometry() keeps free. Both figures derive from this
// length, so changing it moves them together.
constexpr double barbLength = 30;

// Qt looks a translation up by context and source text, so the context here must stay the same as
// the one in the QT_TRANSLATE_NOOP marks; without a translation the source text itself comes back.
QString text(const char* source) {
    return QCoreApplication::translate("nimbrel::soundingwindow::SkewT", source);
}

// The diagram is painted on the palette's base colour.
QColor onDiagram(const QColor& designed, const QPalette& palette) {
    return widgets::shadeWithContrast(designed, {palette.color(QPalette::Base)},
                                      widgets::readableContrast);
}

// The colours of the sounding's own lines, in shades that keep their contrast on the palette.
struct Colours {
    QColor text;
    QColor temperature;
    QColor dewpoint;
    // The two shadings keep fixed hues instead of going through onDiagram(). Their low alpha (80
    // and 70 of 255, roughly 30 %) lets the background lines show through.
    QColor cape{255, 110, 0, 80};
    QColor cin{40, 90, 230, 70};

    explicit Colours(const QPalette& palette)
        : text(palette.color(QPalette::Text)), temperature(onDiagram(QColor(210, 0, 0), palette)),
          dewpoint(onDiagram(QColor(0, 140, 0), palette)) {}
};

// Draws what of `line` lies on the plot.
void drawOnPlot(QPainter& painter, const SkewTGeometry& geometry, const QPolygonF& line) {
    // A line that leaves the plot and comes back is cut into several parts; drawing them one by
    // one keeps a stray chord from joining the exit to the re-entry.
    for (const QPolygonF& part : clipPolyline(line, geometry.plot()))
        painter.drawPolyline(part);
}

// `value` is a pointer to the member to plot, so one function serves both temperature and
// dewpoint.
void drawProfile(QPainter& painter, const SkewTGeometry& geometry,
                 const sounding::Sounding& sounding,
                 std::optional<double> sounding::SoundingLevel::*value, const QColor& colour) {
    QPolygonF line;
    // A level that does not report the value adds no point, so the line runs straight from the
    // level below it to the next one that does.
    for (const sounding::SoundingLevel& level : sounding.levels)
        if (level.*value)
            line << geometry.point(level.pressure, *(level.*value));
    painter.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    drawOnPlot(painter, geometry, line);
}

// Shades between the parcel and the air from `bottom` up to `top` (hPa) where the parcel is
// warmer (`warmer`) or colder than the air: the CAPE from the level of free convection to the
// equilibrium level, the CIN from the parcel's start up to the level of free convection.
void shadeBuoyancy(QPainter& painter, const SkewTGeometry& geometry,
                   const std::vector<sounding::ParcelPathPoint>& path, double bottom, double top,
                   bool warmer, const QColor& colour) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // With the sign applied, a positive difference means "shade here" in both cases: a parcel 2°
    // colder than the air gives -2 for CAPE and +2 for CIN.
    const double sign = warmer ? 1 : -1;
    for (size_t i = 1; i < path.size(); ++i) {
        const sounding::ParcelPathPoint& a = path[i - 1];
        const sounding::ParcelPathPoint& b = path[i];
        // The path runs upwards, so `a` is the lower end with the higher pressure. A segment
        // counts when both its ends lie between `bottom` and `top`; the small tolerance keeps one
        // whose end differs from a limit merely by rounding.
        if (a.pressure > bottom + 1e-6 || b.pressure < top - 1e-6)
            continue;
        const double ba = sign * (a.parcel - a.environment), bb = sign * (b.parcel - b.environment);
        // Neither end is on the wanted side, so the segment has no area to shade. A segment that
        // merely touches zero at one end goes on only if its other end is positive.
        if (ba <= 0 && bb <= 0)
            continue;
        QPolygonF area;
        if (ba > 0 && bb > 0) {
            // Up the parcel's side and back down the air's: any other order of the corners would
            // make the outline cross itself.
            area << geometry.point(a.pressure, a.parcel) << geometry.point(b.pressure, b.parcel)
                 << geometry.point(b.pressure, b.environment)
                 << geometry.point(a.pressure, a.environment);
        } else {
            // The parcel crosses the air inside this segment, and `f` is the share of the way from
            // `a` where the difference reaches zero. With ba = 2 and bb = -1 it is 2/3. The signs
            // differ here, or one of the two is zero, so ba - bb is not zero.
            const double f = ba / (ba - bb);
            // Pressure is interpolated in its logarithm: from 850 to 700 hPa with f = 2/3 the
            // crossing lies near 747 hPa, where a linear step would give 750.
            const double p = a.pressure * std::pow(b.pressure / a.pressure, f);
            // At the crossing the parcel and the air have the same temperature, so the air's value
            // serves for both.
            const double t = a.environment + f * (b.environment - a.environment);
            // The shaded part is a triangle from the crossing to the end that has the wanted sign.
            const sounding::ParcelPathPoint& inside = ba > 0 ? a : b;
            area << geometry.point(p, t) << geometry.point(inside.pressure, inside.parcel)
                 << geometry.point(inside.pressure, inside.environment);
        }
        // The intersection keeps the shading from spilling over the margins, where the labels and
        // barbs go.
        painter.drawPolygon(area.intersected(QPolygonF(geometry.plot())));
    }
    // paintSkewT() later draws the plot's frame with drawRect(), which fills with the current
    // brush; a brush left set here would tint the whole diagram.
    painter.setBrush(Qt::NoBrush);
}

void shadeCapeAndCin(QPainter& painter, const SkewTGeometry& geometry,
                     const sounding::SoundingAnalysis& analysis, const Colours& colours) {
    // Without a level of free convection neither area has a limit to end at, so nothing is shaded.
    // The check for an empty path also guards the front() below.
    const std::optional<double> lfc = analysis.indices.freeConvectionPressure;
    if (!lfc || analysis.parcelPath.empty())
        return;
    // With no equilibrium level the limit falls to 0 hPa, so the shading may run to the end of the
    // path.
    shadeBuoyancy(painter, geometry, analysis.parcelPath, *lfc,
                  analysis.indices.equilibriumPressure.value_or(0), true, colours.cape);
    shadeBuoyancy(painter, geometry, analysis.parcelPath, analysis.parcelPath.front().pressure,
                  *lfc, false, colours.cin);
}

void drawParcel(QPainter& painter, const SkewTGeometry& geometry,
                const sounding::SoundingAnalysis& analysis, const QColor& colour) {
    QPolygonF line;
    for (const sounding::ParcelPathPoint& point : analysis.parcelPath)
        line << geometry.point(point.pressure, point.parcel);
    painter.setPen(QPen(colour, 1.5, Qt::DashLine));
    drawOnPlot(painter, geometry, line);
}

// The parcel's temperature at `pressure`, along its path.
std::optional<double> parcelAt(const std::vector<sounding::ParcelPathPoint>& path,
                               double pressure) {
    // The path's pressures fall with the index, so the first pair that encloses `pressure` holds
    // the answer. A pressure below the parcel's start or above the end of its path matches no pair
    // and gives nullopt.
    for (size_t i = 1; i < path.size(); ++i)
        if (path[i].pressure <= pressure && path[i - 1].pressure >= pressure) {
            // The weight is linear in log pressure, in step with shadeBuoyancy(). At 775 hPa
            // between 850 and 700 it is ln(850/775) / ln(850/700), about 0.48, so a parcel going
            // from 10° to 0° is at about 5.2°.
            const double f = std::log(path[i - 1].pressure / pressure) /
                             std::log(path[i - 1].pressure / path[i].pressure);
            return path[i - 1].parcel + f * (path[i].parcel - path[i - 1].parcel);
        }
    return std::nullopt;
}

// The parcel's lifted condensation level, level of free convection and equilibrium level: a
// stroke across its path and the level's name beside it.
void markParcelLevels(QPainter& painter, const SkewTGeometry& geometry,
                      const sounding::SoundingAnalysis& analysis, const QColor& colour) {
    // The names are stored untranslated, marked for the translation tools alone, and go through
    // text() when they are drawn.
    const struct {
        std::optional<double> pressure;
        const char* name;
    } levels[] = {
        {analysis.indices.lclPressure, QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SkewT", "LCL")},
        {analysis.indices.freeConvectionPressure,
         QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SkewT", "LFC")},
        {analysis.indices.equilibriumPressure,
         QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SkewT", "EL")},
    };
    const QFontMetricsF metrics(painter.font());
    painter.setPen(QPen(colour, 2));
    for (const auto& level : levels) {
        if (!level.pressure)
            continue;
        // The analysis gives these levels as pressures; the temperature that places the mark
        // across the dashed line has to be read off the path.
        const std::optional<double> parcel = parcelAt(analysis.parcelPath, *level.pressure);
        if (!parcel)
            continue;
        const QPointF at = geometry.point(*level.pressure, *parcel);
        // A level whose point falls outside the plot gets neither stroke nor name, since neither
        // goes through drawOnPlot().
        if (!geometry.plot().contains(at))
            continue;
        painter.drawLine(at - QPointF(10, 0), at + QPointF(10, 0));
        const QString name = text(level.name);
        // The stroke ends 10 to the right of the path, so the name starts 3 beyond it, centred on
        // the level's height.
        const QRectF box(at.x() + 13, at.y() - metrics.height() / 2,
                         metrics.horizontalAdvance(name) + 2, metrics.height());
        // Near the right edge the box is cut to the plot, so a long name is clipped there instead
        // of running into the barbs.
        painter.drawText(box.intersected(geometry.plot()), Qt::AlignLeft | Qt::AlignVCenter, name);
    }
}

// Heights above the ground every kilometre, inside the plot's left edge, beside the pressures.
void drawHeights(QPainter& painter, const SkewTGeometry& geometry,
                 const sounding::Sounding& sounding, const QColor& colour) {
    // The profile is built only when at least two levels carry a temperature; with fewer, no
    // heights are drawn.
    if (std::count_if(sounding.levels.begin(), sounding.levels.end(),
                      [](const sounding::SoundingLevel& l) { return l.temperature.has_value(); }) <
        2)
        return;
    const sounding::Profile profile(sounding.levels);
    const QFontMetricsF metrics(painter.font());
    const QRectF& plot = geometry.plot();
    painter.setPen(colour);
    // A start far below any real position lets the first label through the spacing test; y grows
    // downwards, so heights going up give falling values.
    double lastY = std::numeric_limits<double>::max();
    // There is no last kilometre set: the loop ends when the profile has no pressure for the
    // height or the pressure passes the top of the diagram.
    for (int km = 1;; ++km) {
        const std::optional<double> pressure = profile.pressureAboveGround(km * 1000.0);
        if (!pressure || *pressure < SkewTGeometry::topPressure)
            break;
        const double y = geometry.y(*pressure);
        // The gap is measured from the last label drawn, not the last one considered. With text 14
        // high and kilometres 10 apart, every second one is drawn. A height still below the plot
        // is passed over without ending the loop.
        if (y > plot.bottom() || lastY - y < metrics.height())
            continue;
        painter.drawText(
            QRectF(plot.left() + 4, y - metrics.height() / 2, plot.width() / 3, metrics.height()),
            Qt::AlignLeft | Qt::AlignVCenter,
            text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SkewT", "%1 km"))
                .arg(numbers::formatNumber(km, numbers::NumberPattern::Whole)));
        lastY = y;
    }
}

// Barbs down the right side, thinned so that they do not overlap.
void drawWinds(QPainter& painter, const SkewTGeometry& geometry, const sounding::Sounding& sounding,
               const QColor& colour) {
    painter.setPen(QPen(colour, 1.2));
    // A brush in the pen's colour is there for whatever filled shapes the barb has; it is taken
    // off again after the loop.
    painter.setBrush(colour);
    const double x = geometry.plot().right() + barbLength + 6;
    double lastY = std::numeric_limits<double>::max();
    for (const sounding::SoundingLevel& level : sounding.levels) {
        if (!level.windDirection || !level.windSpeed || level.pressure < SkewTGeometry::topPressure)
            continue;
        const double y = geometry.y(level.pressure);
        // Barbs closer than 24 (0.8 of 30) to the last one drawn are left out. A level that lies
        // lower than the last one drawn gives a negative gap and is left out too.
        if (y > geometry.plot().bottom() || lastY - y < barbLength * 0.8)
            continue;
        drawWindBarb(painter, QPointF(x, y), *level.windDirection, *level.windSpeed, barbLength);
        lastY = y;
    }
    painter.setBrush(Qt::NoBrush);
}

// Writes the pressures left of the plot and the temperatures below it, with the units at the ends
// of the two scales. It relies on the margins that skewTGeometry() leaves for text in the same
// font.
void drawScales(QPainter& painter, const SkewTGeometry& geometry, const Colours& colours) {
    const QFontMetricsF metrics(painter.font());
    const QRectF& plot = geometry.plot();
    painter.setPen(colours.text);
    for (const double p : isobars)
        painter.drawText(
            QRectF(0, geometry.y(p) - metrics.height() / 2, plot.left() - 4, metrics.height()),
            Qt::AlignRight | Qt::AlignVCenter, QString::number(p));
    // Every isotherm's label where there is room for it, every second where there is not.
    const double tenDegrees = plot.width() / (geometry.warmest() - geometry.coldest()) * 10;
    // The widest label expected, with 6 to spare, must fit in the width of ten degrees. A plot 400
    // wide spanning 80° gives 50 per ten degrees, so labels up to 44 wide still come every 10°.
    const double every =
        tenDegrees >= metrics.horizontalAdvance(QStringLiteral("-100")) + 6 ? 10 : 20;
    const double unitLeft = plot.right() + 12;
    // Starts at the first multiple of the step inside the range: from a coldest of -37° that is
    // -30° in steps of 10 and -20° in steps of 20.
    for (double t = std::ceil(geometry.coldest() / every) * every; t <= geometry.warmest();
         t += every) {
        // Isotherms lean, so their labels stand where they meet the bottom edge, at the bottom
        // pressure.
        const double x = geometry.point(SkewTGeometry::bottomPressure, t).x();
        // Half a label is taken as 15 wide. The unit starts 12 right of the plot, so a label
        // centred closer than 3 to the right edge would touch it and is dropped.
        if (x + 15 > unitLeft)
            continue;
        painter.drawText(QRectF(x - 30, plot.bottom() + 2, 60, metrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop,
                         numbers::formatNumber(t, numbers::NumberPattern::Whole));
    }
    painter.drawText(
        QRectF(0, plot.top() - metrics.height() - 4, plot.left() - 4, metrics.height()),
        Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("hPa"));
    painter.drawText(QRectF(unitLeft, plot.bottom() + 2, 60, metrics.height()),
                     Qt::AlignLeft | Qt::AlignTop, QStringLiteral("°C"));
}

// The temperatures the diagram must hold: the sounding's and the parcel's.
std::vector<SkewTSample> samplesOf(const SkewTContent& content) {
    // An empty result stands for a diagram without a sounding; fittedSkewTGeometry() gets it just
    // the same.
    std::vector<SkewTSample> samples;
    if (!content.sounding)
        return samples;
    for (const sounding::SoundingLevel& level : content.sounding->levels) {
        // Levels off the pressure scale are not drawn inside the plot, so their temperatures must
        // not stretch its axis.
        if (level.pressure < SkewTGeometry::topPressure ||
            level.pressure > SkewTGeometry::bottomPressure)
            continue;
        for (const std::optional<double>& celsius : {level.temperature, level.dewpoint})
            if (celsius)
                samples.push_back({level.pressure, *celsius});
    }
    // The parcel can be warmer than any reported temperature, so its path counts as well; the part
    // above the diagram's top does not.
    if (content.analysis)
        for (const sounding::ParcelPathPoint& point : content.analysis->parcelPath)
            if (point.pressure >= SkewTGeometry::topPressure)
                samples.push_back({point.pressure, point.parcel});
    return samples;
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
    // The box is as wide as the longest name, which changes with the language and the font.
    double width = 0;
    for (const auto& entry : entries)
        width = std::max(width, metrics.horizontalAdvance(entry.name));
    const double line = metrics.height(), swatch = 24;
    // Across: 4 of margin, the 24 of the swatch, 6 of gap, the name with 4 to spare, and 4 of
    // margin, which makes swatch + width + 18. The height holds three rows, so a further entry
    // needs this factor and the loop's bound changed as well.
    QRectF box(geometry.plot().left() + 6, geometry.plot().top() + 6, swatch + width + 18,
               line * 3 + 8);
    QColor back = palette.color(QPalette::Base);
    // Nearly opaque, so that names stay readable over the curves, which still show faintly behind.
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

// Callers that need to turn a point on the widget back into a pressure must pass the same area,
// font and content as the painting, since all three shift the plot or its axis.
SkewTGeometry skewTGeometry(const QRectF& area, const QFont& font, const SkewTContent& content) {
    const QFontMetricsF metrics(font);
    // Room for the widest pressure label, "1000", and the 4 that drawScales() leaves between label
    // and plot.
    const double left = area.left() + metrics.horizontalAdvance(QStringLiteral("1000")) + 10;
    const double top = area.top() + metrics.height() + 8;
    // On the right the margin holds the barbs, at the bottom one line of temperature labels. An
    // area smaller than the margins leaves a plot without positive width or height.
    const QRectF plot(QPointF(left, top), QPointF(area.right() - barbLength * 2 - 8,
                                                  area.bottom() - metrics.height() - 6));
    return fittedSkewTGeometry(plot, samplesOf(content));
}

void paintSkewT(QPainter& painter, const QRectF& area, const SkewTContent& content,
                const QPalette& palette) {
    // Paired with the restore() at the end, so that the caller gets back its own pen, brush and
    // render hints.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const Colours colours(palette);
    painter.fillRect(area, palette.color(QPalette::Base));
    const QFontMetricsF metrics(painter.font());
    // The font is the painter's own, the one the helpers measure with, so the margins match the
    // text drawn into them.
    const SkewTGeometry geometry = skewTGeometry(area, painter.font(), content);
    const QRectF& plot = geometry.plot();
    painter.setPen(colours.text);
    painter.drawText(QRectF(plot.left(), area.top() + 2, plot.width(), metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, content.title);
    // The background comes first, then the shading, then the curves, so that the sounding's lines
    // lie on top of both.
    drawSkewTBackground(painter, geometry, palette);
    if (content.sounding && content.analysis) {
        shadeCapeAndCin(painter, geometry, *content.analysis, colours);
        // Dewpoint goes before temperature: where the air is saturated the two coincide and the
        // temperature line is the one seen.
        drawProfile(painter, geometry, *content.sounding, &sounding::SoundingLevel::dewpoint,
                    colours.dewpoint);
        drawProfile(painter, geometry, *content.sounding, &sounding::SoundingLevel::temperature,
                    colours.temperature);
        drawParcel(painter, geometry, *content.analysis, colours.text);
        markParcelLevels(painter, geometry, *content.analysis, colours.text);
        drawHeights(painter, geometry, *content.sounding, colours.text);
    }
    // The frame and the scales are drawn with or without a sounding, so an empty diagram still
    // shows its axes.
    painter.setPen(QPen(colours.text, 1));
    painter.drawRect(plot);
    drawScales(painter, geometry, colours);
    if (content.sounding)
        drawWinds(painter, geometry, *content.sounding, colours.text);
    // The legend comes last because its backing has to cover the curves that pass under the top
    // left corner.
    drawLegend(painter, geometry, colours, palette);
    painter.restore();
}

} // namespace nimbrel::soundingwindow
