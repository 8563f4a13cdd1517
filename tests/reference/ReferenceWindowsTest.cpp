// SPDX-License-Identifier: MIT
#include "reference/ReferenceWindows.h"
#include "QtPrinting.h"
#include "RecordingSink.h"
#include "TabFocus.h"
#include "desktop/MessageBoxSink.h"
#include "desktop/Topmost.h"
#include "reference/EtaFousTexts.h"
#include "reference/NgmMosTexts.h"
#include "widgets/TabStrip.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>
#include <functional>
#include <gtest/gtest.h>

using namespace nimbrel::desktop;
using namespace nimbrel::reference;
using namespace nimbrel::widgets;

namespace {

// A closed window is deleted once the event loop gets to it; tests get there at once.
void finishClosing() {
    // A null receiver stands for all objects, and the event type limits delivery to pending
    // deletions, leaving other posted events in the queue.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Hidden windows count too, so a window that is closed but not yet deleted is still found. Call
// finishClosing() before expecting zero.
int windowsNamed(const QString& name) {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += widget->objectName() == name;
    return count;
}

// Tabs are numbered from 1, like the pages. The rectangle is in the strip's own coordinates, which
// is what a click sent to the strip needs.
void clickTab(TabbedReferenceWindow* window, int index) {
    TabStrip* strip = window->tabStrip();
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(index).center());
}

// Visibility is asked relative to the window, so the answer holds even if the window itself is not
// on screen. Returns null when no page is in front; with two in front it records a failure and
// returns the later one.
QWidget* frontPage(TabbedReferenceWindow* window) {
    QWidget* front = nullptr;
    for (int i = 1; i <= window->pageCount(); ++i)
        if (window->troptabs(i)->isVisibleTo(window)) {
            EXPECT_EQ(front, nullptr) << "two pages in front";
            front = window->troptabs(i);
        }
    return front;
}

} // namespace

// Gives each test its own sink and its own set of windows. Tests reach the windows through the
// open functions, and read from the sink the messages that would otherwise appear as boxes.
class ReferenceWindowsTest : public ::testing::Test {
protected:
    using Opener = std::function<QWidget*()>;

    // The different window types are returned as plain QWidget pointers so that one loop can treat
    // them alike. The functions capture the fixture and must not outlive it.
    QList<Opener> openers() {
        return {[this] { return windows.openNgmMos(); }, [this] { return windows.openEtaFous(); },
                [this] { return windows.openSpotting(); },
                [this] { return windows.openTropRef(); }};
    }

