// SPDX-License-Identifier: MIT
#include "soundingwindow/DiagramDescriptions.h"

#include "numbers/NumberFormat.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace nimbrel::soundingwindow {
namespace {

// Describes a skew-T and a hodograph in words, from values already computed. Each of the two
// public functions gathers sentences in a list, leaves out those whose values are missing, and
// joins the rest with spaces. All wording passes through text(), which translates in one fixed
// context; the QT_TRANSLATE_NOOP marks must name that same context, or the strings would be
// extracted under one and looked up under another. Shown formats the numbers for the caller's
// locale.
QString text(const char* source) {
    return QCoreApplication::translate("nimbrel::soundingwindow::SoundingWindow", source);
}

struct Shown {
    // Refers to the caller's locale without copying it, so a Shown must not be kept beyond the
    // call that made it.
    const QLocale& locale;

    QString whole(double value) const {
        return numbers::formatNumber(value, numbers::NumberPattern::Whole, locale);
    }
    QString tenth(double value) const {
        return numbers::formatNumber(value, numbers::NumberPattern::OneDecimal, locale);
    }
    QString wind(const sounding::Wind& wind) const {
        // Both values go into one arg() call, which fills the markers in a single pass and never
        // searches the inserted text for further ones.
        return text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow", "%1° %2 kt"))
            .arg(whole(wind.direction), whole(wind.speed));
    }
    // Turns the components back into direction and speed, so (10, 0) reads as 270° 10 kt.
    QString wind(const sounding::WindVector& vector) const {
        return wind(sounding::windOf(vector));
    }
};

// CAPE, CIN and LCL are dropped silently when missing, while a missing level of free convection is
// itself stated. The list is therefore never empty.
QString parcelLevels(const sounding::SoundingIndices& indices, const Shown& shown) {
    QStringList parts;
    if (indices.cape)
        parts << text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow", "CAPE %1 J/kg"))
                     .arg(shown.whole(*indices.cape));
    if (indices.cin)
        parts << text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow", "CIN %1 J/kg"))
                     .arg(shown.whole(*indices.cin));
    if (indices.lclPressure)
        parts << text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow", "LCL %1 hPa"))
                     .arg(shown.whole(*indices.lclPressure));
    parts << (indices.freeConvectionPressure
                  ? text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow", "LFC %1 hPa"))
                        .arg(shown.whole(*indices.freeConvectionPressure))
                  : text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow",
                                           "no level of free convection")));
    // Without a level of free convection there is no free rise for an equilibrium level to end, so
    // neither its value nor its absence is mentioned.
    if (indices.freeConvectionPressure)
        parts << (indices.equilibriumPressure
                      ? text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow",
                                               "EL %1 hPa"))
                            .arg(shown.whole(*indices.equilibriumPressure))
                      : text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow",
                                               "no equilibrium level")));
    return parts.join(QStringLiteral(", "));
}

// The trace's wind `height` metres above the ground, if it reaches there.
std::optional<sounding::WindVector> windAt(const std::vector<HodographPoint>& trace,
                                           double height) {
    // Looks for the first point at or above `height`, which needs the trace to run upwards.
    for (size_t i = 0; i < trace.size(); ++i) {
        if (trace[i].height < height)
            continue;
        // Tested before the index, so that a height equal to the first point's, such as 0 m at the
        // ground, still gets its wind.
        if (trace[i].height == height)
            return trace[i].wind;
        // The trace begins above the height asked for, and there is nothing below to interpolate
        // from.
        if (i == 0)
            return std::nullopt;
        const HodographPoint &a = trace[i - 1], &b = trace[i];
        // Here a.height < height < b.height, so the divisor is positive: 1000 m between points at
        // 900 and 1200 m gives f = 100 / 300, a third of the way from a to b.
        const double f = (height - a.height) / (b.height - a.height);
        return sounding::WindVector{a.wind.u + f * (b.wind.u - a.wind.u),
                                    a.wind.v + f * (b.wind.v - a.wind.v)};
    }
    return std::nullopt;
}

} // namespace

