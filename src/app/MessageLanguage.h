// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QLocale>
#include <functional>

namespace nimbrel::app {

// The locale the user reads messages in, from the environment as the C library chooses it:
// LC_ALL, else LC_MESSAGES, else LANG. Unset, empty, "C" and "POSIX" give the C locale.
QLocale messageLocale(const std::function<QByteArray(const char*)>& variable);

// English, and the C locale, are the program's own language: no translation is loaded for them.
bool needsTranslation(const QLocale& locale);

} // namespace nimbrel::app