    QComboBox* combo(NGMMOS* window) { return window->findChild<QComboBox*>("Combo1"); }
    // Clicks into the reference box, selects what it holds and types over it.
    void typeOver(NGMMOS* window, const char* text) {
        QTest::mouseClick(combo(window)->lineEdit(), Qt::LeftButton);
        QTest::keyClick(combo(window)->lineEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(combo(window)->lineEdit(), text);
    }

    RecordingSink sink;
    // Has to follow the sink: members are built in order and destroyed in reverse, so the sink
    // exists for as long as the windows refer to it.
    ReferenceWindows windows{sink};
};

TEST_F(ReferenceWindowsTest, EachWindowExistsAtMostOnceAndStandsApart) {
    for (const Opener& open : openers()) {
        QWidget* first = open();
        // Opening again has to return the very same object, not an equal one.
        EXPECT_EQ(open(), first);
        EXPECT_EQ(windowsNamed(first->objectName()), 1) << qPrintable(first->objectName());
        EXPECT_TRUE(first->isVisible());
        EXPECT_TRUE(first->isWindow());
        // Having no parent, the window does not stay in front of another window or close along
        // with it.
        EXPECT_EQ(first->parentWidget(), nullptr);
        EXPECT_FALSE(first->isModal());
        EXPECT_FALSE(first->windowIcon().isNull());
    }
}

TEST_F(ReferenceWindowsTest, OpeningAMinimisedWindowBringsItBack) {
    for (const Opener& open : openers()) {
        QWidget* window = open();
        window->setWindowState(Qt::WindowMinimized);
        // The same window has to be restored; making a new one would also be visible, but would
        // lose what the user had set.
        EXPECT_EQ(open(), window);
        EXPECT_TRUE(window->isVisible()) << qPrintable(window->objectName());
        EXPECT_FALSE(window->isMinimized()) << qPrintable(window->objectName());
    }
}

TEST_F(ReferenceWindowsTest, CloseButtonClosesAndTheNextOpeningMakesANewWindow) {
    // The close button is Command2 in NGMMOS, where Command1 displays a table.
    const QMap<QString, QString> closeButtons{{"NGMMOS", "Command2"},
                                              {"ETANGMFOUS", "Command1"},
                                              {"Spotting", "Command1"},
                                              {"TropRef", "Command1"}};
    for (const Opener& open : openers()) {
        // A QPointer turns null when its window is deleted, which is how the deletion is observed
        // below.
        QPointer<QWidget> window = open();
        // Copied now, because the window can no longer be asked once it is deleted.
        const QString name = window->objectName();
        auto* close = window->findChild<QPushButton*>(closeButtons.value(name));
        ASSERT_NE(close, nullptr) << qPrintable(name);
        EXPECT_EQ(close->toolTip(), "Close");
        QTest::mouseClick(close, Qt::LeftButton);
        finishClosing();
        EXPECT_TRUE(window.isNull()) << qPrintable(name);
        EXPECT_EQ(windowsNamed(name), 0) << qPrintable(name);
        EXPECT_NE(open(), nullptr);
        EXPECT_EQ(windowsNamed(name), 1) << qPrintable(name);
    }
}

TEST_F(ReferenceWindowsTest, OpeningAnOpenWindowKeepsItsDropDownText) {
    combo(windows.openNgmMos())->setEditText("Snow");
    EXPECT_EQ(combo(windows.openNgmMos())->currentText(), "Snow");
}

TEST_F(ReferenceWindowsTest, ReopeningAfterCloseStartsAfresh) {
    NGMMOS* mos = windows.openNgmMos();
    EXPECT_EQ(combo(mos)->currentText(), "Reference Type");
    // Moves the box away from its opening text, so that finding that text again later proves a
    // fresh start.
    combo(mos)->setCurrentIndex(2);
    mos->close();

    // The list type is spelled out because the two pointers have different types, from which none
    // could be deduced.
    for (TabbedReferenceWindow* window : std::initializer_list<TabbedReferenceWindow*>{
             windows.openSpotting(), windows.openTropRef()}) {
        clickTab(window, 2);
        window->close();
    }
    // The closed windows must be gone before the next opening, which then has to build new ones.
    finishClosing();

    EXPECT_EQ(combo(windows.openNgmMos())->currentText(), "Reference Type");
    for (TabbedReferenceWindow* window : std::initializer_list<TabbedReferenceWindow*>{
             windows.openSpotting(), windows.openTropRef()}) {
        EXPECT_EQ(window->tabStrip()->selectedIndex(), 1) << qPrintable(window->objectName());
        EXPECT_EQ(frontPage(window), window->troptabs(1)) << qPrintable(window->objectName());
    }
}

// A reopened window shows the very icon of the first opening, and the two forecast-model windows
// share theirs: new icons at every opening would pile up in Qt's pixmap cache.
TEST_F(ReferenceWindowsTest, IconsAreDrawnOnceForEveryOpening) {
    // Keyed by object name, since the windows themselves are deleted before the second round. A
    // cache key identifies an icon's contents, so equal keys mean the same icon and not just a
    // similar drawing.
    QMap<QString, qint64> firstIcons;
    for (const Opener& open : openers()) {
        QWidget* window = open();
        firstIcons.insert(window->objectName(), window->windowIcon().cacheKey());
        window->close();
    }
    finishClosing();
    for (const Opener& open : openers()) {
        QWidget* window = open();
        EXPECT_EQ(window->windowIcon().cacheKey(), firstIcons.value(window->objectName()))
            << qPrintable(window->objectName());
    }
    EXPECT_EQ(firstIcons.value("NGMMOS"), firstIcons.value("ETANGMFOUS"));
}

// The text is compared as typed: nothing completes or corrects it when the focus leaves the box.
TEST_F(ReferenceWindowsTest, DisplayShowsATableOnlyForTheExactTypedText) {
    NGMMOS* mos = windows.openNgmMos();
    // Typing and focus changes are dependable only in an active window, so the test stops if it
    // does not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(mos));
    auto* display = mos->findChild<QPushButton*>("Command1");
    // A null table means that Display must show nothing. An editable combo box by default
    // completes entries and ignores case, so "snow" and "Vis" would catch a completer at work,
    // while "Snow " with its trailing blank shows that the text is not trimmed.
    const struct {
        const char* typed;
        const char* table;
    } cases[] = {
        {nullptr, nullptr}, // "Reference Type" as the window opens
        {"snow", nullptr},
        {"Vis", nullptr},
        {"Snow ", nullptr},
        {"Snow", "Snow"},
        {"QPF Values", "QPF Values"},
        {"Visibility", "Visibility"},
    };
    for (const auto& c : cases) {
        if (c.typed)
            typeOver(mos, c.typed);
        // The sink keeps what earlier cases showed, so it is emptied before the click that is to
        // be judged.
        sink.shown.clear();
        QTest::mouseClick(display, Qt::LeftButton);
        const QString typed = c.typed ? c.typed : "Reference Type";
        // Checked after the click, when the focus has had its chance to leave the box and alter
        // the text.
        EXPECT_EQ(combo(mos)->currentText(), typed);
        if (!c.table) {
            EXPECT_TRUE(sink.shown.isEmpty()) << c.typed;
            continue;
        }
        ASSERT_EQ(sink.shown.size(), 1) << c.typed;
        const CodeTable* table = findCodeTable(c.table);
        EXPECT_EQ(sink.shown[0].caption, table->title);
        EXPECT_EQ(sink.shown[0].text, codeTableMessage(*table));
        // The message has to name an owner inside this window, which ties the box to it and not to
        // the main window.
        EXPECT_EQ(sink.shown[0].owner->window(), mos);
    }
}

TEST_F(ReferenceWindowsTest, PickingFromTheListShowsTheSameTableAsTypingIt) {
    NGMMOS* mos = windows.openNgmMos();
    // Setting the index stands in for a choice from the drop-down list.
    combo(mos)->setCurrentIndex(combo(mos)->findText("Snow"));
    QTest::mouseClick(mos->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    ASSERT_EQ(sink.shown.size(), 1);
    EXPECT_EQ(sink.shown[0].text, codeTableMessage(*findCodeTable("Snow")));
}

// Enter presses the button that has the focus, here Display and then Close.
TEST_F(ReferenceWindowsTest, EnterPressesTheFocusedButton) {
    // Closing deletes the window at the end of the test, and the QPointer shows it by turning
    // null.
    QPointer<NGMMOS> mos = windows.openNgmMos();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mos));
    typeOver(mos, "Clouds");
    QTest::keyClick(combo(mos)->lineEdit(), Qt::Key_Return);
    // Display must not act as a default button that answers Enter while the box has the focus.
    EXPECT_TRUE(sink.shown.isEmpty());
    QTest::keyClick(combo(mos)->lineEdit(), Qt::Key_Tab);
    // The next key goes to whatever has the focus, so this makes sure that Display receives it.
    ASSERT_EQ(QApplication::focusWidget(), mos->findChild<QPushButton*>("Command1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(sink.shown.size(), 1);
    // The caption is the table's title, which differs from the item typed: "Clouds" shows "Cloud
    // Coverage".
    EXPECT_EQ(sink.shown[0].caption, "Cloud Coverage");

    QWidget* close = mos->findChild<QPushButton*>("Command2");
    // Without this wrapper, a fatal failure inside the helper would end the helper but not the
    // test.
    ASSERT_NO_FATAL_FAILURE(tabTo(close));
    // Key_Enter is the key on the number pad, whereas Key_Return above is the main one; both have
    // to press a button.
    QTest::keyClick(close, Qt::Key_Enter);
    finishClosing();
    EXPECT_TRUE(mos.isNull());
}

// Enter in the box of an editable list would add the typed text to the list by default.
TEST_F(ReferenceWindowsTest, EnterInTheTableBoxAddsNothingToItsList) {
    NGMMOS* mos = windows.openNgmMos();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mos));
    ASSERT_EQ(combo(mos)->count(), 7);
    typeOver(mos, "Dewpoint");
    QTest::keyClick(combo(mos)->lineEdit(), Qt::Key_Return);
    // By default Qt would append the typed text on Return, making the count 8.
    EXPECT_EQ(combo(mos)->count(), 7);
    EXPECT_EQ(combo(mos)->findText("Dewpoint"), -1);
    EXPECT_EQ(combo(mos)->currentText(), "Dewpoint");
}

