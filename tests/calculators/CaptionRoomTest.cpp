// SPDX-License-Identifier: MIT
#include "RecordingSink.h"
#include "calculators/HeatIndexPage.h"
#include "calculators/HumidityPage.h"
#include "calculators/MoisturePage.h"
#include "calculators/WindChillPage.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <gtest/gtest.h>
#include <memory>

using namespace nimbrel::calculators;
using namespace nimbrel::desktop;

namespace {

// Each calculator page's boxes with the unit label beside each.
const struct {
    const char* box;
    const char* unit;
} readings[] = {{"windspeed", "windunit"}, {"temperature", "tunit"}, {"RH", "Label5"},
                {"temp", "tempunit"},      {"txtRHTemp", "lbltemp"}, {"txtRHDew", "lbldew"},
                {"txtDry", "dryunit"},     {"txtWet", "wetunit"},    {"txtPressure", "pressunit"}};

std::vector<std::unique_ptr<QWidget>> calculatorPages(MessageSink& sink) {
    std::vector<std::unique_ptr<QWidget>> pages;
    pages.push_back(std::make_unique<WindChillPage>(sink));
    pages.push_back(std::make_unique<HeatIndexPage>(sink));
    pages.push_back(std::make_unique<HumidityPage>(sink));
    pages.push_back(std::make_unique<MoisturePage>(sink));
    return pages;
}

template <typename Widget>
Widget* find(const std::vector<std::unique_ptr<QWidget>>& pages, const char* name) {
    for (const auto& page : pages)
        if (auto* found = page->findChild<Widget*>(name))
            return found;
    return nullptr;
}

// The width a box's text can take: its contents less the two-pixel margins a line edit keeps.
int textRoom(QLineEdit* box) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    return box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).width() - 4;
}

// The desktop's own font, as designed and wider than designed.
class CaptionRoomTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        QFont font = m_font;
        font.setPointSize(GetParam());
        QApplication::setFont(font);
    }
    void TearDown() override { QApplication::setFont(m_font); }

    RecordingSink sink;

private:
    QFont m_font = QApplication::font();
};

} // namespace

TEST_P(CaptionRoomTest, EveryBoxShowsAWholeStationPressureClearOfItsUnit) {
    const auto pages = calculatorPages(sink);
    for (const auto& reading : readings) {
        auto* box = find<QLineEdit>(pages, reading.box);
        auto* unit = find<QLabel>(pages, reading.unit);
        ASSERT_TRUE(box && unit) << reading.box;
        box->setText("1013.25");
        box->setCursorPosition(0);
        EXPECT_GE(textRoom(box), box->fontMetrics().horizontalAdvance(box->text())) << reading.box;
        EXPECT_GT(unit->x(), box->geometry().right()) << reading.box;
    }
}

TEST_P(CaptionRoomTest, UnitOptionsShowTheirCaptionsInsideTheirFrame) {
    const auto pages = calculatorPages(sink);
    int options = 0;
    for (const auto& page : pages)
        for (auto* option : page->findChildren<QRadioButton*>()) {
            ++options;
            auto* frame = qobject_cast<QFrame*>(option->parentWidget());
            ASSERT_NE(frame, nullptr);
            EXPECT_GE(option->width(), option->sizeHint().width()) << option->text().toStdString();
            EXPECT_LT(option->geometry().right(), frame->width() - frame->frameWidth())
                << option->text().toStdString();
            EXPECT_LE(frame->geometry().right(), page->width()) << option->text().toStdString();
        }
    EXPECT_EQ(options, 8);
}

INSTANTIATE_TEST_SUITE_P(DesignedAndWiderFonts, CaptionRoomTest, ::testing::Values(9, 13));
