// SPDX-License-Identifier: MIT
#pragma once

#include "observations/ReportValues.h"

#include <QByteArray>
#include <string>

namespace nimbrel::observations {

// The decoded report as one line of compact JSON, UTF-8: every member always present, null where
// the report does not give the value, lists empty where it gives none. With `forecastTime`, a
// TAF's object gains what it forecasts for that time.
QByteArray reportJson(const Report& report,
                      const std::optional<DayTime>& forecastTime = std::nullopt);
// The same, appended to `out`.
void appendReportJson(std::string& out, const Report& report,
                      const std::optional<DayTime>& forecastTime = std::nullopt);

} // namespace nimbrel::observations
