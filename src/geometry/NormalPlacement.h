// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>
#include <optional>

namespace nimbrel::geometry {

// What a window reports of its place, as far as its normal (restored) placement goes.
struct WindowPlaceReport {
    bool maximized = false; // maximised or full screen: it stands where its normal place is not
    QPoint framePosition;   // the outer top-left where the window stands now
    QPoint frameOffset;     // its inner area's top-left less its outer top-left, now
    QRect normalArea;       // the inner area it returns to from maximised; invalid when unknown
    // The frame offset it had when last seen in the normal state: a window manager may draw a
    // maximised window with a thinner frame, or none.
    std::optional<QPoint> normalFrameOffset;
};

// The outer top-left of the window's normal placement.
QPoint normalFramePosition(const WindowPlaceReport& report);

} // namespace nimbrel::geometry
