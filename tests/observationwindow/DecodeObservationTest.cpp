// SPDX-License-Identifier: MIT
// The window through real events. Reports: denismakhlin/denismakhlin.github.io,
// weather-map/california.js and weatherinfous.js (the public feed's METARs of January 2018).
#include "observationwindow/DecodeObservation.h"
#include "QtPrinting.h"
#include "TabFocus.h"

#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace nimbrel::observations;
using namespace nimbrel::observationwindow;

namespace {

const char* const twoReports =
    "KMDJ 092235Z AUTO 02018KT M1/4SM FZFG OVC003 A3002 RMK A01\n"
    "KBAB 111458Z AUTO 00000KT 10SM BKN110 07/06 A3029 RMK AO2 SLP261 T00690060 53018 $ ZZZ";

} // namespace

class DecodeObservationTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
    }

    template <typename T> T* find(const char* name) { return window.findChild<T*>(name); }
    QTreeWidget* table() { return find<QTreeWidget>("tvDecoded"); }

    void typeReports(const char* text) {
        QPlainTextEdit* box = find<QPlainTextEdit>("txtReports");
        QTest::mouseClick(box->viewport(), Qt::LeftButton);
        const QStringList lines = QString::fromUtf8(text).split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(box, Qt::Key_Return);
            QTest::keyClicks(box, lines[i]);
        }
    }

    QStringList rows(int report) {
        QStringList texts;
        QTreeWidgetItem* top = table()->topLevelItem(report);
        for (int i = 0; top && i < top->childCount(); ++i)
            texts << top->child(i)->text(0) + " | " + top->child(i)->text(1);
        return texts;
    }

    DecodeObservation window{QIcon()};
};

TEST_F(DecodeObservationTest, StartsInTheReportsBoxAndCtrlEnterDecodes) {
    EXPECT_EQ(QApplication::focusWidget(), find<QPlainTextEdit>("txtReports"));
    typeReports(twoReports);
    QTest::keyClick(find<QPlainTextEdit>("txtReports"), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(table()->topLevelItemCount(), 2);
    EXPECT_EQ(table()->topLevelItem(1)->text(1),
              "KBAB 111458Z AUTO 00000KT 10SM BKN110 07/06 A3029 RMK AO2 SLP261 T00690060 53018 $ "
              "ZZZ");
    EXPECT_TRUE(rows(1).contains("SLP261 | sea-level pressure 1026.1 hPa"))
        << qPrintable(rows(1).join("\n"));
    EXPECT_TRUE(rows(1).contains("$ ZZZ | remark, as written")) << qPrintable(rows(1).join("\n"));
    EXPECT_EQ(find<QLabel>("lblSummary")->text(),
              "2 report(s) decoded; 0 group(s) not understood.");
}

TEST_F(DecodeObservationTest, MarksWhatIsNotUnderstoodAndListsWhatFollows) {
    typeReports("K9L2 111458Z AUTO 00000KT 10SM SCT240 M A3026 RMK AO2 SLPNO 53020 FZRANO $");
    QTest::mouseClick(find<QPushButton>("cmdDecode"), Qt::LeftButton);
    EXPECT_TRUE(rows(0).contains("M | Not understood")) << qPrintable(rows(0).join("\n"));
    QTreeWidgetItem* top = table()->topLevelItem(0);
    QTreeWidgetItem* derived = top->child(top->childCount() - 1);
    EXPECT_EQ(derived->text(0), "Derived");
    EXPECT_EQ(derived->child(0)->text(1),
              "flight category VFR (FAA bounds of ceiling and visibility)");
    EXPECT_EQ(find<QLabel>("lblSummary")->text(),
              "1 report(s) decoded; 1 group(s) not understood.");
}

// The hand-off goes with the report chosen in the table, and only where it has both values.
TEST_F(DecodeObservationTest, SendsTheChosenReportsTemperatureAndDewpoint) {
    QSignalSpy handOff(&window, &DecodeObservation::humidityRequested);
    typeReports(twoReports);
    QTest::mouseClick(find<QPushButton>("cmdDecode"), Qt::LeftButton);
    QPushButton* send = find<QPushButton>("cmdHumidity");
    EXPECT_FALSE(send->isEnabled()); // KMDJ has no temperature group
    QTreeWidgetItem* kbab = table()->topLevelItem(1)->child(3);
    table()->scrollToItem(kbab);
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {},
                      table()->visualItemRect(kbab).center());
    ASSERT_TRUE(send->isEnabled());
    tabTo(send);
    QTest::keyClick(send, Qt::Key_Return);
    ASSERT_EQ(handOff.size(), 1);
    EXPECT_EQ(handOff[0][0].toDouble(), 6.9);
    EXPECT_EQ(handOff[0][1].toDouble(), 6.0);
}

// However the screen and the scale, the window opens whole on the screen, its frame included.
TEST_F(DecodeObservationTest, OpensWholeOnItsScreen) {
    const QRect area = window.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(window.frameGeometry()))
        << qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                          .arg(window.frameGeometry().x())
                          .arg(window.frameGeometry().y())
                          .arg(window.frameGeometry().width())
                          .arg(window.frameGeometry().height())
                          .arg(area.width())
                          .arg(area.height()));
}
