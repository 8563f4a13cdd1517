// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

namespace nimbrel::desktop {

inline const QString programTitle = QStringLiteral("Nimbrel");

// Where the program's modal messages go: a real message box on screen, a recorder in tests.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    // `owner` is a widget of the window that raises the message: the message belongs to that
    // window, in front of it and centred over it.
    virtual void show(QWidget* owner, const QString& text,
                      const QString& caption = programTitle) = 0;
    // A question with Yes and No, No the default: whether to go on.
    virtual bool ask(QWidget* owner, const QString& question,
                     const QString& caption = programTitle) = 0;
};

} // namespace nimbrel::desktop
