// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QString>
#include <optional>

namespace nimbrel {

// A text is a number when the whole of it converts under the user's regional settings.
// Surrounding blanks are allowed; an empty text, blanks alone, infinities, NaN and values
// beyond double precision are not numbers.
std::optional<double> readNumber(const QString& text, const QLocale& locale = QLocale());

} // namespace nimbrel
