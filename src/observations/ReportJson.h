// SPDX-License-Identifier: MIT
#pragma once

#include "observations/ReportValues.h"

#include <QJsonObject>

namespace nimbrel {

// The decoded report as one JSON object: every member always present, null where the report
// does not give the value, lists empty where it gives none.
QJsonObject reportJson(const Report& report);

} // namespace nimbrel
