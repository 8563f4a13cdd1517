// SPDX-License-Identifier: MIT
#pragma once

#include "desktop/MessageSink.h"

#include <memory>

class QMessageBox;

namespace nimbrel::desktop {

// Shows each message in a modal box with no icon and an OK button only, over the window that
// raised it.
class MessageBoxSink final : public MessageSink {
public:
    void show(QWidget* owner, const QString& text, const QString& caption = programTitle) override;
    bool ask(QWidget* owner, const QString& question,
             const QString& caption = programTitle) override;
};

// The box a message is shown in: a child of the owner's window, so that it opens centred over
// that window and stays in front of it, also when that window is kept above all others.
std::unique_ptr<QMessageBox> makeMessageBox(QWidget* owner, const QString& text,
                                            const QString& caption);

} // namespace nimbrel::desktop
