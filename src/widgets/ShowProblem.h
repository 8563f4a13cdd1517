// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/PageProblem.h"

class QLineEdit;
class QWidget;

namespace nimbrel::widgets {

// Shows the message through `sink`, then gives `focus` (if any) the focus, its text selected when
// `selectText` is set.
void showProblem(QWidget* page, const QString& text, const QString& caption, QLineEdit* focus,
                 bool selectText, desktop::MessageSink& sink);

// Shows a page's problem; `boxOf` names the page's box for each of its `Box` values.
template <typename Box, typename BoxOf>
void showProblem(QWidget* page, const PageProblem<Box>& problem, BoxOf boxOf,
                 desktop::MessageSink& sink) {
    showProblem(page, problem.text, problem.caption,
                problem.focus ? boxOf(*problem.focus) : nullptr, problem.selectText, sink);
}

// For a page whose problems never move the focus.
inline void showProblem(QWidget* page, const PageProblem<NoBox>& problem,
                        desktop::MessageSink& sink) {
    showProblem(page, problem.text, problem.caption, nullptr, false, sink);
}

} // namespace nimbrel::widgets
