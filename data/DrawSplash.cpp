// SPDX-License-Identifier: MIT
// Draws the splash and About picture, nimbrelsplash.jpg (401 x 248) and its double-size drawing
// nimbrelsplash@2x.jpg, from the same description at both scales. Run by hand after a change:
//   cmake --build build --target draw-splash
//   QT_QPA_PLATFORM=offscreen ./build/data/draw-splash data
// It needs Qt's SVG image plug-in for the icon.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

constexpr int width = 401;
constexpr int height = 248;
constexpr int bandTop = 200;

// Sizes in pixels of the 1x picture; the painter's scale draws the 2x one from the same outlines.
QFont font(int pixels, bool bold) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Text with a soft dark shadow below and to the right, as on the icon's tile.
void drawRaisedText(QPainter& painter, QPointF baseline, const QString& text, const QFont& f,
                    qreal shadow) {
    QPainterPath path;
    path.addText(baseline, f, text);
    painter.fillPath(path.translated(shadow, shadow), QColor(0, 0, 0, 90));
    painter.fillPath(path, Qt::white);
}

void drawBackground(QPainter& painter) {
    QLinearGradient sky(0, 0, 0, bandTop);
    sky.setColorAt(0, QColor(0x2b, 0x62, 0xb3));
    sky.setColorAt(1, QColor(0x8c, 0xba, 0xe8));
    painter.fillRect(QRectF(0, 0, width, bandTop), sky);
    painter.fillRect(QRectF(0, bandTop, width, height - bandTop), QColor(0x1d, 0x4b, 0x8a));
    painter.fillRect(QRectF(0, bandTop, width, 1), QColor(255, 255, 255, 60));
}

void drawIcon(QPainter& painter, const QString& svg, int scale) {
    const QRectF place(26, 41, 94, 94);
    QPainterPath tile;
    tile.addRoundedRect(place.adjusted(3, 4, 3, 4), 18, 18);
    painter.fillPath(tile, QColor(0, 0, 0, 70));
    QImageReader reader(svg);
    reader.setScaledSize(place.size().toSize() * scale);
    const QImage icon = reader.read();
    if (icon.isNull())
        std::fprintf(stderr, "draw-splash: cannot draw %s (is Qt's SVG plug-in there?)\n",
                     qPrintable(svg));
    painter.drawImage(place, icon);
}

// The seven pages of the main window, in the order of its tabs.
void drawPageNames(QPainter& painter) {
    const QString names = QStringLiteral("Conversions · Wind Chill · Heat Index · Time · "
                                         "Humidity · Moisture · Severe");
    const QFont f = font(11, false);
    QPainterPath path;
    path.addText(0, 0, f, names);
    painter.fillPath(path.translated((width - path.boundingRect().width()) / 2, bandTop + 29),
                     Qt::white);
}

QImage drawSplash(const QString& svg, int scale) {
    QImage image(width * scale, height * scale, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    drawBackground(painter);
    drawIcon(painter, svg, scale);
    drawRaisedText(painter, {136, 96}, QStringLiteral("Nimbrel"), font(44, true), 2);
    drawRaisedText(painter, {138, 125}, QStringLiteral("Weather tools for observers,"),
                   font(14, false), 1);
    drawRaisedText(painter, {138, 143}, QStringLiteral("storm spotters and forecasters"),
                   font(14, false), 1);
    drawPageNames(painter);
    return image;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const QString svg = folder + QStringLiteral("/nimbrel.svg");
    const bool saved =
        drawSplash(svg, 1).save(folder + QStringLiteral("/nimbrelsplash.jpg"), "JPEG", 92) &&
        drawSplash(svg, 2).save(folder + QStringLiteral("/nimbrelsplash@2x.jpg"), "JPEG", 92);
    return saved ? 0 : 1;
}
