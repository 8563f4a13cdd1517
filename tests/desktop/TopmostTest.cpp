// SPDX-License-Identifier: MIT
#include "desktop/Topmost.h"

#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

using namespace nimbrel::desktop;

TEST(Topmost, ChangesOnlyTheStackingOfAShownWindow) {
    QWidget window;
    window.setGeometry(100, 80, 200, 50);
    window.show();
    const WId native = window.winId();
    const QRect place = window.geometry();
    for (bool onTop : {true, false}) {
        setAlwaysOnTop(&window, onTop);
        EXPECT_EQ(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);
        EXPECT_EQ(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), onTop);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.winId(), native);
        EXPECT_EQ(window.geometry(), place);
    }
}

TEST(Topmost, AWindowNotYetShownIsCreatedOnTop) {
    QWidget window;
    setAlwaysOnTop(&window, true);
    window.show();
    EXPECT_TRUE(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
}
