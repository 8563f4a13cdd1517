// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/PageOutcome.h"

#include <QLocale>
#include <optional>

namespace nimbrel::calculators {

// The stability indices of the Severe page, in the order of its option buttons: Total Totals,
// K index, lifted index, SWEAT and CAPE.
enum class SevereIndex { TT, KI, LI, Sweat, Cape };

// The Calculate button of the Severe page: the chosen index (none when no option is selected) and
// the value exactly as typed. The answer is a message naming the value's band, captioned with the
// index's title; a value outside every band, or no index, gives nothing at all.
widgets::PageOutcome interpretSevereIndex(std::optional<SevereIndex> index, const QString& value,
                                          const QLocale& locale = QLocale());

} // namespace nimbrel::calculators