TEST_F(ReferenceWindowsTest, EveryTabBringsItsOwnPageToTheFront) {
    for (TabbedReferenceWindow* window : std::initializer_list<TabbedReferenceWindow*>{
             windows.openSpotting(), windows.openTropRef()}) {
        EXPECT_EQ(frontPage(window), window->troptabs(1)) << qPrintable(window->objectName());
        // The second click on tab 2 hits the tab already in front, which must change nothing; the
        // click on tab 1 then has to lead back.
        for (int i : {2, 2, 1}) {
            clickTab(window, i);
            EXPECT_EQ(frontPage(window), window->troptabs(i)) << qPrintable(window->objectName());
        }
        // Goes from the last page down to the first, so each tab is reached from a neighbour.
        for (int i = window->pageCount(); i >= 1; --i) {
            clickTab(window, i);
            EXPECT_EQ(window->tabStrip()->selectedIndex(), i);
            EXPECT_EQ(frontPage(window), window->troptabs(i))
                << qPrintable(window->objectName()) << i;
        }
    }
}

TEST_F(ReferenceWindowsTest, NoPageCoversATabAndTheCloseButtonStaysClear) {
    for (TabbedReferenceWindow* window : std::initializer_list<TabbedReferenceWindow*>{
             windows.openSpotting(), windows.openTropRef()}) {
        TabStrip* strip = window->tabStrip();
        // The strip reports its page area in its own coordinates. Adding the strip's position puts
        // it into those of the window, where the pages and the button can be compared with it.
        const QRect pageArea = strip->pageArea().translated(strip->pos());
        auto* close = window->findChild<QPushButton*>("Command1");
        for (int i = 1; i <= window->pageCount(); ++i) {
            const QRect page = window->troptabs(i)->geometry();
            EXPECT_GE(page.top(), pageArea.top()) << qPrintable(window->objectName()) << i;
            EXPECT_TRUE(pageArea.contains(page)) << qPrintable(window->objectName()) << i;
            EXPECT_FALSE(page.intersects(close->geometry()))
                << qPrintable(window->objectName()) << i;
        }
        EXPECT_TRUE(window->rect().contains(close->geometry()));
        // A tab reaching past the strip's edge would be cut off, so the tabs have to fit in full.
        for (int i = 1; i <= strip->count(); ++i)
            EXPECT_TRUE(strip->rect().contains(strip->tabRect(i))) << i;
    }
}

