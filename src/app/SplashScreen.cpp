// SPDX-License-Identifier: MIT
#include "app/SplashScreen.h"

#include "app/PictureWindow.h"

#include <QTimer>
#include <utility>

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
    if (!std::exchange(m_painted, true))
        Q_EMIT firstPainted();
}

} // namespace nimbrel
