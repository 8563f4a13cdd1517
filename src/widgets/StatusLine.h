// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

namespace nimbrel::widgets {

// A line that says what the window has just done. Assistive tools read it as a notification, and
// a screen reader announces it when it is told, wherever the focus is: over AT-SPI Qt carries no
// alert nor announcement, but a notification that turns showing is spoken.
class StatusLine : public QLabel {
    Q_OBJECT

public:
    explicit StatusLine(QWidget* parent = nullptr);

    // Shows `text`, read by assistive tools too.
    void setStatus(const QString& text);
    // The same, announced to a screen reader while the window is shown.
    void announce(const QString& text);
};

} // namespace nimbrel::widgets
