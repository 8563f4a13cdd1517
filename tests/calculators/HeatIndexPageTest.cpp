// SPDX-License-Identifier: MIT
#include "calculators/HeatIndexPage.h"
#include "PageHarness.h"
#include "QtPrinting.h"
#include "widgets/PaletteShades.h"
#include "widgets/TabStrip.h"

#include <QPushButton>
#include <QTest>

using namespace nimbrel::calculators;
using namespace nimbrel::widgets;

namespace {

const std::initializer_list<const char*> results{"outf", "outc", "optf", "optc"};

} // namespace

using HeatIndexPageTest = PageHarness<HeatIndexPage>;

TEST_F(HeatIndexPageTest, UnitOptionClearsResultsAndMarkersButKeepsTheValues) {
    type("RH", "50");
    type("temp", "32");
    click("CelsiusOption");
    click("Command7");
    EXPECT_EQ(texts(results), QStringList({"93.9", "34.4", "", "->"}));
    click("FahrenheitOption");
    EXPECT_EQ(texts(results), QStringList({"", "", "", ""}));
    EXPECT_EQ(texts({"RH", "temp", "tempunit"}), QStringList({"50", "32", "°F"}));
}

TEST_F(HeatIndexPageTest, HumidityFromElsewhereKeepsTheResultsAndResetKeepsTheUnit) {
    page.fahrenheitOptionClicked();
    type("RH", "50");
    type("temp", "90");
    click("Command7");
    page.setHumidity(58.7);
    EXPECT_EQ(texts(results), QStringList({"94.6", "34.8", "->", ""}));
    type("RH", "100.5");
    click("Command7");
    EXPECT_EQ(text("outf"), "94.6");
    click("Command8");
    EXPECT_EQ(texts({"RH", "temp", "outf", "outc", "optf", "optc"}),
              QStringList({"", "", "", "", "", ""}));
    EXPECT_EQ(text("tempunit"), "°F");
    EXPECT_TRUE(isChecked("FahrenheitOption"));
}

// The markers keep their dark blue where it reads and turn a blue that reads on a dark desktop,
// measured against the colour painted behind them: the page lies over a tab strip, whose page
// area the style paints in a shade of its own. They follow the palette when the user changes it.
TEST(HeatIndexMarkers, ReadAgainstWhatIsPaintedBehindThemOnLightAndDarkPalettes) {
    const QColor designed(0, 0, 192);
    const struct {
        const char* label;
        QColor window;
        QColor button;
        bool keepsDesigned;
    } palettes[] = {
        {"light", QColor(239, 239, 239), QColor(239, 239, 239), true},
        {"dark", QColor(53, 53, 53), QColor(53, 53, 53), false},
        {"dark with lighter buttons", QColor(34, 32, 32), QColor(66, 66, 69), false},
    };
    RecordingSink sink;
    QWidget window;
    auto* strip = new TabStrip(&window);
    strip->addTab("Heat Index", "Heat Index");
    strip->setGeometry(0, 0, 340, 220);
    auto* page = new HeatIndexPage(sink, &window);
    page->setGeometry(strip->pageArea().translated(0, 2).adjusted(4, 0, -4, -4));
    window.resize(340, 220);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    page->findChild<QLineEdit*>("RH")->setText("50");
    page->findChild<QLineEdit*>("temp")->setText("90");
    clickButton(page->findChild<QPushButton*>("Command7"));
    auto* marker = page->findChild<QLabel*>("optf");
    ASSERT_EQ(marker->text(), "->");
    for (const auto& p : palettes) {
        QPalette palette(p.window);
        palette.setColor(QPalette::Button, p.button);
        palette.setColor(QPalette::WindowText, p.keepsDesigned ? Qt::black : Qt::white);
        window.setPalette(palette);
        const QColor shown = marker->palette().color(QPalette::WindowText);
        const QColor behind = mostPaintedColour(
            window.grab(QRect(marker->mapTo(&window, QPoint()), marker->size())).toImage());
        EXPECT_EQ(shown == designed, p.keepsDesigned) << p.label;
        EXPECT_GE(contrastRatio(shown, behind), readableContrast) << p.label;
        EXPECT_GT(shown.blue(), shown.red()) << p.label;
        // Only the text colour is the marker's own.
        EXPECT_EQ(marker->palette().color(QPalette::Window), p.window) << p.label;
    }
}

// The logic names the box a problem belongs to; the page must focus that very box.
TEST_F(HeatIndexPageTest, EachMissingValueFocusesItsOwnBox) {
    const struct {
        const char* humidity;
        const char* temperature;
        const char* focused;
    } cases[] = {{"", "90", "RH"}, {"50", "", "temp"}};
    for (const auto& c : cases) {
        type("RH", c.humidity);
        type("temp", c.temperature);
        click("Command7");
        EXPECT_EQ(page.focusWidget(), box(c.focused)) << c.humidity << " / " << c.temperature;
    }
}
