// SPDX-License-Identifier: MIT
#include "AccessibleTree.h"
#include "MainFormHarness.h"
#include "QtPrinting.h"
#include "TopLevelWindow.h"
#include "app/AboutBox.h"
#include "app/Options.h"
#include "timetools/TimePage.h"
#include "timetools/UTCClock.h"
#include "widgets/TabStrip.h"

#include <QAction>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <utility>

using namespace nimbrel::app;
using namespace nimbrel::timetools;

namespace {

// The role each kind of control must have for a screen reader to speak and operate it rightly.
// Checked most derived first, as a radio button is also an abstract button.
QAccessible::Role expectedRole(const QObject* object) {
    const struct {
        const char* className;
        QAccessible::Role role;
    } roles[] = {
        {"QPushButton", QAccessible::Button},
        {"QRadioButton", QAccessible::RadioButton},
        {"QCheckBox", QAccessible::CheckBox},
        {"QLineEdit", QAccessible::EditableText},
        {"QTextEdit", QAccessible::EditableText},
        {"QComboBox", QAccessible::ComboBox},
        {"QLabel", QAccessible::StaticText},
        {"QTabBar", QAccessible::PageTabList},
        {"QGroupBox", QAccessible::Grouping},
        {"nimbrel::widgets::TabStrip", QAccessible::PageTabList},
        {"nimbrel::widgets::LineControl", QAccessible::Separator},
    };
    for (const auto& entry : roles)
        if (object->inherits(entry.className))
            return entry.role;
    // A plain frame around controls groups them; it is no window frame.
    if (object->metaObject() == &QFrame::staticMetaObject)
        return QAccessible::Grouping;
    return QAccessible::NoRole;
}

QString describe(QAccessibleInterface* node) {
    const QObject* object = node->object();
    return QStringLiteral("%1 \"%2\"")
        .arg(object ? QString::fromLatin1(object->metaObject()->className()) : "tab",
             object ? object->objectName() : node->text(QAccessible::Name));
}

// Walks a window as a screen reader does: every control that the keyboard reaches has a name to
// speak, and every control of a known kind has the role of its kind. (A result label that a click
// focuses, to copy its text, is read by that text once it shows one.)
void expectEveryControlNamedAndRightlyRoled(QWidget* window) {
    int controls = 0;
    walkAccessibleTree(window, [&](QAccessibleInterface* node) {
        const auto* widget = qobject_cast<const QWidget*>(node->object());
        if (widget ? widget->focusPolicy() & Qt::TabFocus : node->state().focusable) {
            ++controls;
            EXPECT_FALSE(node->text(QAccessible::Name).trimmed().isEmpty())
                << describe(node).toStdString() << " in " << window->objectName().toStdString();
        }
        if (const QObject* object = node->object()) {
            const QAccessible::Role role = expectedRole(object);
            if (role != QAccessible::NoRole) {
                EXPECT_EQ(node->role(), role) << describe(node).toStdString();
            }
        }
    });
    EXPECT_GT(controls, 0) << window->objectName().toStdString();
}

} // namespace

class AccessibilityTest : public ::testing::Test, protected MainFormHarness {
protected:
    void SetUp() override {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    QAccessibleInterface* tabsInterface() {
        return QAccessible::queryAccessibleInterface(form.tabs());
    }
};

TEST_F(AccessibilityTest, EveryWindowNamesEachControlAndGivesItItsRole) {
    expectEveryControlNamedAndRightlyRoled(&form);

    Options options({settings, &form, [this] { return form.utcClock(); }}, &form);
    expectEveryControlNamedAndRightlyRoled(&options);

    AboutBox about(&form);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(&about)->text(QAccessible::Name).isEmpty());

    UTCClock* clock = form.utcClock();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(clock)->text(QAccessible::Name), "UTC Clock");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(clock)->role(), QAccessible::Window);

    for (const char* open : {"mnuNGMMOS", "mnuETANGMFOUS", "mnuSpotting", "mnuTrop"})
        form.findChild<QAction*>(open)->trigger();
    for (const char* window : {"NGMMOS", "ETANGMFOUS", "Spotting", "TropRef"}) {
        ASSERT_NE(topLevel(window), nullptr) << window;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(topLevel(window))->role(),
                  QAccessible::Window)
            << window;
        expectEveryControlNamedAndRightlyRoled(topLevel(window));
        topLevel(window)->close();
    }
}

TEST_F(AccessibilityTest, ThePageTabsAreNamedAndFollowTheUsersChoiceOfPage) {
    QAccessibleInterface* tabs = tabsInterface();
    ASSERT_EQ(tabs->role(), QAccessible::PageTabList);
    ASSERT_EQ(tabs->childCount(), MainForm::pageCount);
    const char* captions[] = {"Conversions", "Wind Chill", "Heat Index", "Time",
                              "Humidity",    "Moisture",   "Severe"};
    for (int i = 0; i < MainForm::pageCount; ++i)
        EXPECT_EQ(tabs->child(i)->text(QAccessible::Name), captions[i]);
    EXPECT_EQ(tabs->child(6)->text(QAccessible::Description), "Severe Tools");
    EXPECT_TRUE(tabs->child(0)->state().selected);

    QTest::mouseClick(form.tabs(), Qt::LeftButton, {}, form.tabs()->tabRect(5).center());
    for (int i = 0; i < MainForm::pageCount; ++i)
        EXPECT_EQ(bool(tabs->child(i)->state().selected), i == 4) << i;

    // A screen reader's press brings the page forward with its default button, as a click does.
    tabs->child(3)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(form.tabstrips(4)->isVisibleTo(&form));
    EXPECT_EQ(form.defaultButton()->objectName(), "Command9");
    EXPECT_TRUE(tabs->child(3)->state().selected);
}

