// SPDX-License-Identifier: MIT
#pragma once

#include "desktop/MessageSink.h"

#include <QList>

using namespace nimbrel::desktop;

// Records the messages a window would show, instead of blocking on a modal box.
class RecordingSink final : public nimbrel::desktop::MessageSink {
public:
    struct Shown {
        QString text;
        QString caption;
        const QWidget* owner; // the widget that raised the message
    };

    void show(QWidget* owner, const QString& text, const QString& caption) override {
        shown.append({text, caption, owner});
    }
    bool ask(QWidget* owner, const QString& question, const QString& caption) override {
        asked.append({question, caption, owner});
        return answer;
    }

    QList<Shown> shown;
    QList<Shown> asked;
    bool answer = false; // what every question is answered
};
