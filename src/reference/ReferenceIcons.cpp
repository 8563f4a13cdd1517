// SPDX-License-Identifier: MIT
#include "reference/ReferenceIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace nimbrel::reference {
namespace {

// Each picture is drawn on a 32-unit grid and scaled to the size asked for.
using Drawing = std::function<void(QPainter&)>;

const QIcon& drawnOnce(QIcon& icon, const Drawing& draw) {
    if (!icon.isNull())
        return icon;
    for (int size : {16, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / 32.0, size / 32.0);
        draw(painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

void drawBulletin(QPainter& painter) {
    QPainterPath sheet;
    sheet.moveTo(5, 2);
    sheet.lineTo(21, 2);
    sheet.lineTo(27, 8);
    sheet.lineTo(27, 30);
    sheet.lineTo(5, 30);
    sheet.closeSubpath();
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(Qt::white);
    painter.drawPath(sheet);
    painter.setBrush(Qt::lightGray);
    painter.drawPolygon(QPolygonF({QPointF(21, 2), QPointF(21, 8), QPointF(27, 8)}));
    painter.setPen(QPen(Qt::darkBlue, 2));
    for (int y = 12; y <= 26; y += 4)
        painter.drawLine(QPointF(9, y), QPointF(y == 12 ? 17 : 23, y));
}

void drawSpotting(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::darkGray);
    painter.drawEllipse(QRectF(2, 8, 14, 12));
    painter.drawEllipse(QRectF(9, 3, 16, 15));
    painter.drawEllipse(QRectF(18, 9, 12, 11));
    painter.drawRect(QRectF(8, 13, 16, 7));
    painter.setPen(QPen(Qt::darkBlue, 1));
    painter.setBrush(Qt::white);
    for (const QPointF& stone : {QPointF(9, 25), QPointF(16, 28), QPointF(23, 24)})
        painter.drawEllipse(stone, 3, 3);
}

void drawTropical(QPainter& painter) {
    QPainterPath arms;
    arms.moveTo(22, 16);
    arms.cubicTo(23, 8, 17, 4, 9, 4);
    arms.moveTo(10, 16);
    arms.cubicTo(9, 24, 15, 28, 23, 28);
    painter.setPen(QPen(Qt::red, 4, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arms);
    painter.setPen(QPen(Qt::darkRed, 1));
    painter.setBrush(Qt::red);
    painter.drawEllipse(QPointF(16, 16), 6, 6);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(16, 16), 2, 2);
}

} // namespace

const QIcon& ReferenceIcons::bulletin() {
    return drawnOnce(m_bulletin, drawBulletin);
}

const QIcon& ReferenceIcons::spotting() {
    return drawnOnce(m_spotting, drawSpotting);
}

const QIcon& ReferenceIcons::tropical() {
    return drawnOnce(m_tropical, drawTropical);
}

} // namespace nimbrel::reference
