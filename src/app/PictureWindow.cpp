// SPDX-License-Identifier: MIT
#include "app/PictureWindow.h"

#include "geometry/Twips.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QScreen>

namespace nimbrel::app {
namespace {

// A high-density screen takes the double-size drawing where there is one, brought smoothly to
// the screen's own density, so the picture keeps its size and gains detail.
QImage readPicture(const QString& path, qreal devicePixelRatio) {
    // The splash waits for this: a plain screen does not even look for the double-size drawing.
    const QString sharper = devicePixelRatio > 1.0 ? highDensityPicturePath(path) : QString();
    if (!sharper.isEmpty()) {
        QImage image = QImageReader(sharper).read();
        if (!image.isNull()) {
            const QSize designed = image.size() / 2;
            if (!qFuzzyCompare(devicePixelRatio, 2.0))
                image = image.scaled(designed * devicePixelRatio, Qt::IgnoreAspectRatio,
                                     Qt::SmoothTransformation);
            image.setDevicePixelRatio(devicePixelRatio);
            return image;
        }
    }
    return QImageReader(path).read();
}

// A missing or unreadable picture leaves the picture box empty, without a word.
void loadPicture(QLabel* picture) {
    const QString path = splashPicturePath();
    if (path.isEmpty())
        return;
    const QImage image = readPicture(path, picture->devicePixelRatioF());
    if (image.isNull())
        return;
    picture->setPixmap(QPixmap::fromImage(image));
    picture->resize(image.deviceIndependentSize().toSize());
}

} // namespace

QString splashPicturePath() {
    const QString name = QStringLiteral("nimbrelsplash.jpg");
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QStringList candidates{
        QDir::current().filePath(name),
        programFolder.filePath(name),
        programFolder.filePath(QStringLiteral("../share/nimbrel/") + name),
    };
    for (const QString& path : candidates)
        if (QFileInfo(path).isFile())
            return path;
    return {};
}

QString highDensityPicturePath(const QString& path) {
    const QFileInfo picture(path);
    const QString sharper = picture.dir().filePath(picture.completeBaseName() +
                                                   QStringLiteral("@2x.") + picture.suffix());
    return QFileInfo(sharper).isFile() ? sharper : QString();
}

QLabel* buildPictureWindow(QFrame* window, int clientWidthTwips, int clientHeightTwips) {
    window->setFrameStyle(QFrame::Panel | QFrame::Raised);
    window->setLineWidth(2);
    const int border = window->frameWidth();
    window->setFixedSize(geometry::twipsToPixels(clientWidthTwips) + 2 * border,
                         geometry::twipsToPixels(clientHeightTwips) + 2 * border);

    auto* picture = new QLabel(window);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setAutoFillBackground(true);
    picture->setBackgroundRole(QPalette::Base);
    picture->setGeometry(border, border, geometry::twipsToPixels(6015),
                         geometry::twipsToPixels(3720));
    loadPicture(picture);
    return picture;
}

void namePicture(QLabel* picture) {
    picture->setAccessibleName(QStringLiteral("Nimbrel"));
}

void centreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    const QSize screenTwips = screen->geometry().size() * geometry::twipsPerPixel;
    const QSize windowTwips = window->frameGeometry().size() * geometry::twipsPerPixel;
    window->move(geometry::twipsToPixels((screenTwips.width() - windowTwips.width()) / 2),
                 geometry::twipsToPixels((screenTwips.height() - windowTwips.height()) / 2));
}

} // namespace nimbrel::app
