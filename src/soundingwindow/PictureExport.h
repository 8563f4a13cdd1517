// SPDX-License-Identifier: MIT
#pragma once

#include "soundingwindow/HodographContent.h"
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

// What a saved picture shows: the skew-T and, beside it, the hodograph.
struct SoundingPicture {
    SkewTContent skewT;
    HodographContent hodograph;
};

// The picture's size for a skew-T of `skewTSize`: the hodograph is a square as tall as it.
QSize soundingPictureSize(QSize skewTSize);

// Saves the picture, its skew-T drawn at `skewTSize`, as an SVG drawing when `path` ends in
// ".svg" (by the SVG module, looked for in `svgModuleFolders`) and as a PNG picture (at twice
// the size, for sharp print) otherwise. The file is written whole or not at all.
system::Outcome<void>
saveSoundingPicture(const QString& path, const SoundingPicture& picture, QSize skewTSize,
                    const QPalette& palette,
                    const QStringList& svgModuleFolders = standardSvgModuleFolders());

} // namespace nimbrel::soundingwindow
