/*
 * Draws a strip of seven tabs into an image and compares two page-area pixels at the same height,
 * one below the selected tab and one away from it.
 */
#include "platform/TabStrip.h"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

using namespace nimbrel;

TEST(TabStrip, PageAreaBelowTheSelectedTabLooksLikeTheRestOfIt) {
    TabStrip strip;
    strip.resize(320, 200);
    for (const char* caption : {"One", "Two", "Three", "Four", "Five", "Six", "Seven"})
        strip.addTab(caption, caption);
    strip.setSelectedIndex(6);
    const QImage image = strip.grab().toImage();
    const int y = strip.pageArea().top() + 20;
    const QRect selected = strip.tabRect(6);
    const int elsewhere = selected.left() > 20 ? 10 : strip.width() - 10;
    EXPECT_EQ(image.pixel(selected.center().x(), y), image.pixel(elsewhere, y));
}
