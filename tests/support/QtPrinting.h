// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <ostream>

// Lets failed expectations print Qt texts as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
