// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/PageOutcome.h"

#include <QStringList>

using namespace nimbrel::widgets;

// An outcome as one line of text, so that a table of cases can state it whole: the texts written
// ("control=text"), the message ("caption: text") and where the focus goes ("focus box",
// "+select" when its text is selected), joined by " | ".
inline QString summary(const nimbrel::widgets::PageOutcome& outcome) {
    QStringList parts;
    for (const nimbrel::widgets::ResultText& result : outcome.results)
        parts << result.control + u'=' + result.text;
    if (outcome.message)
        parts << outcome.message->caption + QStringLiteral(": ") + outcome.message->text;
    if (!outcome.focusBox.isEmpty())
        parts << QStringLiteral("focus ") + outcome.focusBox +
                     (outcome.selectFocusText ? QStringLiteral("+select") : QString());
    return parts.join(QStringLiteral(" | "));
}
