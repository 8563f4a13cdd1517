// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace nimbrel::system {

// The folder of the running program, also where no application object is made (the command
// line decodes without one, to start fast): empty where it cannot be told.
QString programFolder();

} // namespace nimbrel::system
