// SPDX-License-Identifier: MIT
#include "geometry/FrameFit.h"

#include <algorithm>

namespace nimbrel::geometry {
namespace {

// Fits a window's frame onto the screen area it overlaps most, shrinking it first and then moving
// it.
qint64 overlap(const QRect& frame, const QRect& area) {
    const QRect common = frame.intersected(area);
    return qint64(common.width()) * common.height();
}

} // namespace

QRect fittedFrame(const QRect& frame, const QList<QRect>& areas) {
    if (areas.isEmpty())
        return frame;
    // max_element() keeps the first of equals, so a frame that overlaps nothing gets the first
    // area.
    const QRect area =
        *std::max_element(areas.begin(), areas.end(), [&](const QRect& a, const QRect& b) {
            return overlap(frame, a) < overlap(frame, b);
        });
    const QSize size = frame.size().boundedTo(area.size());
    // QRect::right() is left + width - 1, hence the + 1: on an area 0 to 1919, a frame 800 wide at
    // 1500 moves to 1120. The bounded size keeps clamp()'s limits in order.
    const int left = std::clamp(frame.left(), area.left(), area.right() + 1 - size.width());
    const int top = std::clamp(frame.top(), area.top(), area.bottom() + 1 - size.height());
    return {QPoint(left, top), size};
}

} // namespace nimbrel::geometry