TEST_F(ReferenceWindowsTest, NameBoxesAreReadOnlyAndEndWithALineBreak) {
    TropRef* trop = windows.openTropRef();
    // The search goes through nested widgets, so boxes on pages behind the front one are included.
    const QList<QTextEdit*> boxes = trop->findChildren<QTextEdit*>();
    ASSERT_FALSE(boxes.isEmpty());
    for (QTextEdit* box : boxes) {
        EXPECT_TRUE(box->isReadOnly()) << qPrintable(box->objectName());
        EXPECT_TRUE(box->toPlainText().endsWith(u'\n')) << qPrintable(box->objectName());
        // Two line feeds in a row would show as an empty line between names or at the end.
        EXPECT_FALSE(box->toPlainText().contains(QStringLiteral("\n\n")))
            << qPrintable(box->objectName());
        // Names the list for a screen reader, as the box itself holds nothing but the names.
        EXPECT_FALSE(box->accessibleName().isEmpty()) << qPrintable(box->objectName());
    }
    QTextEdit* box = boxes.first();
    // The keys below cover insertion and deletion in both directions; none may change this text.
    const QString before = box->toPlainText();
    box->setFocus();
    QTest::keyClicks(box, "Zeke");
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->toPlainText(), before);
}

// The Central Pacific lists have no scroll bar: all their names must show at once.
TEST_F(ReferenceWindowsTest, ListsWithoutScrollBarShowEveryName) {
    TropRef* trop = windows.openTropRef();
    // Brings the page to the front before its boxes are measured.
    trop->showPage(3);
    for (QTextEdit* box : trop->troptabs(3)->findChildren<QTextEdit*>()) {
        EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // The document's laid-out height is compared with the visible part of the box, which
        // leaves out the frame. Adding a name to a list may therefore require a taller box.
        EXPECT_LE(box->document()->size().height(), box->viewport()->height())
            << qPrintable(box->objectName());
    }
}

