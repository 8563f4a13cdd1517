// SPDX-License-Identifier: MIT
#include "calculators/Conversions.h"
#include "QtPrinting.h"
#include "RecordingSink.h"
#include "calculators/ConversionsPage.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace nimbrel::calculators;
using namespace nimbrel::widgets;

namespace {

using Converted = PageResult<ConvertedLines, ConversionsBox>;

// The three result lines as the page shows them: emptied first, then filled in order.
QStringList resultLines(const Converted& result) {
    QStringList lines{"", "", ""};
    if (const ConvertedLines* converted = valuesOf(result))
        for (qsizetype i = 0; i < converted->size(); ++i)
            lines[i] = converted->at(i);
    return lines;
}

} // namespace

TEST(Conversions, WorkedValuesAndChaining) {
    const struct {
        const char* input;
        const char* unit;
        QStringList lines;
    } cases[] = {
        {"100",
         "Fahrenheit",
         {"100°F converted to Celsius: 37.8°C", "100°F converted to Kelvin: 310.9°K", ""}},
        {"21.37",
         "Celsius",
         {"21.37°C converted to Fahrenheit: 70.5°F", "21.37°C converted to Kelvin: 294.5°K", ""}},
        {"310.93",
         "Kelvin",
         {"310.93°K converted to Fahrenheit: 100.0°F", "310.93°K converted to Celsius: 37.8°C",
          ""}},
        {"5.0",
         "Celsius",
         {"5.0°C converted to Fahrenheit: 41.0°F", "5.0°C converted to Kelvin: 278.1°K", ""}},
        {"1013.25",
         "Millibars",
         {"1013.25 millibars converts to 29.92 Inches of Hg.",
          "1013.25 millibars converts to 101325.00 Pascals.", ""}},
        {"29.92",
         "Inches of Hg",
         {"29.92 Inches of Hg converts to 1013 millibars.",
          "29.92 Inches of Hg converts to 101300.00 pascals.", ""}},
        {"101325",
         "Pascals",
         {"101325 Pascals converts to 1013.25 millibars.",
          "101325 Pascals converts to 29.92 Inches of Hg.", ""}},
        {"1",
         "Inches",
         {"1 Inches converts to 2.54 centimeters.", "1 Inches converts to 25.40 millimeters.", ""}},
        {"1",
         "Centimeters",
         {"1 Centimeters converts to 0.39 inches.", "1 Centimeters converts to 9.91 millimeters.",
          ""}},
        {"10",
         "Millimeters",
         {"10 Millimeters converts to 0.39 inches.", "10 Millimeters converts to 0.99 centimeters.",
          ""}},
        {"60",
         "MPH",
         {"60 MPH converts to 52.2 knots.", "60 MPH converts to 96.6 km/h.",
          "60 MPH converts to 26.8 m/s."}},
        {"10",
         "Knots",
         {"10 Knots converts to 11.5 mph.", "10 Knots converts to 18.5 km/h.",
          "10 Knots converts to 5.1 m/s."}},
        {"100",
         "Kilometers Per Hour",
         {"100 km/h converts to 62.1 mph.", "100 km/h converts to 54.0 knots.",
          "100 km/h converts to 27.8 m/s."}},
        {"10",
         "Meters Per Second",
         {"10 m/s converts to 22.4 mph.", "10 m/s converts to 19.5 knots.",
          "10 m/s converts to 36.1 km/h."}},
        {"45", "Degree -> Direction", {"45 degrees points to Northeast", "", ""}},
    };
    for (const auto& c : cases) {
        const Converted result = convert(QString::fromUtf8(c.input), QString::fromUtf8(c.unit));
        EXPECT_FALSE(problemOf(result)) << c.input << ' ' << c.unit;
        EXPECT_EQ(resultLines(result), c.lines) << c.input << ' ' << c.unit;
    }
}

