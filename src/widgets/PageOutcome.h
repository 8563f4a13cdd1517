// SPDX-License-Identifier: MIT
#pragma once

#include "desktop/MessageSink.h"

#include <QString>
#include <QVarLengthArray>
#include <optional>

namespace nimbrel::widgets {

// One text written into a page control, named by the control's objectName.
struct ResultText {
    QString control;
    QString text;
};

struct PageMessage {
    enum class Role {
        Problem, // a validation failure: the input needs mending
        Answer   // the result itself is shown in a message box
    };
    QString text;
    QString caption = desktop::programTitle;
    Role role = Role::Problem;
};

// What a page's button does, computed without any window: the texts written, in order, then at
// most one message, then where the focus goes.
struct PageOutcome {
    QVarLengthArray<ResultText, 6> results; // kept in place: an outcome needs no allocation
    std::optional<PageMessage> message;
    QString focusBox; // objectName of the box that takes the focus; empty leaves it where it is
    bool selectFocusText = false;

    void write(QString control, QString text) {
        results.append({std::move(control), std::move(text)});
    }
    void fail(const QString& text, const QString& box = {}, bool select = false) {
        message = PageMessage{text};
        focusBox = box;
        selectFocusText = select;
    }
    void answer(const QString& text, const QString& caption) {
        message = PageMessage{text, caption, PageMessage::Role::Answer};
    }
};

// An outcome that writes one text and shows nothing. Returned as it is built, it is never copied.
inline PageOutcome written(QString control, QString text) {
    PageOutcome outcome;
    outcome.write(std::move(control), std::move(text));
    return outcome;
}

// An outcome that writes nothing and only shows a problem.
inline PageOutcome failure(const QString& text, const QString& box = {}, bool select = false) {
    PageOutcome outcome;
    outcome.fail(text, box, select);
    return outcome;
}

} // namespace nimbrel::widgets
