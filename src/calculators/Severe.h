// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/PageProblem.h"

#include <QLocale>
#include <optional>

namespace nimbrel::calculators {

// The stability indices of the Severe page, in the order of its option buttons: Total Totals,
// K index, lifted index, SWEAT and CAPE.
enum class SevereIndex { TT, KI, LI, Sweat, Cape };

// The name of the band a value of the index lies in, in the user's language; none for a value
// between two bands or beyond them all.
std::optional<QString> severeBand(SevereIndex index, double value);

// The Severe page's answer: a message naming the value's band, captioned with the index's title.
struct SevereAnswer {
    QString band;
    QString title;
};

enum class SevereBox { Value };

// What the Calculate button shows: an answer, nothing at all, or a problem.
using SevereResult = widgets::PageResult<std::optional<SevereAnswer>, SevereBox>;

// The Calculate button of the Severe page: the chosen index (none when no option is selected) and
// the value exactly as typed. A value outside every band, or no index, gives nothing at all.
SevereResult interpretSevereIndex(std::optional<SevereIndex> index, const QString& value,
                                  const QLocale& locale = QLocale());

// The answer for a value already read.
std::optional<SevereAnswer> interpretSevereValue(SevereIndex index, double value);

} // namespace nimbrel::calculators
