// SPDX-License-Identifier: MIT
#include "app/MessageLanguage.h"

namespace nimbrel::app {

QLocale messageLocale(const std::function<QByteArray(const char*)>& variable) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = variable(name);
        // Qt reads "C", "C.UTF-8" and "POSIX" as the C locale.
        if (!value.isEmpty())
            return QLocale(QString::fromLatin1(value));
    }
    return QLocale::c();
}

bool needsTranslation(const QLocale& locale) {
    return locale.language() != QLocale::C && locale.language() != QLocale::English;
}

} // namespace nimbrel::app
