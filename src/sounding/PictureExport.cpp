// SPDX-License-Identifier: MIT
#include "sounding/PictureExport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace nimbrel {
namespace {

QByteArray svgDrawing(const SkewTContent& content, QSize size, const QPalette& palette) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(content.title);
    QPainter painter(&generator);
    paintSkewT(painter, QRectF(QPointF(0, 0), size), content, palette);
    painter.end();
    return buffer.data();
}

QByteArray pngPicture(const SkewTContent& content, QSize size, const QPalette& palette) {
    QImage image(size * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    QPainter painter(&image);
    paintSkewT(painter, QRectF(QPointF(0, 0), size), content, palette);
    painter.end();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

} // namespace

QString saveSkewTPicture(const QString& path, const SkewTContent& content, QSize size,
                         const QPalette& palette) {
    const QByteArray bytes = path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)
                                 ? svgDrawing(content, size, palette)
                                 : pngPicture(content, size, palette);
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return {};
    return QCoreApplication::translate("nimbrel::SoundingWindow",
                                       "The picture could not be saved in "
                                       "\"%1\": %2")
        .arg(path, file.errorString());
}

} // namespace nimbrel
