// SPDX-License-Identifier: MIT
// The SVG module (see SvgDrawing.h).
#include "soundingwindow/SvgDrawing.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

extern "C" Q_DECL_EXPORT QByteArray nimbrelSvgDrawing(QSize size, const QString& title,
                                                      const std::function<void(QPainter&)>& paint) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(title);
    QPainter painter(&generator);
    paint(painter);
    painter.end();
    return buffer.data();
}

// The module's function has the type the program calls it by.
static_assert(
    std::is_same_v<decltype(&nimbrelSvgDrawing), nimbrel::soundingwindow::SvgDrawingFunction>);
