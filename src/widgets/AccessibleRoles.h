// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace nimbrel::widgets {

// Roles that Qt's own accessible interfaces leave vague for the program's widgets: a window made
// from a plain widget (the floating clock, the reference windows) is a window rather than a
// filler, a plain frame around controls is a grouping rather than a window frame, an etched
// rule's line and a split pane's divider are separators and a status line is a notification.
// Installing more than once is harmless.
void installAccessibleRoles();

// A caption as assistive tools read it: a single "&" marks the access key and is dropped, "&&"
// shows one ampersand.
QString withoutAccessKey(QString caption);

} // namespace nimbrel::widgets
