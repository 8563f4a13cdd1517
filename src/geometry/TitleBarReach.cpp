// SPDX-License-Identifier: MIT
#include "geometry/TitleBarReach.h"

#include <algorithm>
#include <limits>

namespace nimbrel::geometry {
namespace {

// The nearest place at which the title bar is reachable on `area`. An area too small for the
// title bar keeps its top edge and left grip on it.
QPoint reachableOn(const QRect& frame, int titleBarHeight, const QRect& area) {
    const int grip = std::min(frame.width(), titleBarGrip);
    const int lowestTop = std::max(area.top(), area.bottom() + 1 - titleBarHeight);
    const int leftmost = area.left() + grip - frame.width();
    const int rightmost = std::max(leftmost, area.right() + 1 - grip);
    return {std::clamp(frame.left(), leftmost, rightmost),
            std::clamp(frame.top(), area.top(), lowestTop)};
}

} // namespace

QPoint reachablePosition(const QRect& frame, int titleBarHeight, const QList<QRect>& areas) {
    QPoint best = frame.topLeft();
    int shortest = std::numeric_limits<int>::max();
    for (const QRect& area : areas) {
        const QPoint place = reachableOn(frame, titleBarHeight, area);
        const int move = (place - frame.topLeft()).manhattanLength();
        if (move < shortest) {
            shortest = move;
            best = place;
        }
    }
    return best;
}

} // namespace nimbrel::geometry
