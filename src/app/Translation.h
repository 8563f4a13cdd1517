// SPDX-License-Identifier: MIT
#pragma once

class QCoreApplication;
class QLocale;

namespace nimbrel::app {

// Shows the program, and Qt's own dialogs, in the language of `locale` where a translation is
// found beside the program or in its share folder. English loads nothing.
void installTranslation(QCoreApplication& application, const QLocale& locale);

} // namespace nimbrel::app
