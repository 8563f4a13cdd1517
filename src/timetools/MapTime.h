// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/PageOutcome.h"

#include <QLocale>

namespace nimbrel::timetools {

// The Time page's Calculate button: a map's UTC time typed as HHMM, moved by the zone's offset
// in minutes into local time, written into lblmap.
widgets::PageOutcome mapTime(const QString& input, qint32 offsetMinutes,
                             const QLocale& locale = QLocale());

} // namespace nimbrel::timetools