TEST_F(ReferenceWindowsTest, EveryCaptionFitsItsLabelAndNamesAreUnique) {
    for (const Opener& open : openers()) {
        QWidget* window = open();
        // Starts empty for each window: names such as Command1 recur between windows, so label
        // names need to be unique only within one.
        QSet<QString> names;
        for (QLabel* label : window->findChildren<QLabel*>()) {
            EXPECT_FALSE(names.contains(label->objectName())) << qPrintable(label->objectName());
            names.insert(label->objectName());
            // The width of the text on a single line says nothing about a label that wraps.
            if (label->wordWrap())
                continue;
            const QFontMetrics metrics(label->font());
            // Uses the label's own font, and the width left inside its margins, so a longer
            // caption or a larger font fails here before it is cut off on screen.
            EXPECT_GE(label->contentsRect().width(), metrics.horizontalAdvance(label->text()))
                << qPrintable(window->objectName()) << ' ' << qPrintable(label->objectName());
            EXPECT_GE(label->height(), metrics.height())
                << qPrintable(window->objectName()) << ' ' << qPrintable(label->objectName());
        }
    }
}

TEST_F(ReferenceWindowsTest, EverySampleLineAndCodeExplanationHasAToolTip) {
    for (QWidget* window : {static_cast<QWidget*>(windows.openNgmMos()),
                            static_cast<QWidget*>(windows.openEtaFous())}) {
        for (QLabel* line : window->findChild<QWidget*>("Frame1")->findChildren<QLabel*>())
            EXPECT_FALSE(line->toolTip().isEmpty()) << qPrintable(line->objectName());
    }
    // Returns the window already opened by the loop above.
    ETANGMFOUS* fous = windows.openEtaFous();
    // Direct children only, which leaves out the sample lines inside Frame1 with explanations of
    // their own.
    for (QLabel* label : fous->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->objectName() != "Label22") {
            EXPECT_EQ(label->toolTip(), "Data Headings") << qPrintable(label->objectName());
        }
    }
}

// A keyboard user reads the sample lines, moving among them with the arrow keys; the line with
// the focus stands out, shows its explanation, and is read with it. The lines are one
// Tab stop, which comes back to the line last read; a click gives no line the focus.
TEST_F(ReferenceWindowsTest, SampleLinesAreReadFromTheKeyboardWithTheirExplanations) {
    const struct {
        Opener open;
        QList<FixedLabel> lines;
        // The object name of the widget that Tab reaches from the sample lines.
        const char* after;
    } windowsWithLines[] = {
        {[this] { return windows.openNgmMos(); }, ngmMosSampleLines(), "Combo1"},
        {[this] { return windows.openEtaFous(); }, etaFousSampleLines(), "Command1"},
    };
    for (const auto& w : windowsWithLines) {
        QWidget* window = w.open();
        const std::string name = window->objectName().toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << name;
        // Turns a position in the sample table into its label, so the steps below can speak of
        // lines by index.
        const auto line = [&](int index) {
            return window->findChild<QLabel*>(w.lines.at(index).name);
        };
        // Checks the focus, the highlight, the tool tip and what a screen reader is told for one
        // line. The ASSERT leaves only this lambda, so the remaining steps still run after a
        // failure.
        const auto expectRead = [&](int index) {
            QLabel* focused = line(index);
            ASSERT_EQ(QApplication::focusWidget(), focused) << name << ' ' << index;
            EXPECT_EQ(focused->backgroundRole(), QPalette::Highlight) << name;
            EXPECT_TRUE(focused->autoFillBackground()) << name;
            // The tip need not be up at once. The wait ends as soon as the text matches; 30
            // seconds is merely the limit.
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return QToolTip::text() == w.lines.at(index).toolTip; }, 30000))
                << name << ' ' << index;
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(focused);
            EXPECT_TRUE(read->state().focused) << name;
            EXPECT_EQ(read->text(QAccessible::Name), w.lines.at(index).caption) << name;
            EXPECT_EQ(read->text(QAccessible::Description), w.lines.at(index).toolTip) << name;
        };
        // The window opens with the focus on its first line.
        expectRead(0);
        const QPalette::ColorRole unfocusedBackground = line(1)->backgroundRole();
        QTest::mouseClick(line(3), Qt::LeftButton);
        EXPECT_FALSE(line(3)->hasFocus()) << name;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        expectRead(1);
        EXPECT_EQ(line(0)->backgroundRole(), unfocusedBackground) << name;
        EXPECT_FALSE(line(0)->autoFillBackground()) << name;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        const int last = static_cast<int>(w.lines.size()) - 1;
        expectRead(last);
        // Down on the last line stays there and does not wrap round to the first.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        expectRead(last);
        // Stops one line short of the end, so that coming back by Backtab can be told apart from
        // landing on the first or last line.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        expectRead(last - 1);
        // Tab leaves the whole group and does not step to the next line.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), w.after) << name;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        expectRead(last - 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        expectRead(0);
    }
}

