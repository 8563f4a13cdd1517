// SPDX-License-Identifier: MIT
#include "app/Options.h"
#include "MainFormHarness.h"
#include "QtPrinting.h"
#include "desktop/Topmost.h"
#include "settings/SettingsFile.h"
#include "system/ProcessLauncher.h"
#include "timetools/UTCClock.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace nimbrel::app;
using namespace nimbrel::desktop;
using namespace nimbrel::settings;
using namespace nimbrel::system;

namespace {

const char* const checkBoxes[] = {"alwaystop", "startmin", "mintray", "alwaysutc", "utcalwaystop"};

bool onTop(const QWidget* window) {
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

class OptionsTest : public ::testing::Test, protected MainFormHarness {
protected:
    std::unique_ptr<Options> open() {
        auto options = std::make_unique<Options>(
            OptionsContext{settings, &form, [this] { return form.utcClock(); },
                           [this](QWidget* owner, const QString& title, const QString& folder) {
                               browsedOver = owner;
                               browseTitle = title;
                               browseFolder = folder;
                               return pickedFolder;
                           }},
            &form);
        options->show();
        return options;
    }
    QCheckBox* check(const Options& options, const char* name) {
        return options.findChild<QCheckBox*>(name);
    }
    QLineEdit* location(const Options& options) {
        return options.findChild<QLineEdit*>("wincalclocation");
    }
    void click(const Options& options, const char* button) {
        QTest::mouseClick(options.findChild<QPushButton*>(button), Qt::LeftButton);
    }
    void storeAll(const QMap<QString, QString>& values) {
        for (auto it = values.begin(); it != values.end(); ++it)
            store(it.key(), it.value());
    }

    QString pickedFolder;
    QWidget* browsedOver = nullptr;
    QString browseTitle;
    QString browseFolder;
};

} // namespace

TEST_F(OptionsTest, WithNothingStoredOpensOnWindowSettingsWithNothingChosen) {
    auto options = open();
    EXPECT_EQ(options->windowTitle(), "Nimbrel Options");
    auto* tabs = options->findChild<QTabWidget*>("SSTab1");
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(tabs->tabText(0), "Window Settings");
    EXPECT_EQ(tabs->tabText(1), "File Settings");
    EXPECT_EQ(tabs->tabText(2), "Floating Tools");
    for (const char* name : checkBoxes)
        EXPECT_FALSE(check(*options, name)->isChecked()) << name;
    EXPECT_EQ(location(*options)->text(), "");
    EXPECT_FALSE(onTop(&form));
}

TEST_F(OptionsTest, LoadChecksOnlyTheExactStoredValues) {
    const struct {
        QMap<QString, QString> stored;
        QStringList checked;
    } cases[] = {
        {{{"alwaysontop", "True"},
          {"startminimized", "True"},
          {"MinimizeTray", "1"},
          {"AlwaysUTC", "1"},
          {"utcalwaysontop", "True"}},
         {"alwaystop", "startmin", "mintray", "alwaysutc", "utcalwaystop"}},
        {{{"alwaysontop", "False"},
          {"startminimized", "False"},
          {"MinimizeTray", "0"},
          {"AlwaysUTC", "0"},
          {"utcalwaysontop", "False"}},
         {}},
        {{{"alwaysontop", "true"},
          {"startminimized", "TRUE"},
          {"minimizetray", "yes"},
          {"alwaysutc", "2"},
          {"utcalwaysontop", "1"}},
         {}},
        {{{"wincalcloc", "/usr/bin/xcalc -rv"}, {"MinimizeTray", "1.0"}}, {"mintray"}},
    };
    for (const auto& c : cases) {
        MainFormHarness fresh;
        for (auto it = c.stored.begin(); it != c.stored.end(); ++it)
            fresh.store(it.key(), it.value());
        Options options({fresh.settings, &fresh.form, [&fresh] { return fresh.form.utcClock(); }},
                        &fresh.form);
        const std::string label = QStringList(c.stored.values()).join(',').toStdString();
        for (const char* name : checkBoxes)
            EXPECT_EQ(options.findChild<QCheckBox*>(name)->isChecked(),
                      c.checked.contains(QLatin1String(name)))
                << name << " with " << label;
        EXPECT_EQ(location(options)->text(), c.stored.value("wincalcloc")) << label;
    }
}

TEST_F(OptionsTest, SaveWritesEveryPreferenceAndAppliesBothTopmostChoices) {
    const struct {
        bool checked;
        QString calculator;
        QString box, flag;
    } cases[] = {
        {true, "/opt/calc/bin/calc --simple", "1", "True"},
        {false, "", "0", "False"},
    };
    for (const auto& c : cases) {
        auto options = open();
        for (const char* name : checkBoxes)
            check(*options, name)->setChecked(c.checked);
        location(*options)->setText(c.calculator);
        click(*options, "Command1");
        EXPECT_FALSE(options->isVisible());
        EXPECT_EQ(stored("wincalcloc"), c.calculator);
        EXPECT_EQ(stored("MinimizeTray"), c.box);
        EXPECT_EQ(stored("AlwaysUTC"), c.box);
        EXPECT_EQ(stored("utcalwaysontop"), c.flag);
        EXPECT_EQ(stored("alwaysontop"), c.flag);
        EXPECT_EQ(stored("startminimized"), c.flag);
        EXPECT_EQ(onTop(&form), c.checked);
        EXPECT_EQ(onTop(form.utcClock()), c.checked);
    }
}

// The preferences are saved together: a file with room for the first of them only takes none.
TEST_F(OptionsTest, SaveStoresEveryPreferenceOrNone) {
    const QByteArray start = "[Options]\n;";
    const QByteArray full =
        start + QByteArray(SettingsFile::maxBytes - 30 - start.size(), 'x') + "\n";
    QDir().mkpath(config.settingsFolder());
    QFile file(config.settingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(full);
    file.close();
    auto options = open();
    location(*options)->setText("/usr/bin/xcalc");
    check(*options, "mintray")->setChecked(true);
    click(*options, "Command1");
    EXPECT_EQ(stored("wincalcloc"), "none");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), full);
}

