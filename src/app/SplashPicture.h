#pragma once

#include <QString>

namespace nimbrel {

// Where "nimbrelsplash.jpg" is: the current directory first, then the installed program's data
// folder. Empty when neither holds it.
QString splashPicturePath();

} // namespace nimbrel
