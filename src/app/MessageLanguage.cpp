// SPDX-License-Identifier: MIT
#include "app/MessageLanguage.h"

namespace nimbrel {

QLocale messageLocale(const std::function<QByteArray(const char*)>& variable) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = variable(name);
        if (value.isEmpty())
            continue;
        if (value == "C" || value == "POSIX" || value.startsWith("C."))
            return QLocale::c();
        return QLocale(QString::fromLatin1(value));
    }
    return QLocale::c();
}

bool needsTranslation(const QLocale& locale) {
    return locale.language() != QLocale::C && locale.language() != QLocale::English;
}

} // namespace nimbrel
