// SPDX-License-Identifier: MIT
#include "QtPrinting.h"
#include "desktop/MessageBoxSink.h"
#include "desktop/Topmost.h"

#include <QLineEdit>
#include <QMessageBox>
#include <gtest/gtest.h>

using namespace nimbrel::desktop;

TEST(MessageBox, BelongsToTheRaisingWindowAndJoinsItOnTop) {
    for (bool onTop : {false, true}) {
        QWidget window;
        window.setGeometry(120, 90, 420, 300);
        setAlwaysOnTop(&window, onTop);
        window.show();
        auto* box = new QLineEdit(&window);
        const auto message = makeMessageBox(box, "Please enter a value.", "Nimbrel");
        EXPECT_EQ(message->parentWidget(), &window) << onTop;
        EXPECT_TRUE(message->isWindow());
        EXPECT_EQ(message->windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);
        EXPECT_EQ(message->windowModality(), Qt::WindowModal);

        message->show();
        const QPoint offset = message->frameGeometry().center() - window.frameGeometry().center();
        EXPECT_LE(offset.manhattanLength(), 2) << onTop;
    }
}

TEST(MessageBox, HasNoIconAndOnlyOkAndShowsTheTextAsTyped) {
    const auto message = makeMessageBox(nullptr, "<b>1 < 2</b>", "Total Totals (TT)");
    EXPECT_EQ(message->parentWidget(), nullptr);
    EXPECT_EQ(message->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(message->standardButtons(), QMessageBox::Ok);
    EXPECT_EQ(message->windowTitle(), "Total Totals (TT)");
    EXPECT_EQ(message->text(), "<b>1 < 2</b>");
    EXPECT_EQ(message->textFormat(), Qt::PlainText);
}
