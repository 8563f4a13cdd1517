// SPDX-License-Identifier: MIT
#include "geometry/NormalPlacement.h"

namespace nimbrel::geometry {

// A minimised window keeps its normal place; only a maximised one stands elsewhere.
QPoint normalFramePosition(const WindowPlaceReport& report) {
    if (!report.maximized || !report.normalArea.isValid())
        return report.framePosition;
    return report.normalArea.topLeft() - report.normalFrameOffset.value_or(report.frameOffset);
}

} // namespace nimbrel::geometry
