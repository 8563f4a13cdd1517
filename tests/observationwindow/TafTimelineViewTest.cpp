// SPDX-License-Identifier: MIT
// A TAF's timeline and an observation's flight category in the decoder window, through real
// events.
#include "observationwindow/TafTimelineView.h"
#include "ScopedTimeZone.h"
#include "TabFocus.h"
#include "TypeLines.h"
#include "observations/ReportDecoder.h"
#include "observationwindow/CategoryBadge.h"
#include "observationwindow/DecodeObservation.h"
#include "observationwindow/TafTimelinePanel.h"
#include "observationwindow/TimelineAccessible.h"

#include <QAccessible>
#include <QFile>
#include <QHelpEvent>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace nimbrel::observations;
using namespace nimbrel::observationwindow;

namespace {

// FM, TEMPO, PROB30 and BECMG periods over 30 hours.
const char* const longTaf =
    "TAF KORD 151720Z 1518/1624 24012G20KT P6SM SCT040 BKN100 TEMPO 1520/1524 4SM -SHRA BKN025 "
    "FM160200 27008KT 5SM BR OVC008 PROB30 1604/1608 1SM -DZ OVC004 BECMG 1610/1612 30010KT P6SM "
    "BKN015 FM161800 31012KT P6SM SKC";
// Visibility under 1/4 mile and an overcast at 300 ft each put this observation in LIFR on their
// own.
const char* const lifrMetar = "KMDJ 092235Z AUTO 02018KT M1/4SM FZFG OVC003 A3002 RMK A01";

} // namespace

// Runs the decoder window with typed reports and checks that the timeline, its read-out and its
// accessible table agree on one cursor. The cursor is a minute counted from the start of the TAF's
// validity: for longTaf, minute 0 is 15/18:00Z and minute 600 is 16/04:00Z.
class TafTimelineViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
    }

    template <typename T> T* find(const char* name) { return window.findChild<T*>(name); }
    TafTimelineView* view() { return window.findChild<TafTimelineView*>(); }
    TafTimelinePanel* panel() { return window.findChild<TafTimelinePanel*>(); }
    QString readOut() { return find<QLabel>("lblConditionsAt")->text(); }

    // Callers look at the result as soon as this returns, so a text this short must be decoded in
    // full by the time the click is handled. A test that decodes twice empties the box in between.
    void decode(const char* reports) {
        typeLines(find<QPlainTextEdit>("txtReports"), QString::fromUtf8(reports));
        QTest::mouseClick(find<QPushButton>("cmdDecode"), Qt::LeftButton);
    }

    // Sends the key straight to the view whatever has the focus, which is why the keyboard test
    // first reaches the view with tabTo().
    void press(Qt::Key key) { QTest::keyClick(view(), key); }

    // The local time under the axis is the test's own zone, whatever the machine's.
    ScopedTimeZone zone{"CST6"};
    // Declared after the zone, so the window is built and destroyed while that zone is in force;
    // 18:00Z then reads as 12:00 CST.
    DecodeObservation window{QIcon()};
};

TEST_F(TafTimelineViewTest, ATafShowsAsItsTimelineWithTheCursorAtTheStart) {
    decode(longTaf);
    ASSERT_TRUE(panel()->isVisible());
    EXPECT_FALSE(find<CategoryBadge>("lblFlightCategory")->isVisible());
    ASSERT_TRUE(view()->timeline());
    // 1518/1624 runs from 18:00Z on the 15th to the end of the 16th: 6 h and 24 h, or 1800
    // minutes.
    EXPECT_EQ(view()->timeline()->lengthMinutes, 30 * 60);
    EXPECT_EQ(view()->cursorMinute(), 0);
    EXPECT_TRUE(readOut().startsWith("Conditions at 15/18:00Z (12:00 CST): VFR"))
        << qPrintable(readOut());
    // Every band lies whole in the window, none on top of another.
    const auto& periods = view()->timeline()->periods;
    // Each band is compared with those before it, which covers every pair once.
    for (int i = 0; i < periods.size(); ++i) {
        const QRect band = view()->bandRect(i);
        EXPECT_TRUE(view()->rect().contains(band)) << i;
        for (int j = 0; j < i; ++j)
            EXPECT_FALSE(band.intersects(view()->bandRect(j))) << i << " " << j;
    }
    // The panel's rectangle is mapped into the window's coordinates first, as the two can only be
    // compared in one system.
    EXPECT_TRUE(window.rect().contains(QRect(panel()->mapTo(&window, QPoint()), panel()->size())));
}