// From the first page, wrapping around at either end; 0 stands for the last page.
TEST_F(ReferenceWindowsTest, PageKeysSwitchPagesAsInTheMainWindow) {
    // The presses build on one another. From page 1, Ctrl+PageUp wraps to the last page, Ctrl+Tab
    // wraps back to 1, Ctrl+PageDown goes to 2, and the two backward forms lead to 1 and then to
    // the last page. Shift+Tab is tried both as Tab with Shift and as Backtab, because Qt may
    // deliver either.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int page;
    } presses[] = {
        {Qt::Key_PageUp, Qt::ControlModifier, 0},
        {Qt::Key_Tab, Qt::ControlModifier, 1},
        {Qt::Key_PageDown, Qt::ControlModifier, 2},
        {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, 1},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 0},
    };
    // Typed more narrowly than the fixture's openers, since the test needs the tab strip and the
    // pages.
    const std::function<TabbedReferenceWindow*()> openers[] = {
        [this] { return windows.openSpotting(); }, [this] { return windows.openTropRef(); }};
    for (const auto& open : openers) {
        TabbedReferenceWindow* window = open();
        const std::string name = window->objectName().toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << name;
        // Puts the focus on a button outside the pages, so the keys must work from there and not
        // just from the tab strip.
        window->findChild<QPushButton*>("Command1")->setFocus();
        for (const auto& press : presses) {
            const int expected = press.page == 0 ? window->pageCount() : press.page;
            // The focused widget is looked up again for each press, as switching pages may have
            // moved the focus.
            QTest::keyClick(QApplication::focusWidget(), press.key, press.modifiers);
            EXPECT_EQ(window->tabStrip()->selectedIndex(), expected) << name;
            EXPECT_EQ(frontPage(window), window->troptabs(expected)) << name;
        }
    }
}

// A code table comes in front of every window of the program, a main window kept on top included,
// and blocks only the reference window that shows it.
TEST(ReferenceCodeTables, ComeInFrontOfAMainWindowKeptOnTop) {
    // The real sink is used here because the window flags and the modality of an actual box are
    // the point. It is declared first so that it outlives the windows referring to it.
    MessageBoxSink boxes;
    ReferenceWindows windows{boxes};
    QWidget mainWindow;
    setAlwaysOnTop(&mainWindow, true);
    mainWindow.show();
    NGMMOS* mos = windows.openNgmMos();
    auto* tables = mos->findChild<QComboBox*>("Combo1");
    tables->setCurrentIndex(tables->findText("QPF Values"));
    bool shown = false;
    // Queued before the click, because the click does not return until the box is closed. The
    // timer fires in the event loop that runs while the box is open.
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        // A failure here leaves the lambda with shown still false, so the test also fails at its
        // end.
        ASSERT_NE(box, nullptr);
        shown = true;
        EXPECT_EQ(box->windowTitle(), "QPF Values");
        EXPECT_TRUE(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // Window modality blocks the box's parent, here the reference window, and leaves the main
        // window usable.
        EXPECT_EQ(box->windowModality(), Qt::WindowModal);
        EXPECT_EQ(box->parentWidget(), mos);
        // Ends the box's event loop and lets the click below return; without it the test would
        // hang.
        box->close();
    });
    QTest::mouseClick(mos->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    // Guards against a box that never appeared, in which case the checks in the timer would not
    // have run.
    EXPECT_TRUE(shown);
}
