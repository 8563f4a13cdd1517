// SPDX-License-Identifier: MIT
// The window through real events. Reports: denismakhlin/denismakhlin.github.io,
// weather-map/california.js and weatherinfous.js (the public feed's METARs of January 2018).
#include "observationwindow/DecodeObservation.h"
#include "QtPrinting.h"
#include "TabFocus.h"
#include "TypeLines.h"

#include <QAccessible>
#include <QClipboard>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace nimbrel::observations;
using namespace nimbrel::observationwindow;

namespace {

const char* const twoReports =
    "KMDJ 092235Z AUTO 02018KT M1/4SM FZFG OVC003 A3002 RMK A01\n"
    "KBAB 111458Z AUTO 00000KT 10SM BKN110 07/06 A3029 RMK AO2 SLP261 T00690060 53018 $ ZZZ";

// The names a screen reader reads for the rows of a table, both cells of a row on a line.
QStringList rowsRead(QAccessibleInterface* table) {
    QStringList rows;
    QString first;
    for (int i = 0; i < table->childCount(); ++i) {
        QAccessibleInterface* cell = table->child(i);
        if (cell->role() == QAccessible::ColumnHeader)
            continue;
        if (first.isNull()) {
            first = cell->text(QAccessible::Name);
            continue;
        }
        rows << first + " | " + cell->text(QAccessible::Name);
        first = QString();
    }
    return rows;
}

} // namespace

class DecodeObservationTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
    }

    template <typename T> T* find(const char* name) { return window.findChild<T*>(name); }
    QTreeView* table() { return find<QTreeView>("tvDecoded"); }
    QAbstractItemModel* model() { return table()->model(); }
    QString text(int row, int column, const QModelIndex& parent = {}) {
        return model()->index(row, column, parent).data().toString();
    }

    void typeReports(const char* text) {
        typeLines(find<QPlainTextEdit>("txtReports"), QString::fromUtf8(text));
    }

    QStringList rows(int report) {
        QStringList texts;
        const QModelIndex top = model()->index(report, 0);
        for (int i = 0; top.isValid() && i < model()->rowCount(top); ++i)
            texts << text(i, 0, top) + " | " + text(i, 1, top);
        return texts;
    }

    // Pastes `count` reports, one a line, through the clipboard and Ctrl+V.
    void pasteReports(int count) {
        const QString line = QString::fromUtf8(twoReports).section(u'\n', 1) + u'\n';
        QApplication::clipboard()->setText(line.repeated(count));
        QPlainTextEdit* box = find<QPlainTextEdit>("txtReports");
        QTest::mouseClick(box->viewport(), Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }

    // Starts the decode of a long paste and waits until it has shown some progress.
    void startLongDecode() {
        pasteReports(manyReports);
        QTest::mouseClick(find<QPushButton>("cmdDecode"), Qt::LeftButton);
        ASSERT_TRUE(window.isDecoding());
        QProgressBar* progress = find<QProgressBar>("prgDecode");
        QSignalSpy advanced(progress, &QProgressBar::valueChanged);
        ASSERT_TRUE(advanced.wait(10000));
        EXPECT_TRUE(progress->isVisible());
        EXPECT_GT(progress->value(), 0);
        EXPECT_LT(progress->value(), progress->maximum());
        EXPECT_TRUE(find<QPushButton>("cmdCancel")->isEnabled());
        EXPECT_FALSE(find<QPushButton>("cmdDecode")->isEnabled());
        // The text holds still while it is read.
        EXPECT_TRUE(find<QPlainTextEdit>("txtReports")->isReadOnly());
    }

    static constexpr int manyReports = 20000;
    DecodeObservation window{QIcon()};
};