TEST_F(AccessibilityTest, AResultIsReadAsShownAndSaysWhatItIs) {
    auto* input = form.findChild<QLineEdit*>("txtInput");
    input->setFocus();
    QTest::keyClicks(input, "100");
    QTest::keyClick(input, Qt::Key_Return);
    auto* result = form.findChild<QLabel*>("lblOut1");
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(result);
    EXPECT_EQ(read->text(QAccessible::Name), "100°F converted to Celsius: 37.8°C");
    EXPECT_EQ(read->text(QAccessible::Description), "Conversion result 1");

    QTest::mouseClick(form.findChild<QPushButton*>("Command11"), Qt::LeftButton);
    EXPECT_EQ(read->text(QAccessible::Name), "");
}

TEST_F(AccessibilityTest, TheClocksAreReadAtTheirCurrentTime) {
    auto* page = static_cast<TimePage*>(form.tabstrips(4));
    page->refreshClock();
    const struct {
        const char* label;
        const char* shows;
    } clocks[] = {{"lblZone", "Time zone"},
                  {"lblLocal", "Current local time"},
                  {"lblUTC", "Current UTC time"}};
    for (const auto& clock : clocks) {
        auto* label = page->findChild<QLabel*>(clock.label);
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(label);
        EXPECT_FALSE(label->text().isEmpty()) << clock.label;
        EXPECT_EQ(read->text(QAccessible::Name), label->text()) << clock.label;
        EXPECT_EQ(read->text(QAccessible::Description), clock.shows) << clock.label;
    }
    auto* floating = form.utcClock()->findChild<QLabel*>("lblFloatUTC");
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(floating);
    EXPECT_TRUE(read->text(QAccessible::Name).endsWith(" Z"));
    EXPECT_EQ(read->text(QAccessible::Name), floating->text());
    EXPECT_EQ(read->text(QAccessible::Description), "UTC time");
}

// A screen reader's action on an option button chooses it as a click does: the page's step for
// that unit runs, relabelling the units and, on two pages, emptying the results, so the page never
// contradicts itself.
TEST_F(AccessibilityTest, AnAssistiveToolChoosesAnOptionAsAClickDoes) {
    const struct {
        int page;
        const char* celsius;
        const char* fahrenheit;
        const char* unitLabel;
        const char* celsiusUnit;
        const char* fahrenheitUnit;
        const char* result;
    } options[] = {
        {2, "COption", "FOption", "tunit", "°C", "°F", "windchill"},
        {3, "CelsiusOption", "FahrenheitOption", "tempunit", "°C", "°F", "outf"},
        {5, "optC1", "optF1", "lbldew", "°C", "°F", nullptr},
        {6, "optC2", "optF2", "pressunit", "millibars", "In. Hg", nullptr},
    };
    for (const auto& o : options) {
        form.showPage(o.page);
        QWidget* page = form.tabstrips(o.page);
        QLabel* result = o.result ? page->findChild<QLabel*>(o.result) : nullptr;
        for (const auto& [name, unit] :
             {std::pair{o.celsius, o.celsiusUnit}, std::pair{o.fahrenheit, o.fahrenheitUnit}}) {
            if (result)
                result->setText("99.9");
            auto* option = page->findChild<QRadioButton*>(name);
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(option);
            EXPECT_EQ(read->role(), QAccessible::RadioButton) << name;
            EXPECT_EQ(read->text(QAccessible::Name), option->text()) << name;
            EXPECT_FALSE(read->state().checked) << name;
            ASSERT_TRUE(read->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::toggleAction()))
                << name;
            read->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
            EXPECT_TRUE(option->isChecked()) << name;
            EXPECT_TRUE(read->state().checked) << name;
            EXPECT_EQ(page->findChild<QLabel*>(o.unitLabel)->text(), QString::fromUtf8(unit))
                << name;
            if (result) {
                EXPECT_EQ(result->text(), "") << name;
            }
        }
    }
}

// The results of four pages can be selected with the mouse and copied with Ctrl+C, without
// joining the Tab order; the Time page's clocks stay as they are.
TEST_F(AccessibilityTest, ResultsCanBeSelectedAndCopiedWithTheMouse) {
    const struct {
        int page;
        const char* label;
    } results[] = {{2, "windchill"}, {3, "outf"},   {3, "outc"},
                   {5, "lblRH"},     {6, "lblRel"}, {6, "lblDew1"}};
    for (const auto& r : results) {
        form.showPage(r.page);
        auto* label = form.tabstrips(r.page)->findChild<QLabel*>(r.label);
        label->setText("94.6");
        const QPalette::ColorRole background = label->backgroundRole();
        const QRect text = label->contentsRect();
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(text.left() + 1, text.center().y()));
        QTest::mouseMove(label, QPoint(text.right() - 1, text.center().y()));
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(text.right() - 1, text.center().y()));
        EXPECT_EQ(label->selectedText(), "94.6") << r.label;
        ASSERT_TRUE(label->hasFocus()) << r.label;
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "94.6") << r.label;
        EXPECT_FALSE(label->focusPolicy() & Qt::TabFocus) << r.label;
        EXPECT_EQ(label->backgroundRole(), background) << r.label;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), "94.6")
            << r.label;
    }
    for (const char* clock : {"lblZone", "lblLocal", "lblUTC"})
        EXPECT_FALSE(form.tabstrips(4)->findChild<QLabel*>(clock)->textInteractionFlags() &
                     Qt::TextSelectableByMouse)
            << clock;
}
