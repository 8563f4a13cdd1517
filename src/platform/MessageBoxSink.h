// SPDX-License-Identifier: MIT
#pragma once

#include "platform/MessageSink.h"

class QWidget;

namespace nimbrel {

// Shows each message in a modal box with no icon and an OK button only.
class MessageBoxSink final : public MessageSink {
public:
    explicit MessageBoxSink(QWidget* parent = nullptr) : m_parent(parent) {}
    void show(const QString& text, const QString& caption = programTitle) override;

private:
    QWidget* m_parent;
};

} // namespace nimbrel