QString skewTDescription(const sounding::Sounding& sounding,
                         const sounding::SoundingAnalysis& analysis,
                         const sounding::SevereParameters& severe, const QString& parcelName,
                         const QLocale& locale) {
    const Shown shown{locale};
    QStringList sentences;
    const auto hasTemperature = [](const sounding::SoundingLevel& level) {
        return level.temperature.has_value();
    };
    // Levels without a temperature are passed over at both ends, so the range covers the drawn
    // temperatures and not the whole list.
    const auto lowest =
        std::find_if(sounding.levels.begin(), sounding.levels.end(), hasTemperature);
    const auto highest =
        std::find_if(sounding.levels.rbegin(), sounding.levels.rend(), hasTemperature);
    // One test serves both searches: if the forward one finds a level, the backward one finds that
    // level or a later one.
    if (lowest != sounding.levels.end())
        sentences << text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow",
                                            "Temperature and dewpoint from %1 to %2 hPa."))
                         .arg(shown.whole(lowest->pressure), shown.whole(highest->pressure));
    // An empty path means no parcel was lifted, and then its levels are left out with it.
    if (!analysis.parcelPath.empty())
        sentences << text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow",
                                            "The path of the parcel lifted, %1: %2."))
                         .arg(parcelName, parcelLevels(analysis.indices, shown));
    QStringList capes;
    // Pairs each parcel with its wording so that one loop handles all three. The members are
    // references into `severe`, not copies, and the names are only marked for translation here;
    // text() looks them up in the loop.
    const struct {
        const std::optional<sounding::LiftedParcel>& parcel;
        const char* name;
    } parcels[] = {
        {severe.surface, QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow",
                                           "surface-based CAPE %1 J/kg")},
        {severe.mixedLayer,
         QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow", "mixed-layer CAPE %1 J/kg")},
        {severe.mostUnstable, QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow",
                                                "most-unstable CAPE %1 J/kg")},
    };
    // A parcel that could not be computed is skipped, whereas one with a CAPE of zero is still
    // reported.
    for (const auto& parcel : parcels)
        if (parcel.parcel)
            capes << text(parcel.name).arg(shown.whole(parcel.parcel->cape));
    if (!capes.isEmpty())
        sentences << text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow",
                                            "With the virtual-temperature correction: %1."))
                         .arg(capes.join(QStringLiteral(", ")));
    return sentences.join(u' ');
}

QString hodographDescription(const HodographContent& content,
                             const sounding::SevereParameters& severe, const QLocale& locale) {
    // Returns before trace.back() is read below, which needs at least one point.
    if (content.empty())
        return text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow",
                                      "The sounding has too few winds for a hodograph."));
    const Shown shown{locale};
    QStringList winds;
    // Kilometres for the wording, times 1000 for the trace's metres. Heights beyond the trace are
    // skipped: one ending at 7.4 km lists the ground, 1, 3 and 6 km.
    for (const double km : {0, 1, 3, 6, 9, 12}) {
        const std::optional<sounding::WindVector> wind = windAt(content.trace, km * 1000);
        if (!wind)
            continue;
        // The exact comparison holds because km comes straight from the list above and is never
        // the result of a calculation.
        winds << (km == 0 ? text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow",
                                                   "%1 at the ground"))
                                .arg(shown.wind(*wind))
                          : text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow",
                                                   "%1 at %2 km"))
                                .arg(shown.wind(*wind), shown.whole(km)));
    }
    // The top is given to a tenth, so 7430 m reads as 7.4 km rather than being rounded to a whole
    // number.
    QStringList sentences{text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow",
                                                 "Winds from the ground to %1 km: %2."))
                              .arg(shown.tenth(content.trace.back().height / 1000),
                                   winds.join(QStringLiteral(", ")))};
    if (severe.shear06)
        sentences << text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow",
                                            "0–6 km shear %1 kt."))
                         .arg(shown.whole(*severe.shear06));
    // Each motion is optional by itself, and the sentence is left out only when all three are
    // missing.
    QStringList motions;
    if (content.stormRight)
        motions << text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow",
                                          "right mover %1"))
                       .arg(shown.wind(*content.stormRight));
    if (content.stormLeft)
        motions << text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow",
                                          "left mover %1"))
                       .arg(shown.wind(*content.stormLeft));
    if (content.meanWind)
        motions << text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow",
                                          "0–6 km mean wind %1"))
                       .arg(shown.wind(*content.meanWind));
    if (!motions.isEmpty())
        sentences << text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow",
                                            "Marked: %1."))
                         .arg(motions.join(QStringLiteral(", ")));
    // One sentence carries both layers, so it needs both values; a single one is not reported
    // alone.
    if (severe.srh01 && severe.srh03)
        sentences << text(
                         QT_TRANSLATE_NOOP(
                             "nimbrel::soundingwindow::SoundingWindow",
                             "Storm-relative helicity %1 m²/s² over 0–1 km, %2 m²/s² over 0–3 km."))
                         .arg(shown.whole(*severe.srh01), shown.whole(*severe.srh03));
    return sentences.join(u' ');
}

} // namespace nimbrel::soundingwindow
