// SPDX-License-Identifier: MIT
#include "widgets/PaletteShades.h"

#include <QHash>
#include <QImage>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace nimbrel::widgets {
namespace {

double linear(double channel) {
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

} // namespace

bool isDarkPalette(const QPalette& palette) {
    return luminance(palette.color(QPalette::Window)) <
           luminance(palette.color(QPalette::WindowText));
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Lightness moves in small steps away from the backgrounds', keeping hue and saturation; at the
// end of the scale white or black reaches the contrast on any background dark or light enough to
// need it.
QColor shadeWithContrast(const QColor& designed, const QList<QColor>& backgrounds,
                         double contrast) {
    const auto reads = [&](const QColor& colour) {
        return std::all_of(backgrounds.begin(), backgrounds.end(), [&](const QColor& background) {
            return contrastRatio(colour, background) >= contrast;
        });
    };
    if (reads(designed) || backgrounds.isEmpty())
        return designed;
    double meanLuminance = 0;
    for (const QColor& background : backgrounds)
        meanLuminance += luminance(background) / static_cast<double>(backgrounds.size());
    // Black and white read equally well on a background of this luminance.
    const bool lighten = meanLuminance < 0.18;
    const QColor hsl = designed.toHsl();
    for (int step = 1; step <= 100; ++step) {
        const double lightness = lighten ? hsl.lightnessF() + (1.0 - hsl.lightnessF()) * step / 100
                                         : hsl.lightnessF() * (100 - step) / 100;
        const QColor candidate =
            QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), lightness).toRgb();
        if (reads(candidate))
            return candidate;
    }
    return lighten ? QColor(Qt::white) : QColor(Qt::black);
}

QColor mostPaintedColour(const QImage& image) {
    QHash<QRgb, int> counts;
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            ++counts[pixels.pixel(x, y)];
    QRgb most = 0;
    int mostCount = 0;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        if (it.value() > mostCount) {
            most = it.key();
            mostCount = it.value();
        }
    return QColor(most);
}

QColor paintedBehind(QWidget* widget) {
    QWidget* window = widget->window();
    const QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
    return mostPaintedColour(window->grab(area).toImage());
}

} // namespace nimbrel::widgets