TEST_F(OptionsTest, OpeningTakesBothWindowsOffTopAndCancelGivesItBackToTheMainWindowOnly) {
    storeAll({{"alwaysontop", "True"}, {"utcalwaysontop", "True"}});
    setAlwaysOnTop(&form, true);
    ASSERT_TRUE(onTop(form.utcClock()));
    auto options = open();
    EXPECT_FALSE(onTop(&form));
    EXPECT_FALSE(onTop(form.utcClock()));
    click(*options, "Command2");
    EXPECT_FALSE(options->isVisible());
    EXPECT_TRUE(onTop(&form));
    EXPECT_FALSE(onTop(form.utcClock()));
    EXPECT_EQ(stored("utcalwaysontop"), "True");
    EXPECT_EQ(stored("MinimizeTray"), "none");
}

// Wayland keeps no window on top: both choices show what is stored and say why they cannot be
// changed; opening, Save and Cancel leave the stored texts and the windows as they were.
TEST_F(OptionsTest, WhereNoWindowCanStayOnTopBothChoicesAreUnavailableAndKeptAsStored) {
    const struct {
        QString mainStored, clockStored;
        bool mainShown, clockShown;
        const char* button;
    } cases[] = {
        {"True", "true", true, false, "Command1"},
        {"none", "True", false, true, "Command1"},
        {"True", "False", true, false, "Command2"},
    };
    for (const auto& c : cases) {
        MainFormHarness fresh;
        for (const auto& [key, text] :
             {std::pair{"alwaysontop", c.mainStored}, std::pair{"utcalwaysontop", c.clockStored}})
            if (text != "none")
                fresh.store(key, text);
        OptionsContext context{fresh.settings, &fresh.form,
                               [&fresh] { return fresh.form.utcClock(); }};
        context.alwaysOnTopAvailable = false;
        const bool mainOnTop = onTop(&fresh.form);
        const bool clockOnTop = onTop(fresh.form.utcClock());
        Options options(context, &fresh.form);
        options.show();
        for (const auto& [name, shown] :
             {std::pair{"alwaystop", c.mainShown}, std::pair{"utcalwaystop", c.clockShown}}) {
            QCheckBox* box = check(options, name);
            EXPECT_FALSE(box->isEnabled()) << name;
            EXPECT_EQ(box->isChecked(), shown) << name;
            EXPECT_TRUE(box->toolTip().contains("Wayland")) << name;
            EXPECT_EQ(box->accessibleDescription(), box->toolTip()) << name;
            QTest::mouseClick(box, Qt::LeftButton);
            EXPECT_EQ(box->isChecked(), shown) << name;
        }
        EXPECT_TRUE(check(options, "startmin")->isEnabled());
        click(options, c.button);
        EXPECT_FALSE(options.isVisible());
        EXPECT_EQ(fresh.stored("alwaysontop"), c.mainStored);
        EXPECT_EQ(fresh.stored("utcalwaysontop"), c.clockStored);
        EXPECT_EQ(fresh.stored("startminimized"),
                  QString::fromLatin1(strcmp(c.button, "Command1") == 0 ? "False" : "none"));
        EXPECT_EQ(onTop(&fresh.form), mainOnTop);
        EXPECT_EQ(onTop(fresh.form.utcClock()), clockOnTop);
    }
}

