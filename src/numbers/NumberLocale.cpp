// SPDX-License-Identifier: MIT
#include "numbers/NumberLocale.h"

namespace nimbrel::numbers {
namespace {

// Where the system takes its number symbols from on Unix: LC_ALL, then LC_NUMERIC, then LANG. They
// may name another locale than the one that names the language, which comes from LC_MESSAGES.
QString numericLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return name;
    }
    return {};
}

bool readsNumbersAlike(const QLocale& a, const QLocale& b) {
    return a.decimalPoint() == b.decimalPoint() && a.groupSeparator() == b.groupSeparator() &&
           a.negativeSign() == b.negativeSign() && a.positiveSign() == b.positiveSign() &&
           a.zeroDigit() == b.zeroDigit() && a.exponential() == b.exponential();
}

} // namespace

QLocale systemNumberLocale() {
    const QLocale system = QLocale::system();
    // Elsewhere the variables are seldom set, and the comparison refuses a name that does not fit.
    for (const QString& name : {numericLocaleName(), system.name()}) {
        const QLocale named(name);
        if (!name.isEmpty() && readsNumbersAlike(named, system))
            return named;
    }
    return system;
}

} // namespace nimbrel::numbers
