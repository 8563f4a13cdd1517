// SPDX-License-Identifier: MIT
// In every language the program is built in, no two items of a menu, and no two controls of a
// window, share an access key: Alt and the letter would reach only the first of them.
#include "MainFormHarness.h"
#include "app/Options.h"
#include "timetools/UTCClock.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>

using namespace nimbrel::app;

namespace {

// Each access key of a set of captions, with the captions that carry it.
class KeyUse {
public:
    // Captions are grouped by the key sequence, not the letter as written, so "&Fetch" and "&fetch
    // again" both land under Alt+F. "R&&D" and "Close" have no access key and are left out.
    void add(const QString& caption) {
        const QKeySequence key = QKeySequence::mnemonic(caption);
        if (!key.isEmpty())
            m_captions[key.toString()] << caption;
    }
    // The keys carried more than once, in words.
    QStringList clashes() const {
        QStringList found;
        // A hash has no fixed order, so whoever compares the whole list must sort it first.
        for (auto it = m_captions.cbegin(); it != m_captions.cend(); ++it)
            if (it->size() > 1)
                found << it.key() + QStringLiteral(": ") + it->join(QStringLiteral(" | "));
        return found;
    }

private:
    QHash<QString, QStringList> m_captions;
};

void expectNoClash(const KeyUse& keys, const QString& where) {
    // `ADD_FAILURE` does not end the test, so one run reports every clash.
    for (const QString& clash : keys.clashes())
        ADD_FAILURE() << qPrintable(where) << " " << qPrintable(clash);
}

void checkMenu(const QMenu* menu, const QString& where) {
    KeyUse keys;
    // A submenu's title counts among its parent's items, while its own items get a fresh `KeyUse`
    // in the recursive call: the same letter may serve in both menus.
    for (const QAction* action : menu->actions()) {
        keys.add(action->text());
        if (action->menu())
            checkMenu(action->menu(), where + u'/' + action->text());
    }
    expectNoClash(keys, where);
}

// The controls a user reaches with Alt and a letter: buttons, and labels naming a box.
void checkWindow(const QWidget* window, const QString& language) {
    KeyUse keys;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        // `isVisibleTo` asks whether the control would show along with the window, so controls
        // that are hidden themselves, or sit in a hidden parent, do not count.
        if (!widget->isVisibleTo(window))
            continue;
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            keys.add(button->text());
        else if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->buddy())
            keys.add(label->text());
    }
    expectNoClash(keys, language + u' ' + window->objectName());
}

QWidget* openWindow(const QString& name) {
    // The window is looked up by object name, and a hidden one of the same name is passed over.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name && window->isVisible())
            return window;
    return nullptr;
}

// The program's own language and each one built beside it.
QStringList languages() {
    // The empty name stands for the program's own language, which has no file to load.
    QStringList found{QString()};
    const QDir folder(QStringLiteral(NIMBREL_TRANSLATIONS));
    for (const QString& file : folder.entryList({QStringLiteral("nimbrel_*.qm")}, QDir::Files))
        found << file;
    return found;
}

TEST(AccessKeys, NoTwoItemsOfAMenuOrControlsOfAWindowShareOne) {
    // Without this guard, an empty translations folder would leave only English checked and the
    // test would still pass.
    ASSERT_GT(languages().size(), 1) << NIMBREL_TRANSLATIONS;
    for (const QString& file : languages()) {
        const QString language = file.isEmpty() ? QStringLiteral("English") : file;
        auto translation = std::make_unique<QTranslator>();
        if (!file.isEmpty()) {
            ASSERT_TRUE(translation->load(file, QStringLiteral(NIMBREL_TRANSLATIONS)))
                << file.toStdString();
            // The translator goes in before any window is built, so that texts set during
            // construction are already translated.
            QCoreApplication::installTranslator(translation.get());
        }
        {
            // The harness and its windows live in a block of their own, so they are gone before
            // the translator is removed and the next language starts with new ones.
            MainFormHarness harness;
            MainForm& form = harness.form;
            form.show();
            KeyUse titles;
            for (const QAction* action : form.menuBar()->actions()) {
                titles.add(action->text());
                checkMenu(action->menu(), language + u' ' + action->text());
            }
            expectNoClash(titles, language + QStringLiteral(" menu bar"));
            checkMenu(form.findChild<QMenu*>(QStringLiteral("mnuPopup")),
                      language + QStringLiteral(" pop-up"));
            checkWindow(&form, language);
            // Both windows are opened through their menu actions and then found by name among the
            // top-level windows.
            for (const char* item : {"mnuDecode", "mnuSounding"})
                form.findChild<QAction*>(QLatin1String(item))->trigger();
            for (const char* name : {"DecodeObservation", "SoundingWindow"}) {
                QWidget* window = openWindow(QLatin1String(name));
                ASSERT_NE(window, nullptr) << name;
                checkWindow(window, language);
                window->close();
            }
            // Options is built and shown directly, since a modal window opened from the menu would
            // hold up the test until closed.
            Options options({harness.settings, &form, [&form] { return form.utcClock(); }}, &form);
            options.show();
            checkWindow(&options, language);
        }
        QCoreApplication::removeTranslator(translation.get());
    }
}

// The check itself: which captions clash.
TEST(AccessKeys, ClashesAreFoundWhateverTheLetterCase) {
    KeyUse keys;
    for (const char* caption : {"&Fetch", "&Decode", "C&ancel",
                                "Pa&st hours:", "Send to &Humidity Page", "R&&D", "Close"})
        keys.add(QString::fromUtf8(caption));
    // The five keys here, F, D, A, S and H, are each used once, and the last two captions carry
    // none.
    EXPECT_EQ(keys.clashes(), QStringList());
    keys.add(QStringLiteral("&fetch again"));
    keys.add(QStringLiteral("Mostr&ar"));
    QStringList clashes = keys.clashes();
    clashes.sort();
    EXPECT_EQ(clashes, (QStringList{QStringLiteral("Alt+A: C&ancel | Mostr&ar"),
                                    QStringLiteral("Alt+F: &Fetch | &fetch again")}));
}

} // namespace
