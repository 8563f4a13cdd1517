// SPDX-License-Identifier: MIT
#include "app/AboutBox.h"
#include "MainFormHarness.h"
#include "QtPrinting.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace nimbrel::app;

namespace {

void deleteClosedWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs `inside` once the modal window that `open` starts is up, and tells which window it was.
QString modalWindowOpenedBy(QAction* open, const std::function<void(QWidget*)>& inside) {
    QString name;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        name = modal->objectName();
        inside(modal);
    });
    open->trigger();
    return name;
}

} // namespace

TEST(AboutBox, TheFirstClickAnywhereClosesIt) {
    const std::function<QWidget*(AboutBox*)> places[] = {
        [](AboutBox* about) { return about->findChild<QLabel*>("Picture1"); },
        [](AboutBox* about) { return static_cast<QWidget*>(about); },
    };
    for (const auto& place : places) {
        QPointer<AboutBox> about = new AboutBox;
        about->show();
        QTest::mouseClick(place(about), Qt::LeftButton, {}, QPoint(1, 1));
        deleteClosedWindows();
        EXPECT_TRUE(about.isNull());
    }
}

TEST(AboutBox, HelpAboutAndFileOptionsOpenTheirWindowsModally) {
    MainFormHarness h;
    h.form.show();
    EXPECT_EQ(modalWindowOpenedBy(h.form.findChild<QAction*>("About"),
                                  [](QWidget* about) {
                                      QTest::mouseClick(about->findChild<QLabel*>("Picture1"),
                                                        Qt::LeftButton);
                                  }),
              "AboutBox");
    EXPECT_EQ(modalWindowOpenedBy(h.form.findChild<QAction*>("mnuoptions"),
                                  [](QWidget* options) { options->close(); }),
              "Options");
    deleteClosedWindows();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A screen reader meets a window holding only a picture: the window says whose it is and which
// version.
TEST(AboutBox, NamesTheProgramAndItsVersionToAssistiveTools) {
    AboutBox about;
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&about);
    EXPECT_EQ(read->text(QAccessible::Name), "About Nimbrel");
    EXPECT_EQ(read->text(QAccessible::Description), "Nimbrel version " NIMBREL_VERSION);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(about.findChild<QLabel*>("Picture1"))
                  ->text(QAccessible::Name),
              "Nimbrel");
}
