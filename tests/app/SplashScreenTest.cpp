// SPDX-License-Identifier: MIT
#include "app/SplashScreen.h"
#include "QtPrinting.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace nimbrel::app;

using nimbrel::app::SplashScreen;

// Showing or naming a child wakes the accessibility bridge, which can take long enough to hold
// the splash back: the picture box joins the window as the window is shown, and is named then.
TEST(SplashScreen, ThePictureIsShownAndNamedWithTheSplash) {
    SplashScreen splash;
    auto* picture = splash.findChild<QLabel*>("Picture1");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->accessibleName(), "");
    splash.show();
    EXPECT_TRUE(picture->isVisible());
    EXPECT_EQ(picture->accessibleName(), "Nimbrel");
    EXPECT_EQ(picture->geometry().topLeft(), QPoint(splash.frameWidth(), splash.frameWidth()));
}