TEST(Conversions, CompassSectorsIncludeBothBoundsAndLeaveGaps) {
    const struct {
        double bearing;
        const char* point;
    } cases[] = {
        {0, "North"},
        {11.25, "North"},
        {11.26, "North Northeast"},
        {33.75, "North Northeast"},
        {180, "South"},
        {348.75, "North Northwest"},
        {348.76, "North"},
        {360, "North"},
        {11.255, ""},
        {33.755, ""},
        {-5, ""},
        {361, ""},
        {-0.001, ""},
        {360.001, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(compassPoint(c.bearing), QString::fromUtf8(c.point)) << c.bearing;
}

TEST(Conversions, ValidationOrderAndNothingShown) {
    const struct {
        const char* input;
        const char* unit;
        const char* message;
        const char* focus;
    } cases[] = {
        {"", "Fahrenheit", "Please enter a value before hitting the Convert Button!", "txtInput"},
        {"", "", "Please enter a value before hitting the Convert Button!", "txtInput"},
        {"abc", "Fahrenheit", "Please enter a valid number!", ""},
        {"   ", "Fahrenheit", "Please enter a valid number!", ""},
        {"abc", "", "Please enter a valid number!", ""},
        {"1e308", "Celsius", "The value is too large to convert.", ""},
        {"12", "", nullptr, ""},
        {"361", "Degree -> Direction", nullptr, ""},
        {"11.255", "Degree -> Direction", nullptr, ""},
        {"12", "fahrenheit", nullptr, ""},
    };
    for (const auto& c : cases) {
        const Converted result = convert(QString::fromUtf8(c.input), QString::fromUtf8(c.unit));
        EXPECT_EQ(resultLines(result), QStringList({"", "", ""})) << c.input;
        const PageProblem<ConversionsBox>* problem = problemOf(result);
        ASSERT_EQ(problem != nullptr, c.message != nullptr) << c.input;
        if (c.message) {
            EXPECT_EQ(problem->text, QString::fromUtf8(c.message));
            EXPECT_EQ(problem->caption, "Nimbrel");
        }
        const bool focusesInput = problem && problem->focus == ConversionsBox::Input;
        EXPECT_EQ(focusesInput ? "txtInput" : "", QString::fromUtf8(c.focus)) << c.input;
    }
}

class ConversionsPageTest : public ::testing::Test {
protected:
    QString out(int n) {
        return page.findChild<QLabel*>(QStringLiteral("lblOut%1").arg(n))->text();
    }
    void convertAs(const QString& text, const QString& unit) {
        input->setText(text);
        page.selectUnit(unit);
        QTest::mouseClick(page.findChild<QPushButton*>("TempConv"), Qt::LeftButton);
    }

    RecordingSink sink;
    ConversionsPage page{sink};
    QLineEdit* input = page.findChild<QLineEdit*>("txtInput");
    QComboBox* units = page.findChild<QComboBox*>("Conversions");
};

TEST_F(ConversionsPageTest, FailedConvertEmptiesEarlierResultsAndFocusesTheEmptyBox) {
    convertAs("100", "Fahrenheit");
    ASSERT_FALSE(out(1).isEmpty());
    units->setFocus();
    convertAs("", "Fahrenheit");
    EXPECT_EQ(out(1), "");
    EXPECT_EQ(out(2), "");
    ASSERT_EQ(sink.shown.size(), 1);
    EXPECT_EQ(sink.shown[0].text, "Please enter a value before hitting the Convert Button!");
    EXPECT_EQ(page.focusWidget(), input);
}

TEST_F(ConversionsPageTest, PickingAUnitKeepsTheResultsAndResetKeepsTheUnit) {
    convertAs("10", "MPH");
    page.selectUnit("Knots");
    EXPECT_EQ(input->text(), "10");
    EXPECT_EQ(out(3), "10 MPH converts to 4.5 m/s.");
    QTest::mouseClick(page.findChild<QPushButton*>("Command11"), Qt::LeftButton);
    EXPECT_EQ(input->text(), "");
    EXPECT_EQ(out(1) + out(2) + out(3), "");
    EXPECT_EQ(units->currentText(), "Knots");
}

TEST_F(ConversionsPageTest, CopyJoinsTheThreeLinesWithBlanks) {
    QPushButton* copy = page.findChild<QPushButton*>("Command2");
    QTest::mouseClick(copy, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), "  ");
    convertAs("100", "Fahrenheit");
    QTest::mouseClick(copy, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(),
              "100°F converted to Celsius: 37.8°C 100°F converted to Kelvin: 310.9°K ");
    convertAs("45", "Degree -> Direction");
    QTest::mouseClick(copy, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), "45 degrees points to Northeast  ");
}

// The click puts the focus on Convert, and a bad number leaves it there.
TEST_F(ConversionsPageTest, TypedTextIsEchoedAsTypedAndABadNumberKeepsTheFocus) {
    convertAs("<b>1</b>", "Fahrenheit");
    EXPECT_EQ(sink.shown.size(), 1);
    EXPECT_EQ(page.focusWidget(), page.findChild<QPushButton*>("TempConv"));
    convertAs(" 1", "Inches");
    EXPECT_EQ(out(1), " 1 Inches converts to 2.54 centimeters.");
}

// A screen reader picks a unit with the actions Qt offers: pressing an item of the list, open or
// closed, or the arrow keys on the focused list. The page takes the unit however it was picked;
// the pointer moving through the open list picks nothing.
TEST_F(ConversionsPageTest, EveryUnitCanBePickedByAnAssistiveTool) {
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(units)->child(0);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->childCount(), units->count());
    const auto pick = [&](int row) {
        QAccessibleInterface* item = list->child(row);
        ASSERT_EQ(item->text(QAccessible::Name), units->itemText(row));
        item->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_TRUE(QTest::qWaitFor([&] { return units->currentIndex() == row; }, 30000)) << row;
    };
    for (int row = units->count() - 1; row >= 0; --row)
        pick(row);
    pick(10);
    input->setText("10");
    QTest::mouseClick(page.findChild<QPushButton*>("TempConv"), Qt::LeftButton);
    EXPECT_EQ(out(1), "10 Knots converts to 11.5 mph.");

    units->showPopup();
    ASSERT_TRUE(units->view()->isVisible());
    units->view()->setCurrentIndex(units->model()->index(3, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(units->currentIndex(), 10);
    pick(5);
    EXPECT_FALSE(units->view()->isVisible());
    QTest::mouseClick(page.findChild<QPushButton*>("TempConv"), Qt::LeftButton);
    EXPECT_EQ(out(1), "10 Pascals converts to 0.10 millibars.");

    units->setFocus();
    QTest::keyClick(units, Qt::Key_Down);
    EXPECT_EQ(units->currentText(), "Inches");
    QTest::mouseClick(page.findChild<QPushButton*>("TempConv"), Qt::LeftButton);
    EXPECT_EQ(out(1), "10 Inches converts to 25.40 centimeters.");
}