TEST_F(DecodeObservationTest, StartsInTheReportsBoxAndCtrlEnterDecodes) {
    EXPECT_EQ(QApplication::focusWidget(), find<QPlainTextEdit>("txtReports"));
    typeReports(twoReports);
    QTest::keyClick(find<QPlainTextEdit>("txtReports"), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(model()->rowCount(), 2);
    EXPECT_EQ(text(1, 1),
              "KBAB 111458Z AUTO 00000KT 10SM BKN110 07/06 A3029 RMK AO2 SLP261 T00690060 53018 $ "
              "ZZZ");
    EXPECT_TRUE(rows(1).contains("KBAB | station KBAB, BEALE AIR FORCE BASE"))
        << qPrintable(rows(1).join("\n"));
    EXPECT_TRUE(rows(1).contains("SLP261 | sea-level pressure 1026.1 hPa"))
        << qPrintable(rows(1).join("\n"));
    EXPECT_TRUE(rows(1).contains("$ | the station needs maintenance"))
        << qPrintable(rows(1).join("\n"));
    EXPECT_TRUE(rows(1).contains("ZZZ | remark, as written")) << qPrintable(rows(1).join("\n"));
    EXPECT_EQ(find<QLabel>("lblSummary")->text(),
              "2 report(s) decoded; 0 group(s) not understood.");
    // Tab leaves the reports box, as in every other box, and types nothing into it.
    const QString typed = find<QPlainTextEdit>("txtReports")->toPlainText();
    QTest::keyClick(find<QPlainTextEdit>("txtReports"), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), find<QPlainTextEdit>("txtReports"));
    EXPECT_EQ(find<QPlainTextEdit>("txtReports")->toPlainText(), typed);
}

TEST_F(DecodeObservationTest, MarksWhatIsNotUnderstoodAndListsWhatFollows) {
    typeReports("K9L2 111458Z AUTO 00000KT 10SM SCT240 M A3026 RMK AO2 SLPNO 53020 FZRANO $");
    QTest::mouseClick(find<QPushButton>("cmdDecode"), Qt::LeftButton);
    EXPECT_TRUE(rows(0).contains("M | Not understood")) << qPrintable(rows(0).join("\n"));
    EXPECT_TRUE(rowsRead(QAccessible::queryAccessibleInterface(table()))
                    .contains("M, Not understood | Not understood"));
    const QModelIndex top = model()->index(0, 0);
    const QModelIndex derived = model()->index(model()->rowCount(top) - 1, 0, top);
    EXPECT_EQ(derived.data().toString(), "Derived");
    EXPECT_EQ(text(0, 1, derived), "flight category VFR (FAA bounds of ceiling and visibility)");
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
    const QModelIndex kbab = model()->index(3, 0, model()->index(1, 0));
    table()->scrollTo(kbab);
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, table()->visualRect(kbab).center());
    ASSERT_TRUE(send->isEnabled());
    tabTo(send);
    QTest::keyClick(send, Qt::Key_Return);
    ASSERT_EQ(handOff.size(), 1);
    EXPECT_EQ(handOff[0][0].toDouble(), 6.9);
    EXPECT_EQ(handOff[0][1].toDouble(), 6.0);
}

// A long paste is decoded a step at a time: the window answers its events meanwhile, shows the
// progress, and Cancel stops it at once, keeping what was decoded.
TEST_F(DecodeObservationTest, DecodesALongPasteInStepsThatCanBeCancelled) {
    QSignalSpy finished(&window, &DecodeObservation::decodeFinished);
    startLongDecode();
    bool answered = false;
    QTimer::singleShot(0, &window, [&] { answered = window.isDecoding(); });
    QTRY_VERIFY(answered);
    QTest::mouseClick(find<QPushButton>("cmdCancel"), Qt::LeftButton);
    EXPECT_FALSE(window.isDecoding());
    EXPECT_EQ(finished.size(), 1);
    const int decoded = model()->rowCount();
    EXPECT_GT(decoded, 0);
    EXPECT_LT(decoded, manyReports);
    EXPECT_EQ(find<QLabel>("lblSummary")->text(),
              QStringLiteral("Decoding cancelled: %1 report(s) decoded; 0 group(s) not understood.")
                  .arg(decoded));
    EXPECT_FALSE(find<QProgressBar>("prgDecode")->isVisible());
    EXPECT_FALSE(find<QPushButton>("cmdCancel")->isEnabled());
    EXPECT_TRUE(find<QPushButton>("cmdDecode")->isEnabled());
    EXPECT_FALSE(find<QPlainTextEdit>("txtReports")->isReadOnly());
}