TEST_F(TafTimelineViewTest, TheArrowKeysHomeAndEndMoveTheCursorByTheHourAndToEitherEnd) {
    decode(longTaf);
    tabTo(view());
    // The steps run in order, each from where the last one left the cursor. At minute 120,
    // 15/20:00Z, the TEMPO begins and joins the read-out. The validity's end is exclusive: End
    // goes to the last whole hour, 1740, and Right from there stops at 1799, not 1800. Left from
    // 1799 returns to 1740, the hour before, rather than going back a full 60 minutes. Left at 0
    // stays at 0.
    const struct {
        Qt::Key key;
        int minute;
        const char* shows;
    } steps[] = {
        {Qt::Key_Right, 60, "Conditions at 15/19:00Z (13:00 CST): VFR"},
        {Qt::Key_Right, 120,
         "VFR. Base forecast: VFR; wind from 240° at 12 kt, gusts 20 kt; visibility "
         "more than 6 statute miles (9656 m); ceiling 10000 ft. TEMPO: MVFR;"},
        {Qt::Key_Left, 60, "ceiling 10000 ft."},
        {Qt::Key_Left, 0, "Conditions at 15/18:00Z"},
        {Qt::Key_Left, 0, "Conditions at 15/18:00Z"},
        {Qt::Key_End, 29 * 60, "Conditions at 16/23:00Z (17:00 CST): VFR"},
        {Qt::Key_Right, 30 * 60 - 1, "Conditions at 16/23:59Z"},
        {Qt::Key_Left, 29 * 60, "Conditions at 16/23:00Z"},
        {Qt::Key_Home, 0, "Conditions at 15/18:00Z"},
    };
    for (const auto& [key, minute, shows] : steps) {
        press(key);
        EXPECT_EQ(view()->cursorMinute(), minute) << shows;
        EXPECT_TRUE(readOut().contains(shows)) << qPrintable(readOut());
    }
}

