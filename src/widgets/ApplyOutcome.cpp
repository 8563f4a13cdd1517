// SPDX-License-Identifier: MIT
#include "widgets/ApplyOutcome.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace nimbrel::widgets {
namespace {

void writeText(QWidget* page, const ResultText& result) {
    if (auto* label = page->findChild<QLabel*>(result.control))
        label->setText(result.text);
    else if (auto* box = page->findChild<QLineEdit*>(result.control))
        box->setText(result.text);
}

} // namespace

void applyOutcome(QWidget* page, const PageOutcome& outcome, desktop::MessageSink& sink) {
    for (const ResultText& result : outcome.results)
        writeText(page, result);
    if (outcome.message)
        sink.show(page, outcome.message->text, outcome.message->caption);
    if (outcome.focusBox.isEmpty())
        return;
    if (auto* box = page->findChild<QLineEdit*>(outcome.focusBox)) {
        box->setFocus(Qt::OtherFocusReason);
        if (outcome.selectFocusText)
            box->selectAll();
    }
}

} // namespace nimbrel::widgets