TEST_F(OptionsTest, TheCloseBoxWritesNothingAndPutsNothingBackOnTop) {
    storeAll({{"alwaysontop", "True"}, {"utcalwaysontop", "True"}});
    setAlwaysOnTop(&form, true);
    auto options = open();
    check(*options, "mintray")->setChecked(true);
    options->close();
    EXPECT_FALSE(options->isVisible());
    EXPECT_FALSE(onTop(&form));
    EXPECT_FALSE(onTop(form.utcClock()));
    EXPECT_EQ(stored("MinimizeTray"), "none");
}

TEST_F(OptionsTest, EnterAndEscapePressNoButton) {
    auto options = open();
    check(*options, "mintray")->setChecked(true);
    QWidget* targets[] = {location(*options), options->findChild<QPushButton*>("Command1"),
                          options->findChild<QPushButton*>("Command2")};
    for (QWidget* target : targets)
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            QTest::keyClick(target, key);
    EXPECT_TRUE(options->isVisible());
    EXPECT_EQ(stored("MinimizeTray"), "none");
}

// Browse is a folder browser, starting in the folder of the program the location names; the folder
// chosen replaces the location as it is, and cancelling empties it.
TEST_F(OptionsTest, BrowsingPutsTheChosenFolderInTheLocationOrEmptiesIt) {
    QTemporaryDir dir;
    const QString tools = dir.filePath("my tools");
    ASSERT_TRUE(QDir().mkpath(tools));
    auto options = open();
    auto* tabs = options->findChild<QTabWidget*>("SSTab1");
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    ASSERT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(options->findChild<QPushButton*>("Command4")->toolTip(), "Browse for a Folder...");
    location(*options)->setText("/usr/bin/xcalc -rv");
    const struct {
        QString picked;
        QString startFolder;
    } cases[] = {{tools, "/usr/bin"}, {"", tools}, {"/opt", ""}};
    for (const auto& c : cases) {
        pickedFolder = c.picked;
        click(*options, "Command4");
        EXPECT_EQ(browsedOver, options.get());
        EXPECT_EQ(browseTitle, "Select the Location of CALC.EXE ...");
        EXPECT_EQ(browseFolder, c.startFolder);
        EXPECT_EQ(location(*options)->text(), c.picked);
    }
    click(*options, "Command1");
    EXPECT_EQ(stored("wincalcloc"), "/opt");
}

// The user types the program's file name after the folder browsed to, blanks in its path and all,
// and View > Windows Calculator starts that program.
TEST_F(OptionsTest, AProgramTypedAfterABrowsedFolderWithBlanksStarts) {
    QTemporaryDir dir;
    const QString tools = dir.filePath("my tools");
    ASSERT_TRUE(QDir().mkpath(tools));
    const QString started = dir.filePath("started");
    QFile program(tools + "/calc");
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(started).toUtf8());
    program.close();
    program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    auto options = open();
    pickedFolder = tools;
    auto* tabs = options->findChild<QTabWidget*>("SSTab1");
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    click(*options, "Command4");
    QTest::keyClicks(location(*options), "/calc");
    click(*options, "Command1");
    EXPECT_EQ(stored("wincalcloc"), tools + "/calc");

    form.findChild<QAction*>("optCalc")->trigger();
    ASSERT_EQ(launched.size(), 1);
    EXPECT_EQ(launched.constFirst(), (CommandLine{tools + "/calc", {}}));
    ASSERT_TRUE(startDetached(launched.constFirst()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(started); }, 60000));
}

// A screen reader reads the tab row as it reads the main window's page strip: by its own name,
// the tab showing its page selected, and a tab focused only while the row has the focus.
TEST_F(OptionsTest, TheTabRowReadsLikeThePageStrip) {
    auto options = open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(options.get()));
    QTabBar* bar = options->findChild<QTabWidget*>("SSTab1")->tabBar();
    QAccessibleInterface* row = QAccessible::queryAccessibleInterface(bar);
    ASSERT_EQ(row->role(), QAccessible::PageTabList);
    EXPECT_EQ(row->text(QAccessible::Name), "Option pages");
    ASSERT_EQ(row->childCount(), 3);
    const auto expectTabs = [&](int selected, bool rowFocused) {
        for (int i = 0; i < 3; ++i) {
            const QAccessible::State state = row->child(i)->state();
            EXPECT_EQ(bool(state.selected), i == selected) << i;
            EXPECT_EQ(bool(state.focused), rowFocused && i == selected) << i;
            EXPECT_EQ(row->child(i)->role(), QAccessible::PageTab) << i;
        }
    };
    EXPECT_EQ(row->child(1)->text(QAccessible::Name), "File Settings");
    check(*options, "alwaystop")->setFocus();
    expectTabs(0, false);

    bar->setFocus(Qt::TabFocusReason);
    expectTabs(0, true);
    QTest::keyClick(bar, Qt::Key_Right);
    expectTabs(1, true);
    row->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(bar->currentIndex(), 2);
    expectTabs(2, true);
}