TEST_F(TafTimelineViewTest, AClickOrADragPlacesTheCursorWhereTheMouseIs) {
    decode(longTaf);
    // The height of the first band serves for every click and drag below, even at times outside
    // that band, because only the horizontal position sets the time.
    const int y = view()->bandRect(0).center().y();
    QTest::mouseClick(view(), Qt::LeftButton, {}, QPoint(view()->xOf(10 * 60), y));
    // Ten hours after 15/18:00Z is 16/04:00Z, the very minute PROB30 1604/1608 begins, so a
    // period's start belongs to it.
    EXPECT_EQ(view()->cursorMinute(), 10 * 60);
    EXPECT_TRUE(readOut().contains("Conditions at 16/04:00Z (22:00 CST): LIFR"))
        << qPrintable(readOut());
    // The PROB30 group gives no wind, so the wind of the FM period it falls in is shown for it.
    // The read-out is headed LIFR, the worse of the two categories.
    EXPECT_TRUE(readOut().contains(
        "FM: IFR; wind from 270° at 8 kt; visibility 5 statute miles (8047 m); mist; ceiling 800 "
        "ft. PROB30: LIFR; wind from 270° at 8 kt; visibility 1 statute mile (1609 m); light "
        "drizzle; ceiling 400 ft."))
        << qPrintable(readOut());
    QTest::mousePress(view(), Qt::LeftButton, {}, QPoint(view()->xOf(60), y));
    // Built by hand so that the left button is among the buttons held while the event's own button
    // is NoButton, which is how Qt describes a move during a drag.
    QMouseEvent drag(QEvent::MouseMove, QPointF(view()->xOf(25 * 60), y),
                     view()->mapToGlobal(QPointF(view()->xOf(25 * 60), y)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view(), &drag);
    QTest::mouseRelease(view(), Qt::LeftButton, {}, QPoint(view()->xOf(25 * 60), y));
    // 25 hours after 15/18:00Z is 16/19:00Z, as the read-out confirms.
    EXPECT_EQ(view()->cursorMinute(), 25 * 60);
    EXPECT_TRUE(readOut().contains("Conditions at 16/19:00Z")) << qPrintable(readOut());
}

TEST_F(TafTimelineViewTest, ABandsToolTipGivesItsPeriodCategoryAndConditions) {
    decode(longTaf);
    const QRect tempo = view()->bandRect(1);
    // Sent directly, so the test needs no real mouse resting over the band for the tool tip delay.
    QHelpEvent help(QEvent::ToolTip, tempo.center(), view()->mapToGlobal(tempo.center()));
    QApplication::sendEvent(view(), &help);
    QTRY_VERIFY(QToolTip::isVisible());
    // The group's own text has neither wind nor the date 16: the wind is taken from the base
    // forecast, and the group's end, 1524, is shown as 00:00Z of the next day.
    EXPECT_EQ(QToolTip::text(), "TEMPO, 15/20:00Z to 16/00:00Z: MVFR\n"
                                "wind from 240° at 12 kt, gusts 20 kt\n"
                                "visibility 4 statute miles (6437 m)\n"
                                "light showers of rain\n"
                                "ceiling 2500 ft")
        << qPrintable(QToolTip::text());
    // Qt shows one tool tip for the whole application, so it is hidden here to keep it from
    // lasting into another test.
    QToolTip::hideText();
}

// A screen reader reads the periods as a table; the rows holding the cursor's time are selected.
TEST_F(TafTimelineViewTest, AScreenReaderWalksTheTimelineAsATable) {
    decode(longTaf);
    // Queried through Qt's accessibility interface, as an assistive tool would reach it.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), "TAF timeline");
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), view()->timeline()->periods.size());
    ASSERT_EQ(cells->columnCount(), 5);
    QStringList headers;
    for (int column = 0; column < 5; ++column)
        headers << cells->columnDescription(column);
    EXPECT_EQ(headers, QStringList({"Period", "From", "To", "Category", "Conditions"}));
    QStringList tempo;
    for (int column = 0; column < 5; ++column)
        tempo << cells->cellAt(1, column)->text(QAccessible::Name);
    EXPECT_EQ(tempo, QStringList({"TEMPO", "15/20:00Z", "16/00:00Z", "MVFR",
                                  "wind from 240° at 12 kt, gusts 20 kt; visibility 4 statute "
                                  "miles (6437 m); light showers of rain; ceiling 2500 ft"}));
    // Only the period cells are children; the headers are reached through columnDescription() and
    // take no index.
    EXPECT_EQ(table->childCount(), cells->rowCount() * 5);
    // Children are numbered row by row: row 1, column 3 is 1 * 5 + 3 = 8.
    EXPECT_EQ(table->indexOfChild(cells->cellAt(1, 3)), 8);
    EXPECT_EQ(cells->cellAt(1, 3)->tableCellInterface()->rowIndex(), 1);
    EXPECT_EQ(cells->selectedRows(), QList<int>({0}));
    // The middle of the TEMPO is about 15/22:00Z, which the base forecast also covers, so both
    // rows become selected.
    QTest::mouseClick(view(), Qt::LeftButton, {}, view()->bandRect(1).center());
    EXPECT_EQ(cells->selectedRows(), QList<int>({0, 1}));
    EXPECT_TRUE(cells->cellAt(1, 0)->state().selected);
    EXPECT_FALSE(cells->cellAt(2, 0)->state().selected);
    // Assistive tools learn which rows the cursor selects and leaves: the TEMPO's five cells.
    static QList<int> selected;
    // The list is static so that the lambda below can use it without a capture; being static it
    // also outlives a run of the test, hence the clearing.
    selected.clear();
    const int before = view()->cursorMinute();
    QTest::keyClick(view(), Qt::Key_Home);
    // Called by hand with a recording callback in place of the real notification. Going from
    // inside the TEMPO to minute 0 changes row 1 only, whose cells are children 5 to 9; row 0
    // holds the cursor before and after and so must not be reported.
    timelineCursorMoved(view(), before, [](QAccessibleEvent* event) {
        if (event->type() == QAccessible::Selection)
            selected << event->child();
    });
    EXPECT_EQ(selected, QList<int>({5, 6, 7, 8, 9}));
    // Selection works in both directions: selecting a row moves the cursor to the start of that
    // period.
    EXPECT_TRUE(cells->selectRow(2));
    EXPECT_EQ(view()->cursorMinute(), view()->timeline()->periods[2].fromMinute);
}

TEST_F(TafTimelineViewTest, AnObservationShowsItsFlightCategoryBesideTheTable) {
    decode(lifrMetar);
    auto* badge = find<CategoryBadge>("lblFlightCategory");
    ASSERT_TRUE(badge->isVisible());
    EXPECT_EQ(badge->text(), "LIFR");
    // The badge must give its category as text to a screen reader too, not only on the screen.
    EXPECT_EQ(badge->accessibleName(), "LIFR");
    EXPECT_FALSE(panel()->isVisible());
    // The table's rows, derived values included, are all in sight.
    EXPECT_FALSE(find<QTreeView>("tvDecoded")->verticalScrollBar()->isVisible());
}

