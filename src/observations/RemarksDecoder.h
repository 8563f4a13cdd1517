// SPDX-License-Identifier: MIT
#pragma once

#include "observations/ReportValues.h"

#include <QStringView>
#include <span>

namespace nimbrel::observations {

class GroupRecorder;

// Reads a remark section from its RMK on: the US remarks that carry numbers fill
// `report.remarks`; runs of other words are kept as written, one group each.
void decodeRemarks(std::span<const QStringView> words, Report& report, GroupRecorder& groups);

} // namespace nimbrel::observations
