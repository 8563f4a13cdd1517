// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace nimbrel {

inline const QString programTitle = QStringLiteral("Nimbrel");

// Where the program's modal messages go: a real message box on screen, a recorder in tests.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void show(const QString& text, const QString& caption = programTitle) = 0;
};

} // namespace nimbrel
