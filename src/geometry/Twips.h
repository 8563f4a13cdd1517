// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

namespace nimbrel::geometry {

// Positions and sizes are designed in twips (1/1440 inch); at 96 dpi a pixel is 15 twips, and
// Qt's device-independent pixels take care of other densities.
inline constexpr double twipsPerPixel = 15.0;

inline int twipsToPixels(double twips) {
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}
inline int pixelsToTwips(int pixels) {
    return static_cast<int>(pixels * twipsPerPixel);
}

// A designed place in twips: left, top, width, height.
struct TwipsBox {
    int left;
    int top;
    int width;
    int height;
};

inline QRect twipsRect(int left, int top, int width, int height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

} // namespace nimbrel::geometry
