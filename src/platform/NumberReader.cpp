/*
 * Parses text by the locale's rules, turning a failed conversion or a non-finite result into
 * nullopt.
 */
#include "platform/NumberReader.h"

#include <cmath>

namespace nimbrel {

std::optional<double> readNumber(const QString& text, const QLocale& locale) {
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace nimbrel