// The table's chosen report decides what shows: the timeline for the TAF, the category for the
// observation.
TEST_F(TafTimelineViewTest, ChoosingAnotherReportInTheTableShowsWhatItHas) {
    // The observation comes first and is the report shown after decoding, so the TAF in row 1 has
    // to be chosen to bring up the timeline.
    decode((QString(lifrMetar) + u'\n' + longTaf).toUtf8().constData());
    QTreeView* table = find<QTreeView>("tvDecoded");
    EXPECT_TRUE(find<CategoryBadge>("lblFlightCategory")->isVisible());
    EXPECT_FALSE(panel()->isVisible());
    const QModelIndex taf = table->model()->index(1, 0);
    // Scrolled into view first, since a click can only land on a row whose rectangle lies in the
    // viewport.
    table->scrollTo(taf);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(taf).center());
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_FALSE(find<CategoryBadge>("lblFlightCategory")->isVisible());
    EXPECT_TRUE(readOut().startsWith("Conditions at 15/18:00Z")) << qPrintable(readOut());
    // A group of the same TAF chosen in the table leaves the cursor where it was.
    QTest::mouseClick(view(), Qt::LeftButton, {}, view()->bandRect(1).center());
    const int cursor = view()->cursorMinute();
    // The cursor must be away from the start; at 0, a timeline that was wrongly reset would look
    // the same as one left alone.
    ASSERT_GT(cursor, 0);
    const QModelIndex group = table->model()->index(2, 1, taf);
    table->scrollTo(group);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(group).center());
    // Makes sure the click really chose the group; had it missed, the cursor check below would
    // pass without testing anything.
    ASSERT_EQ(table->currentIndex(), group);
    EXPECT_EQ(view()->cursorMinute(), cursor);
}

// Every real TAF of the corpus (tests/observations/data) that has a timeline is drawn with each
// band on the view and no two bands of a lane on each other, and reads as a table of its periods.
TEST(TafTimelineViewCorpus, EveryRealTafDrawsItsBandsApartAndReadsAsATable) {
    // The path comes from a macro that must expand to a string literal, as QStringLiteral
    // requires.
    QFile file(QStringLiteral(NIMBREL_TAF_CORPUS));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    // One view without a window takes every TAF in turn, so leftovers from the report before would
    // show up as wrong bands or row counts.
    TafTimelineView view;
    view.resize(800, view.sizeHint().height());
    int drawn = 0;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const qsizetype tab = line.indexOf(u'\t');
        // A usable line has a tab with the report after it; lines starting with # and lines
        // without a tab are skipped.
        if (line.startsWith(u'#') || tab < 0)
            continue;
        view.setReport(decodeReport(QStringView(line).mid(tab + 1)));
        if (!view.timeline())
            continue;
        ++drawn;
        // The height is taken again after setReport(), as the hint can change with the report, and
        // before any band is measured. The width stays at 800.
        view.resize(800, view.sizeHint().height());
        SCOPED_TRACE(line.toStdString());
        const auto& periods = view.timeline()->periods;
        for (int i = 0; i < periods.size(); ++i) {
            const QRect band = view.bandRect(i);
            EXPECT_TRUE(view.rect().contains(band)) << i;
            for (int j = 0; j < i; ++j)
                EXPECT_FALSE(band.intersects(view.bandRect(j))) << i << " " << j;
        }
        // grab() paints the view into a pixmap without showing it, so the drawing code runs for
        // each timeline.
        EXPECT_FALSE(view.grab().isNull());
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&view);
        // Qt keeps one accessible interface per object, so the row count has to follow the view's
        // current report.
        ASSERT_EQ(table->tableInterface()->rowCount(), periods.size());
        EXPECT_FALSE(table->tableInterface()
                         ->cellAt(int(periods.size()) - 1, 0)
                         ->text(QAccessible::Name)
                         .isEmpty());
    }
    // Guards against a loop that checked nothing, as it would if the file were empty or the
    // decoder stopped producing timelines.
    EXPECT_GT(drawn, 300);
}

// A TAF with no validity to place, and then one with, leaves no empty timeline behind.
TEST_F(TafTimelineViewTest, ATafWithoutAValidityShowsNoTimeline) {
    // NIL follows the issue time directly, with no validity period, so there is no time span to
    // draw and no flight category to show.
    decode("TAF TNCA 281600Z NIL");
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_FALSE(find<CategoryBadge>("lblFlightCategory")->isVisible());
    QPlainTextEdit* box = find<QPlainTextEdit>("txtReports");
    QTest::mouseClick(box->viewport(), Qt::LeftButton);
    // Emptied as a user would do it, so that the second decode sees longTaf alone and its timeline
    // must appear after a report that had none.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    decode(longTaf);
    EXPECT_TRUE(panel()->isVisible());
}
