// SPDX-License-Identifier: MIT
#pragma once

#include <QPlainTextEdit>
#include <QTest>

// Clicks into a text box and types `text` into it as a user does, Return between its lines.
inline void typeLines(QPlainTextEdit* box, const QString& text) {
    QTest::mouseClick(box->viewport(), Qt::LeftButton);
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, lines[i]);
    }
}
