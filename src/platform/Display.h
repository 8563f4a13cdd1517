// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace nimbrel {

// Whether a windowing system can be reached. Without one, the toolkit would abort at start-up;
// the program says so instead, with this hint.
bool displayAvailable();
QString noDisplayHint(const QString& program);

} // namespace nimbrel
