// SPDX-License-Identifier: MIT
#include "widgets/ShowProblem.h"

#include <QLineEdit>

namespace nimbrel::widgets {

// Focus moves only after `sink.show` has returned, and a null `focus` ends the call there, so
// `selectText` then counts for nothing.
void showProblem(QWidget* page, const QString& text, const QString& caption, QLineEdit* focus,
                 bool selectText, desktop::MessageSink& sink) {
    sink.show(page, text, caption);
    if (!focus)
        return;
    focus->setFocus(Qt::OtherFocusReason);
    if (selectText)
        focus->selectAll();
}

} // namespace nimbrel::widgets
