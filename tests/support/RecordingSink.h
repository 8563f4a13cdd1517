// SPDX-License-Identifier: MIT
#pragma once

#include "platform/MessageSink.h"

#include <QList>

// Records the messages a window would show, instead of blocking on a modal box.
class RecordingSink final : public nimbrel::MessageSink {
public:
    struct Shown {
        QString text;
        QString caption;
    };

    void show(const QString& text, const QString& caption) override {
        shown.append({text, caption});
    }

    QList<Shown> shown;
};
