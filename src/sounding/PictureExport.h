// SPDX-License-Identifier: MIT
#pragma once

#include "sounding/SkewTPainter.h"

#include <QSize>
#include <QString>

class QPalette;

namespace nimbrel {

// Saves the diagram, drawn at `size`, as an SVG drawing when `path` ends in ".svg" and as a PNG
// picture (at twice the size, for sharp print) otherwise. The file is written whole or not at
// all. Returns why it could not be saved, or nothing.
QString saveSkewTPicture(const QString& path, const SkewTContent& content, QSize size,
                         const QPalette& palette);

} // namespace nimbrel
