// SPDX-License-Identifier: MIT
#include "widgets/PaletteShades.h"

#include <QPalette>
#include <gtest/gtest.h>

using namespace nimbrel::widgets;

namespace {

QPalette paletteOf(QColor window, QColor button, QColor text) {
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::Button, button);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

} // namespace

TEST(PaletteShades, ContrastRunsFromOneForTheSameColourToTwentyOneForBlackOnWhite) {
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(Qt::white, Qt::black), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(QColor(0, 0, 192), QColor(0, 0, 192)), 1.0, 1e-9);
    // The markers' blue on a dark grey window: what made them nearly invisible.
    EXPECT_LT(contrastRatio(QColor(0, 0, 192), QColor(53, 53, 53)), 1.5);
}

TEST(PaletteShades, ADesignedColourStaysWhereItReadsAndIsMadeReadableWhereItDoesNot) {
    const QColor blue(0, 0, 192);
    const struct {
        const char* palette;
        QColor window;
        QColor button;
        QColor text;
        bool dark;
        bool keepsDesigned;
    } cases[] = {
        {"Fusion light", QColor(239, 239, 239), QColor(239, 239, 239), Qt::black, false, true},
        {"white", Qt::white, Qt::white, Qt::black, false, true},
        {"Fusion dark", QColor(53, 53, 53), QColor(53, 53, 53), Qt::white, true, false},
        {"dark with lighter buttons", QColor(34, 32, 32), QColor(66, 66, 69), Qt::white, true,
         false},
        {"black", Qt::black, Qt::black, Qt::white, true, false},
        {"mid grey", QColor(128, 128, 128), QColor(128, 128, 128), Qt::black, false, false},
    };
    for (const auto& c : cases) {
        const QPalette palette = paletteOf(c.window, c.button, c.text);
        EXPECT_EQ(isDarkPalette(palette), c.dark) << c.palette;
        const QColor shown = shadeWithContrast(blue, {c.window, c.button}, readableContrast);
        EXPECT_EQ(shown == blue, c.keepsDesigned) << c.palette;
        EXPECT_GE(contrastRatio(shown, c.window), readableContrast) << c.palette;
        EXPECT_GE(contrastRatio(shown, c.button), readableContrast) << c.palette;
        // Still a blue, where there is room for one.
        if (!c.keepsDesigned && shown != Qt::white && shown != Qt::black) {
            EXPECT_GT(shown.blue(), shown.red()) << c.palette;
        }
    }
}
