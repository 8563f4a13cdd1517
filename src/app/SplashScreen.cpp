// SPDX-License-Identifier: MIT
#include "app/SplashScreen.h"

#include "app/PictureWindow.h"

#include <QTimer>

namespace nimbrel {

SplashScreen::SplashScreen(QWidget* parent)
    : QFrame(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("SplashScreen"));
    buildPictureWindow(this, 6015, 3735);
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

void SplashScreen::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (m_drawn)
        return;
    m_drawn = true;
    QTimer::singleShot(0, this, &SplashScreen::drawn);
}

} // namespace nimbrel
