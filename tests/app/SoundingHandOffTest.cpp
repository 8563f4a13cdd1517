// SPDX-License-Identifier: MIT
// Reference > Analyse Sounding, and the index it hands to the Severe page.
#include "MainFormHarness.h"
#include "QtPrinting.h"
#include "TopLevelWindow.h"

#include "sounding/SoundingReader.h"
#include "soundingwindow/SoundingWindow.h"
#include "widgets/TabStrip.h"

#include <QAction>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace nimbrel::app;
using namespace nimbrel::sounding;
using namespace nimbrel::soundingwindow;

namespace {

QAction* soundingItem(MainForm& form) {
    return form.findChild<QAction*>(QStringLiteral("mnuSounding"));
}

// Last of the reference items, below the decoder's; opening it twice shows one window.
TEST(SoundingHandOff, ReferenceMenuOpensOneWindow) {
    MainFormHarness harness;
    const QList<QAction*> items =
        harness.form.findChild<QMenu*>(QStringLiteral("mnuref"))->actions();
    ASSERT_GE(items.size(), 3);
    EXPECT_EQ(items.last(), soundingItem(harness.form));
    EXPECT_EQ(items.last()->text(), QStringLiteral("&Analyse Sounding..."));
    EXPECT_EQ(items[items.size() - 2]->objectName(), QStringLiteral("mnuDecode"));
    EXPECT_TRUE(items[items.size() - 3]->isSeparator());
    items.last()->trigger();
    QWidget* window = topLevel("SoundingWindow");
    ASSERT_TRUE(window && window->isVisible());
    window->showMinimized();
    items.last()->trigger();
    EXPECT_EQ(topLevel("SoundingWindow"), window);
    EXPECT_FALSE(window->isMinimized());
}

// The locale a test asks for, until the test ends.
class DefaultLocale {
public:
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(m_before); }

private:
    QLocale m_before;
};

// The index sent goes into the Severe page as a user types it, rounded to a whole number in the
// user's locale, and the page names its band.
TEST(SoundingHandOff, SendFillsTheSeverePage) {
    const struct {
        QLocale locale;
        const char* typed;
    } rows[] = {{QLocale(QLocale::English, QLocale::UnitedStates), "-8"},
                {QLocale(QLocale::Swedish, QLocale::Sweden), "\u22128"}}; // its minus, U+2212
    for (const auto& row : rows) {
        SCOPED_TRACE(row.locale.name().toStdString());
        const DefaultLocale locale(row.locale);
        MainFormHarness harness;
        harness.form.show();
        soundingItem(harness.form)->trigger();
        auto* window = static_cast<SoundingWindow*>(topLevel("SoundingWindow"));
        window->showRead(
            readSoundingFile(QStringLiteral(SOUNDING_DATA_DIR "/OUN_1999050400.html")));
        QTableWidget* indices = window->findChild<QTableWidget*>(QStringLiteral("tblIndices"));
        int liftedIndex = 0; // the row headed by its name
        while (liftedIndex < indices->rowCount() &&
               indices->verticalHeaderItem(liftedIndex)->text() != QStringLiteral("Lifted index"))
            ++liftedIndex;
        ASSERT_LT(liftedIndex, indices->rowCount());
        QTest::mouseClick(indices->viewport(), Qt::LeftButton, {},
                          indices->visualItemRect(indices->item(liftedIndex, 0)).center());
        QPushButton* send = window->findChild<QPushButton*>(QStringLiteral("cmdSend"));
        QTest::mouseClick(send, Qt::LeftButton, {}, send->rect().center());

        QWidget* severe = harness.form.tabstrips(7);
        EXPECT_TRUE(severe->isVisible());
        EXPECT_EQ(harness.form.tabs()->selectedIndex(), 7);
        EXPECT_TRUE(severe->findChild<QRadioButton*>(QStringLiteral("LI"))->isChecked());
        EXPECT_EQ(severe->findChild<QLineEdit*>(QStringLiteral("severein"))->text(),
                  QString::fromUtf8(row.typed));
        ASSERT_EQ(harness.sink.shown.size(), 1);
        EXPECT_EQ(harness.sink.shown[0].text, QStringLiteral("Very Unstable"));
        EXPECT_EQ(harness.sink.shown[0].caption, QStringLiteral("Lifted Index (LI)"));
        EXPECT_EQ(harness.sink.shown[0].owner->window(), &harness.form);
    }
}

} // namespace
