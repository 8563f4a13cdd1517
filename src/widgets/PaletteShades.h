// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QList>

class QImage;
class QPalette;
class QWidget;

namespace nimbrel::widgets {

// Whether a palette draws light text on a dark window, as a dark desktop theme does.
bool isDarkPalette(const QPalette& palette);

// How far apart two colours are to the eye: from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// The contrast that text must keep against its background to be read comfortably.
inline constexpr double readableContrast = 4.5;
// The contrast that a focus mark must keep against the colours beside it to be seen.
inline constexpr double focusMarkContrast = 3.0;

// `designed` itself where it keeps `contrast` against every one of `backgrounds`; otherwise the
// same hue made lighter or darker, just far enough to reach it against all of them.
QColor shadeWithContrast(const QColor& designed, const QList<QColor>& backgrounds, double contrast);

// The colour that covers most of an image.
QColor mostPaintedColour(const QImage& image);

// The colour that the widget's window paints most where the widget lies: what is actually seen
// behind it, whichever colour of the palette the style took for it.
QColor paintedBehind(QWidget* widget);

} // namespace nimbrel::widgets
