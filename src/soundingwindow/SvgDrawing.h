// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <functional>

class QPainter;

namespace nimbrel::soundingwindow {

// The SVG module's one function: an SVG document of `size`, titled `title`, of what `paint`
// draws. The module is a library of its own that links Qt SVG, loaded only when a drawing is
// saved, so that no start of the program pays for loading it.
using SvgDrawingFunction = QByteArray (*)(QSize size, const QString& title,
                                          const std::function<void(QPainter&)>& paint);

inline constexpr const char* svgModuleName = "nimbrel-svg";
inline constexpr const char* svgDrawingSymbol = "nimbrelSvgDrawing";

} // namespace nimbrel::soundingwindow
