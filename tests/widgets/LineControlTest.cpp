// SPDX-License-Identifier: MIT
#include "widgets/LineControl.h"

#include <QAccessible>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

using namespace nimbrel::widgets;

using nimbrel::widgets::LineControl;

// The two lines of an etched rule lie a few twips apart; each must keep a pixel row of its own.
TEST(LineControl, TheTwoLinesOfAnEtchedRuleKeepRowsOfTheirOwn) {
    const struct {
        int shadowY;
        int highlightY;
    } rules[] = {{7, 9}, {1260, 1273}};
    for (const auto& rule : rules) {
        QWidget parent;
        parent.resize(400, 200);
        LineControl shadow("shadow", LineControl::Shadow, 0, 4000, rule.shadowY, &parent);
        LineControl highlight("highlight", LineControl::Highlight, 0, 4000, rule.highlightY,
                              &parent);
        EXPECT_EQ(highlight.y(), shadow.y() + 1) << rule.shadowY;

        // Both rows show on screen, the grey one above the white one.
        const QImage image = parent.grab().toImage();
        EXPECT_EQ(QColor(image.pixel(50, shadow.y())), QColor(0x80, 0x80, 0x80));
        EXPECT_EQ(QColor(image.pixel(50, highlight.y())), QColor(Qt::white));
    }
}

TEST(LineControl, OnADarkPaletteTheRuleTakesThePalettesOwnShades) {
    QWidget parent;
    LineControl shadow("shadow", LineControl::Shadow, 0, 4000, 7, &parent);
    LineControl highlight("highlight", LineControl::Highlight, 0, 4000, 9, &parent);
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Light, QColor(90, 90, 90));
    dark.setColor(QPalette::Dark, QColor(30, 30, 30));
    parent.setPalette(dark);
    EXPECT_EQ(shadow.colour(), QColor(30, 30, 30));
    EXPECT_EQ(highlight.colour(), QColor(90, 90, 90));
    parent.setPalette(QPalette(QColor(239, 239, 239)));
    EXPECT_EQ(highlight.colour(), QColor(Qt::white));
}

TEST(LineControl, IsASeparatorToAssistiveTools) {
    QWidget parent;
    LineControl line("Line1", LineControl::Shadow, 0, 4000, 7, &parent);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&line)->role(), QAccessible::Separator);
}
