// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/PageProblem.h"

#include <QLocale>
#include <QTime>

namespace nimbrel::timetools {

enum class MapTimeBox { Zulu };

// The Time page's Calculate button: a map's UTC time typed as HHMM, moved by the zone's offset
// in minutes into local time.
widgets::PageResult<QTime, MapTimeBox> mapTime(const QString& input, qint32 offsetMinutes,
                                               const QLocale& locale = QLocale());

// A map's local time as the page shows it, on a twelve-hour clock.
QString mapTimeText(QTime local);

} // namespace nimbrel::timetools
