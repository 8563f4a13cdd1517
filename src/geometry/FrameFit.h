// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QRect>

namespace nimbrel::geometry {

// Where a window's outer `frame` goes so that it lies whole on the available area of the screen
// that holds most of it: no wider or taller than that area, and moved just far enough onto it. A
// frame on no screen is fitted to the first; with no screen at all it stays as it is.
QRect fittedFrame(const QRect& frame, const QList<QRect>& areas);

} // namespace nimbrel::geometry
