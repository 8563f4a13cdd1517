// SPDX-License-Identifier: MIT
#pragma once

#include "sounding/Sounding.h"
#include "sounding/SoundingAnalysis.h"
#include "soundingwindow/SkewTGeometry.h"

#include <QRectF>
#include <QString>

class QFont;
class QPainter;
class QPalette;

namespace nimbrel::soundingwindow {

// What a skew-T diagram shows: a sounding and its analysis, or an empty diagram without them.
struct SkewTContent {
    const sounding::Sounding* sounding = nullptr;
    const sounding::SoundingAnalysis* analysis = nullptr;
    QString title;
};

// Where the diagram lies when `content` is drawn into `area` with `font`: its plot, and the
// temperatures its bottom edge spans, which follow the sounding's and the plot's width.
SkewTGeometry skewTGeometry(const QRectF& area, const QFont& font, const SkewTContent& content);

// Draws a skew-T log-p diagram into `area`: isobars, isotherms leaning 45°, dry and moist
// adiabats and lines of equal mixing ratio behind the sounding's temperature and dewpoint, the
// parcel's path with its CAPE and CIN shaded and its LCL, LFC and EL marked, heights above the
// ground in kilometres, and wind barbs down the right side. Colours come from
// `palette`, so the diagram reads on light and dark desktops alike. The same drawing serves the
// window and the saved pictures.
void paintSkewT(QPainter& painter, const QRectF& area, const SkewTContent& content,
                const QPalette& palette);

} // namespace nimbrel::soundingwindow
