#include "app/SplashScreen.h"

#include "app/SplashPicture.h"
#include "platform/Placement.h"
#include "platform/Twips.h"

#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

namespace nimbrel {

SplashScreen::SplashScreen(QWidget* parent)
    : QFrame(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("SplashScreen"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    const int border = frameWidth();
    setFixedSize(twipsToPixels(6015) + 2 * border, twipsToPixels(3735) + 2 * border);

    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("Picture1"));
    m_picture->setAccessibleName(QStringLiteral("Nimbrel"));
    m_picture->setAutoFillBackground(true);
    m_picture->setBackgroundRole(QPalette::Base);
    m_picture->setGeometry(border, border, twipsToPixels(6015), twipsToPixels(3720));

    m_timer2 = new QTimer(this);
    m_timer2->setObjectName(QStringLiteral("Timer2"));
    m_timer2->setInterval(1200);
    m_timer2->setSingleShot(true);
    connect(m_timer2, &QTimer::timeout, this, &SplashScreen::timer2Fired);

    loadPicture();
    centreOnScreen();
}

void SplashScreen::enableTimer2() {
    m_timer2->start();
}

// A missing or unreadable picture leaves the picture area empty, without a word.
void SplashScreen::loadPicture() {
    const QString path = splashPicturePath();
    if (path.isEmpty())
        return;
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        return;
    m_picture->setPixmap(QPixmap::fromImage(image));
    m_picture->resize(image.size());
}

void SplashScreen::centreOnScreen() {
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    const QSize screenTwips = screen->geometry().size() * twipsPerPixel;
    const QSize windowTwips = size() * twipsPerPixel;
    move(twipsToPixels((screenTwips.width() - windowTwips.width()) / 2),
         twipsToPixels((screenTwips.height() - windowTwips.height()) / 2));
}

} // namespace nimbrel
