// SPDX-License-Identifier: MIT
#include "app/Options.h"
#include "MainFormHarness.h"
#include "QtPrinting.h"
#include "desktop/Topmost.h"
#include "settings/SettingsFile.h"
#include "system/ProcessLauncher.h"
#include "timetools/UTCClock.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace nimbrel;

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
                               return pickedProgram;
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

    QString pickedProgram;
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

// Browse picks the calculator's program file, starting in the folder of the program the location
// names, and writes a command line that starts it as it stands; cancelling empties the location.
TEST_F(OptionsTest, BrowsingPutsTheChosenProgramInTheLocationOrEmptiesIt) {
    auto options = open();
    auto* tabs = options->findChild<QTabWidget*>("SSTab1");
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    ASSERT_EQ(tabs->currentIndex(), 1);
    location(*options)->setText("/usr/bin/xcalc -rv");
    const struct {
        QString picked;
        QString location;
        QString startFolder;
    } cases[] = {
        {"/opt/my calculators/calc", "\"/opt/my calculators/calc\"", "/usr/bin"},
        {"/usr/local/bin/speedcrunch", "/usr/local/bin/speedcrunch", "/opt/my calculators"},
        {"", "", "/usr/local/bin"},
    };
    for (const auto& c : cases) {
        pickedProgram = c.picked;
        click(*options, "Command4");
        EXPECT_EQ(browsedOver, options.get());
        EXPECT_EQ(browseTitle, "Select the Location of CALC.EXE ...");
        EXPECT_EQ(browseFolder, c.startFolder);
        EXPECT_EQ(location(*options)->text(), c.location);
    }
    location(*options)->setText(commandLineFor("/opt/my calculators/calc"));
    click(*options, "Command1");
    EXPECT_EQ(splitCommandLine(stored("wincalcloc")).program, "/opt/my calculators/calc");
}
