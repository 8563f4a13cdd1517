// SPDX-License-Identifier: MIT
#include "QtPrinting.h"
#include "app/AppIcon.h"
#include "app/PictureWindow.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace nimbrel::app;

namespace {

int largestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            for (int d : {p.red() - q.red(), p.green() - q.green(), p.blue() - q.blue(),
                          p.alpha() - q.alpha()})
                largest = std::max(largest, std::abs(d));
        }
    return largest;
}

} // namespace

// At every size a window manager, a tray or a 2x screen asks for, the icon is drawn afresh from
// the scalable picture rather than stretched from a small drawing.
TEST(Artwork, TheIconIsDrawnFromTheScalablePictureAtEverySize) {
    if (!QImageReader::supportedImageFormats().contains("svg"))
        GTEST_SKIP() << "Qt's SVG plug-ins are not installed";
    const QIcon icon = applicationIcon();
    for (int size : {16, 24, 48, 64, 128}) {
        const QImage drawn =
            icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(drawn.size(), QSize(size, size)) << size;
        QImageReader reader(QStringLiteral(":/icons/nimbrel.svg"));
        reader.setScaledSize(QSize(size, size));
        const QImage scalable = reader.read().convertToFormat(QImage::Format_ARGB32);
        EXPECT_LE(largestDifference(drawn, scalable), 8) << size;
    }
    // A 16 pixel icon on a 2x screen has four times the pixels of a plain one.
    EXPECT_EQ(icon.pixmap(QSize(16, 16), 2.0).size(), QSize(32, 32));
}

TEST(Artwork, ADoubleSizePictureIsFoundBesideItsPicture) {
    QTemporaryDir folder;
    const QString picture = folder.filePath("nimbrelsplash.jpg");
    EXPECT_EQ(highDensityPicturePath(picture), "");
    QFile sharper(folder.filePath("nimbrelsplash@2x.jpg"));
    ASSERT_TRUE(sharper.open(QIODevice::WriteOnly));
    sharper.close();
    EXPECT_EQ(highDensityPicturePath(picture), folder.filePath("nimbrelsplash@2x.jpg"));
}

// The two drawings of the splash picture are one picture at two densities.
TEST(Artwork, TheSplashPictureHasADoubleSizeDrawing) {
    const QImage plain(QStringLiteral(NIMBREL_DATA_DIR "/nimbrelsplash.jpg"));
    const QImage sharper(QStringLiteral(NIMBREL_DATA_DIR "/nimbrelsplash@2x.jpg"));
    ASSERT_EQ(plain.size(), QSize(401, 248));
    ASSERT_EQ(sharper.size(), plain.size() * 2);
    const QImage reduced =
        sharper.scaled(plain.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32);
    // Colours agree on the whole; only the finest detail differs.
    long total = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            const QColor a = plain.pixelColor(x, y);
            const QColor b = reduced.pixelColor(x, y);
            total += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                     std::abs(a.blue() - b.blue());
        }
    EXPECT_LT(double(total) / (plain.width() * plain.height() * 3), 6.0);
}
