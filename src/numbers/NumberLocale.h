// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>

namespace nimbrel::numbers {

// A locale that reads and writes numbers exactly as the system locale does, answered from Qt's
// own tables where one fits: the system locale asks the system for each symbol of every number,
// which is slow for a program that reads a million of them. Falls back to the system locale.
QLocale systemNumberLocale();

} // namespace nimbrel::numbers
