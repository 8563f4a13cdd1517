// SPDX-License-Identifier: MIT
#include "widgets/TabStrip.h"
#include "widgets/PaletteShades.h"

#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

using namespace nimbrel::widgets;

using nimbrel::widgets::TabStrip;

class TabStripTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* caption : {"First tab", "Second tab", "Third tab", "Fourth tab", "Fifth"})
            strip.addTab(caption, QStringLiteral("tip of %1").arg(caption));
        strip.resize(200, 120);
    }

    TabStrip strip;
};

TEST_F(TabStripTest, WrapsIntoRowsWithEveryTabVisibleAndTheSelectedRowLowest) {
    ASSERT_GE(strip.rowCount(), 2);
    int lowest = 0;
    for (int i = 1; i <= strip.count(); ++i) {
        EXPECT_TRUE(strip.rect().contains(strip.tabRect(i))) << i;
        EXPECT_LT(strip.tabRect(i).bottom(), strip.pageArea().top()) << i;
        lowest = std::max(lowest, strip.tabRect(i).top());
    }
    for (int i : {1, strip.count()}) {
        strip.setSelectedIndex(i);
        EXPECT_EQ(strip.tabRect(i).top(), lowest) << i;
    }
}

TEST_F(TabStripTest, OnlyTheUserSelectingRaisesClick) {
    QSignalSpy clicks(&strip, &TabStrip::clicked);
    strip.setSelectedIndex(3);
    EXPECT_EQ(clicks.count(), 0);
    QTest::mouseClick(&strip, Qt::LeftButton, {}, strip.tabRect(2).center());
    EXPECT_EQ(strip.selectedIndex(), 2);
    QTest::keyClick(&strip, Qt::Key_Left);
    EXPECT_EQ(strip.selectedIndex(), 1);
    QTest::keyClick(&strip, Qt::Key_Left);
    EXPECT_EQ(strip.selectedIndex(), strip.count());
    EXPECT_EQ(clicks.count(), 3);
    QTest::mouseClick(&strip, Qt::LeftButton, {}, strip.pageArea().center());
    EXPECT_EQ(clicks.count(), 3);
    EXPECT_EQ(strip.toolTip(2), "tip of Second tab");
}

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

// The mark stands out from the tab as painted there by at least the contrast asked of focus marks,
// on a light palette and on a dark one, and nothing else changes with the focus.
TEST(TabStrip, ShowsAFocusMarkThatStandsOutOnTheSelectedTabWhileItHasTheKeyboardFocus) {
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    const struct {
        const char* label;
        QPalette palette;
    } palettes[] = {{"light", QPalette(QColor(239, 239, 239))}, {"dark", dark}};
    for (const auto& p : palettes) {
        QWidget window;
        window.setPalette(p.palette);
        auto* before = new QLineEdit(&window);
        auto* strip = new TabStrip(&window);
        strip->setGeometry(0, 30, 320, 200);
        for (const char* caption : {"One", "Two", "Three"})
            strip->addTab(caption, caption);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        before->setFocus();
        const QImage unfocused = strip->grab().toImage();
        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_TRUE(strip->hasFocus());
        const QImage focused = strip->grab().toImage();
        const QRect selected = strip->tabRect(1);
        QImage mark(unfocused.size(), QImage::Format_ARGB32);
        mark.fill(Qt::transparent);
        QImage behind = mark;
        int differing = 0;
        for (int y = 0; y < unfocused.height(); ++y)
            for (int x = 0; x < unfocused.width(); ++x)
                if (unfocused.pixel(x, y) != focused.pixel(x, y)) {
                    EXPECT_TRUE(selected.contains(x, y)) << p.label << ' ' << x << ',' << y;
                    ++differing;
                    mark.setPixel(x, y, focused.pixel(x, y));
                    behind.setPixel(x, y, unfocused.pixel(x, y));
                }
        EXPECT_GT(differing, 2 * selected.width()) << p.label;
        const auto mostPainted = [](const QImage& image) {
            QMap<QRgb, int> counts;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qAlpha(image.pixel(x, y)) == 255)
                        ++counts[image.pixel(x, y)];
            return QColor(std::max_element(counts.begin(), counts.end()).key());
        };
        EXPECT_GE(nimbrel::widgets::contrastRatio(mostPainted(mark), mostPainted(behind)),
                  nimbrel::widgets::focusMarkContrast)
            << p.label;
    }
}
