// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

namespace nimbrel::geometry {

// How much of a title bar's width must lie on a screen for the user to grab it (or all of a
// narrower window's).
inline constexpr int titleBarGrip = 100;

// Where a window goes whose outer frame is `frame`, with a title bar `titleBarHeight` high along
// its top, so that its title bar can be reached on one of the screens' available `areas`. A
// window whose whole title bar height and a grip of its width lie on one area stays where it is;
// any other is moved just far enough onto the area that needs the shortest move.
QPoint reachablePosition(const QRect& frame, int titleBarHeight, const QList<QRect>& areas);

} // namespace nimbrel::geometry
