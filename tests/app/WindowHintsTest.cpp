// SPDX-License-Identifier: MIT
#include "MainFormHarness.h"
#include "QtPrinting.h"
#include "app/Options.h"
#include "desktop/MessageBoxSink.h"
#include "timetools/UTCClock.h"

#include <QMessageBox>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

using namespace nimbrel::app;
using namespace nimbrel::desktop;

// The floating clock, the Options dialog and a message box have a close button and no minimise or
// maximise button, and a fixed size, which is what a window manager reads to leave those buttons
// out and to offer no maximising or resizing.
TEST(WindowHints, FixedWindowsOfferOnlyTheirCloseButton) {
    MainFormHarness h;
    h.form.show();
    Options options({h.settings, &h.form, [&h] { return h.form.utcClock(); }}, &h.form);
    const std::unique_ptr<QMessageBox> message = makeMessageBox(&h.form, "text", "Nimbrel");
    QWidget* windows[] = {h.form.utcClock(), &options, message.get()};
    for (QWidget* window : windows) {
        window->show();
        const Qt::WindowFlags flags = window->windowHandle()->flags();
        const std::string name = window->metaObject()->className();
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint)) << name;
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint)) << name;
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint)) << name;
        EXPECT_EQ(window->windowHandle()->minimumSize(), window->windowHandle()->maximumSize())
            << name;
    }
    EXPECT_EQ(h.form.utcClock()->windowHandle()->flags() & Qt::WindowType_Mask, Qt::Tool);
}
