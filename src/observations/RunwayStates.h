// SPDX-License-Identifier: MIT
#pragma once

#include "observations/ReportValues.h"

#include <QStringView>
#include <optional>

namespace nimbrel::observations {

// R24/290050, R24L/CLRD60, R88/CLRD//, and the older eight digits 24290050 (a runway above 50 is
// the right one of 50 less: 74 is 24R).
std::optional<RunwayState> readRunwayState(QStringView group);

// The names the JSON gives them.
QStringView name(RunwayDeposit deposit);
QStringView name(BrakingAction braking);

} // namespace nimbrel::observations
