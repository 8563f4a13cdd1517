// SPDX-License-Identifier: MIT
#include "app/SplashScreen.h"

#include "app/PictureWindow.h"

#include <QLabel>
#include <QTimer>
#include <utility>

namespace nimbrel::app {

SplashScreen::SplashScreen(QWidget* parent)
    : QFrame(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("SplashScreen"));
    m_picture = buildPictureWindow(this, 6015, 3735);
    m_picture->hide();
    centreOnScreen(this);

    m_timer2 = new QTimer(this);
    m_timer2->setObjectName(QStringLiteral("Timer2"));
    m_timer2->setInterval(1200);
    m_timer2->setSingleShot(true);
    connect(m_timer2, &QTimer::timeout, this, &SplashScreen::timer2Fired);
}

void SplashScreen::enableTimer2() {
    m_timer2->start();
}

// The first child shown or named wakes Qt's accessibility bridge, which may wait for the
// desktop's message bus; a window shows its children before it asks to be mapped. So the picture
// box is shown and named once the window's own map request is on its way, still well before the
// first paint.
void SplashScreen::setVisible(bool visible) {
    QFrame::setVisible(visible);
    if (visible) {
        m_picture->show();
        namePicture(m_picture);
    }
}

void SplashScreen::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (!std::exchange(m_drawn, true))
        QTimer::singleShot(0, this, &SplashScreen::drawn);
}

} // namespace nimbrel::app
