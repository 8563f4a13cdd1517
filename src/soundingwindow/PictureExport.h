// SPDX-License-Identifier: MIT
#pragma once

#include "soundingwindow/SkewTPainter.h"
#include "system/Outcome.h"

#include <QSize>
#include <QString>
#include <QStringList>

class QPalette;

namespace nimbrel::soundingwindow {

// Where the program keeps its SVG module: beside the program, as in a build, and in its own
// folder of the library folder, where it is installed. Nowhere else: a module is code.
QStringList standardSvgModuleFolders();

// Saves the diagram, drawn at `size`, as an SVG drawing when `path` ends in ".svg" (by the SVG
// module, looked for in `svgModuleFolders`) and as a PNG picture (at twice the size, for sharp
// print) otherwise. The file is written whole or not at all.
system::Outcome<void>
saveSkewTPicture(const QString& path, const SkewTContent& content, QSize size,
                 const QPalette& palette,
                 const QStringList& svgModuleFolders = standardSvgModuleFolders());

} // namespace nimbrel::soundingwindow
