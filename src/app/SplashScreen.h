// SPDX-License-Identifier: MIT
#pragma once

#include <QFrame>

class QLabel;
class QTimer;

namespace nimbrel::app {

// The borderless start-up picture, centred on the screen, with Timer2 that hands over to the
// main window.
class SplashScreen : public QFrame {
    Q_OBJECT

public:
    explicit SplashScreen(QWidget* parent = nullptr);

    void enableTimer2();
    void setVisible(bool visible) override;

Q_SIGNALS:
    void timer2Fired();
    // The splash has been drawn on screen once: what it needs not wait for can follow now.
    void drawn();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_picture = nullptr;
    QTimer* m_timer2 = nullptr;
    bool m_drawn = false;
};

} // namespace nimbrel::app
