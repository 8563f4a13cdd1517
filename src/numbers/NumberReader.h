// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QString>
#include <optional>

namespace nimbrel::numbers {

// A text is a number when the whole of it converts under the user's regional settings.
// Surrounding blanks are allowed; an empty text, blanks alone, infinities, NaN and values
// beyond double precision are not numbers.
// `value` becomes the number; false when the text is not a number.
bool readNumberInto(const QString& text, const QLocale& locale, double& value);

// Inline, so that the caller builds the optional in place: returned from a call, it costs a store
// forwarding stall on every number.
inline std::optional<double> readNumber(const QString& text, const QLocale& locale = QLocale()) {
    if (double value = 0; readNumberInto(text, locale, value))
        return value;
    return std::nullopt;
}

} // namespace nimbrel::numbers