TEST_F(DecodeObservationTest, ClosingTheWindowStopsTheDecode) {
    startLongDecode();
    QTest::mouseClick(find<QPushButton>("cmdClose"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.isDecoding());
}

// Every report of a long paste is listed; the first ones opened out, the others closed.
TEST_F(DecodeObservationTest, ListsEveryReportOfALongPaste) {
    QSignalSpy finished(&window, &DecodeObservation::decodeFinished);
    startLongDecode();
    ASSERT_TRUE(finished.wait(120000));
    ASSERT_EQ(model()->rowCount(), manyReports);
    EXPECT_EQ(find<QLabel>("lblSummary")->text(),
              QStringLiteral("%1 report(s) decoded; 0 group(s) not understood.").arg(manyReports));
    EXPECT_TRUE(table()->isExpanded(model()->index(0, 0)));
    EXPECT_FALSE(table()->isExpanded(model()->index(manyReports - 1, 0)));
    const QModelIndex last = model()->index(manyReports - 1, 0);
    EXPECT_EQ(rows(manyReports - 1), rows(0));
    EXPECT_EQ(
        text(0, 1, model()->index(model()->rowCount(last) - 1, 0, last)),
        text(0, 1,
             model()->index(model()->rowCount(model()->index(0, 0)) - 1, 0, model()->index(0, 0))));
}

// A very long group is cut short in its column rather than pushing the meanings out of sight.
TEST_F(DecodeObservationTest, AVeryLongGroupLeavesRoomForTheMeanings) {
    typeReports("KBAB 111458Z AUTO 00000KT");
    QTest::keyClicks(find<QPlainTextEdit>("txtReports"), QString(2000, u'X'));
    QTest::mouseClick(find<QPushButton>("cmdDecode"), Qt::LeftButton);
    ASSERT_EQ(model()->rowCount(), 1);
    const int groups = table()->header()->sectionSize(0);
    EXPECT_LE(groups, table()->viewport()->width() / 2);
    EXPECT_GE(groups, table()->fontMetrics().horizontalAdvance("Derived"));
}

// The names of what follows show whole in the Group column, two levels down the tree, with the
// margins the style leaves either side of a cell's text.
TEST_F(DecodeObservationTest, TheLinesOfWhatFollowsShowTheirNamesWhole) {
    // Wide enough that the column's share of the table holds them, whatever the screen.
    window.resize(std::max(window.width(), 1000), window.height());
    typeReports(twoReports);
    QTest::mouseClick(find<QPushButton>("cmdDecode"), Qt::LeftButton);
    table()->expandAll();
    const int margin =
        table()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table()) + 1;
    for (int report = 0; report < 2; ++report) {
        const QModelIndex top = model()->index(report, 0);
        const QModelIndex derived = model()->index(model()->rowCount(top) - 1, 0, top);
        ASSERT_GT(model()->rowCount(derived), 0);
        for (int line = 0; line < model()->rowCount(derived); ++line) {
            const QModelIndex name = model()->index(line, 0, derived);
            EXPECT_GE(table()->visualRect(name).width() - 2 * margin,
                      table()->fontMetrics().horizontalAdvance(name.data().toString()))
                << name.data().toString().toStdString();
        }
    }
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

// A screen reader reads the first cell of a row: a group with its meaning, a line of what follows
// with the name of what it gives, a report with its text.
TEST_F(DecodeObservationTest, AScreenReaderReadsEachRowWithItsMeaning) {
    typeReports(twoReports);
    QTest::mouseClick(find<QPushButton>("cmdDecode"), Qt::LeftButton);
    const QStringList rows = rowsRead(QAccessible::queryAccessibleInterface(table()));
    for (const char* row : {
             "Report, KMDJ 092235Z AUTO 02018KT M1/4SM FZFG OVC003 A3002 RMK A01 | KMDJ 092235Z "
             "AUTO 02018KT M1/4SM FZFG OVC003 A3002 RMK A01",
             "KMDJ, station KMDJ | station KMDJ",
             "M1/4SM, visibility less than 1/4 statute mile (402 m) | visibility less than 1/4 "
             "statute mile (402 m)",
             "Derived, What follows from the report | What follows from the report",
             "flight category, flight category LIFR (FAA bounds of ceiling and visibility) | "
             "flight category LIFR (FAA bounds of ceiling and visibility)",
             "altimeter, altimeter 1016.6 hPa = 30.02 inHg | altimeter 1016.6 hPa = 30.02 inHg",
             "$, the station needs maintenance | the station needs maintenance",
             "ZZZ, remark, as written | remark, as written",
             "relative humidity, relative humidity 94 % (Magnus–Tetens, the Humidity page's "
             "formula) | relative humidity 94 % (Magnus–Tetens, the Humidity page's formula)",
             "basis, from the temperature and dewpoint to the tenth in the remarks | from the "
             "temperature and dewpoint to the tenth in the remarks",
         })
        EXPECT_TRUE(rows.contains(QString::fromUtf8(row))) << row << "\n"
                                                           << qPrintable(rows.join(u'\n'));
    // Every line of what follows names what it gives.
    for (int report = 0; report < 2; ++report) {
        const QModelIndex top = model()->index(report, 0);
        const QModelIndex derived = model()->index(model()->rowCount(top) - 1, 0, top);
        ASSERT_GT(model()->rowCount(derived), 0);
        for (int line = 0; line < model()->rowCount(derived); ++line)
            EXPECT_FALSE(text(line, 0, derived).isEmpty()) << text(line, 1, derived).toStdString();
    }
}

// The status line is a notification, read as what was decoded; it turns showing when a decode
// ends, which the screen-reader walk hears (tests/atspi).
TEST_F(DecodeObservationTest, TheStatusLineIsANotification) {
    typeReports(twoReports);
    QTest::mouseClick(find<QPushButton>("cmdDecode"), Qt::LeftButton);
    QAccessibleInterface* status =
        QAccessible::queryAccessibleInterface(find<QLabel>("lblSummary"));
    EXPECT_EQ(status->role(), QAccessible::Notification);
    EXPECT_EQ(status->text(QAccessible::Name), "2 report(s) decoded; 0 group(s) not understood.");
    EXPECT_EQ(status->text(QAccessible::Description), "What was decoded");
}

// Tab goes through the controls as they are laid out, top to bottom and left to right.
TEST_F(DecodeObservationTest, TabFollowsTheLayout) {
    typeReports(twoReports);
    QTest::mouseClick(find<QPushButton>("cmdDecode"), Qt::LeftButton);
    // The hand-off is offered for a report with a temperature and a dewpoint.
    table()->setCurrentIndex(model()->index(1, 0));
    ASSERT_TRUE(find<QPushButton>("cmdHumidity")->isEnabled());
    find<QPlainTextEdit>("txtReports")->setFocus();
    QStringList order;
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(order, QStringList({"cmdDecode", "cmdHumidity", "cmdClose", "tvDecoded",
                                  "txtStations", "spnHours", "cmdFetch", "txtReports"}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "cmdFetch");
}

// Esc, Ctrl+W and the Close button's access key close the window, wherever the focus is.
TEST(DecodeObservationKeys, CloseTheWindow) {
    const struct {
        const char* focus;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {
        {"txtReports", Qt::Key_Escape, {}},
        {"txtStations", Qt::Key_Escape, {}},
        {"cmdDecode", Qt::Key_Escape, {}},
        {"txtReports", Qt::Key_W, Qt::ControlModifier},
        {"spnHours", Qt::Key_W, Qt::ControlModifier},
        {"txtReports", Qt::Key_C, Qt::AltModifier},
    };
    for (const auto& c : cases) {
        QPointer<DecodeObservation> window = new DecodeObservation(QIcon());
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QWidget* focus = window->findChild<QWidget*>(c.focus);
        focus->setFocus();
        // Closed as the title bar closes it: the window is gone. A button pressed by its access
        // key is clicked a moment later.
        QSignalSpy gone(window, &QObject::destroyed);
        QTest::keyClick(focus, c.key, c.modifiers);
        EXPECT_TRUE(gone.wait(5000)) << c.focus << ' ' << c.key;
        delete window;
    }
    // Keys that are no shortcut leave it open.
    DecodeObservation window{QIcon()};
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(window.findChild<QWidget*>("txtReports"), Qt::Key_W);
    EXPECT_TRUE(window.isVisible());
}
