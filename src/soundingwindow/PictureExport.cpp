// SPDX-License-Identifier: MIT
#include "soundingwindow/PictureExport.h"

#include "soundingwindow/HodographPainter.h"
#include "soundingwindow/SvgDrawing.h"
#include "system/ModuleFunction.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>

namespace nimbrel::soundingwindow {
namespace {

// Draws a skew-T with its hodograph beside it and saves both as one picture. saveSoundingPicture
// picks the format from the path's ending, makes all the bytes in memory and only then opens the
// file, so a missing SVG module leaves what is on disk untouched. Both formats are painted by
// paintPicture and sized by soundingPictureSize, so they share one layout.
QString exportText(const char* source) {
    return QCoreApplication::translate("nimbrel::soundingwindow::SoundingWindow", source);
}

SvgDrawingFunction svgDrawing(const QStringList& folders) {
    // The cast checks nothing: the module's function must have exactly the signature of
    // SvgDrawingFunction. The caller tests the result for null.
    return reinterpret_cast<SvgDrawingFunction>(
        system::moduleFunction(folders, svgModuleName, svgDrawingSymbol));
}

void paintPicture(QPainter& painter, const SoundingPicture& picture, QSize skewTSize,
                  const QPalette& palette) {
    paintSkewT(painter, QRectF(QPointF(0, 0), skewTSize), picture.skewT, palette);
    // The square starts where the skew-T ends: beside one of 800 x 600 it covers x from 800 to
    // 1400.
    const double side = skewTSize.height();
    paintHodograph(painter, QRectF(skewTSize.width(), 0, side, side), picture.hodograph, palette);
}

QByteArray pngPicture(const SoundingPicture& picture, QSize skewTSize, const QPalette& palette) {
    QImage image(soundingPictureSize(skewTSize) * 2, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter opens, so that painting keeps the units of skewTSize: a skew-T of 800
    // x 600 gives 2800 x 1200 pixels.
    image.setDevicePixelRatio(2);
    QPainter painter(&image);
    paintPicture(painter, picture, skewTSize, palette);
    painter.end();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

// Writes every byte or fails: a write the system cut short is tried again for the rest, so that
// the failure carries the system's own reason, a full disk say, not an unknown error.
bool writeWhole(QSaveFile& file, const QByteArray& bytes) {
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        // Zero counts as a failure too, since a write that gets nowhere would repeat for ever.
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

} // namespace

QStringList standardSvgModuleFolders() {
    return system::standardModuleFolders();
}

QSize soundingPictureSize(QSize skewTSize) {
    return {skewTSize.width() + skewTSize.height(), skewTSize.height()};
}

system::Outcome<void> saveSoundingPicture(const QString& path, const SoundingPicture& picture,
                                          QSize skewTSize, const QPalette& palette,
                                          const QStringList& svgModuleFolders) {
    QByteArray bytes;
    // "A.SVG" counts as well; with another ending, or none, the bytes are a PNG.
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        const SvgDrawingFunction drawing = svgDrawing(svgModuleFolders);
        if (!drawing)
            return {exportText(QT_TRANSLATE_NOOP(
                                   "nimbrel::soundingwindow::SoundingWindow",
                                   "No SVG drawing can be made: Nimbrel's part for it (%1) is "
                                   "missing. Save a PNG picture, or install Nimbrel again."))
                        .arg(QLatin1String(svgModuleName))};
        bytes =
            drawing(soundingPictureSize(skewTSize), picture.skewT.title,
                    [&](QPainter& painter) { paintPicture(painter, picture, skewTSize, palette); });
    } else {
        bytes = pngPicture(picture, skewTSize, palette);
    }
    QSaveFile file(path);
    // QSaveFile writes to a temporary file until commit() puts it in place, so an earlier failure
    // leaves the old file as it was.
    if (file.open(QIODevice::WriteOnly) && writeWhole(file, bytes) && file.commit())
        return {};
    return {exportText(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow",
                                         "The picture could not be saved in \"%1\": %2"))
                .arg(path, file.errorString())};
}

} // namespace nimbrel::soundingwindow
