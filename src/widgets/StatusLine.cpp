// SPDX-License-Identifier: MIT
#include "widgets/StatusLine.h"

#include "widgets/AccessibleRoles.h"

#include <QAccessible>

namespace nimbrel::widgets {

// Keeps a label's shown text and its accessible name equal; an announcement sets both before it
// raises a show event, and raises none while the label is hidden.
StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
    installAccessibleRoles();
}

void StatusLine::setStatus(const QString& text) {
    setText(text);
    setAccessibleName(text);
}

void StatusLine::announce(const QString& text) {
    setStatus(text);
    if (!isVisible())
        return;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace nimbrel::widgets
