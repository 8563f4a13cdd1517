// SPDX-License-Identifier: MIT
#pragma once

#include "observations/ReportValues.h"
#include "stations/StationTable.h"

#include <QStringView>

namespace nimbrel::observations {

struct DecodeOptions {
    // Whether each group gets its meaning in words; the JSON output needs none.
    bool meanings = true;
    // The type a bulletin's heading or type line gives to reports that name none, and the
    // modifiers of its type line.
    BulletinType bulletin;
    // Where the station's name is looked up; none, and the report has no name.
    const stations::StationTable* stations = nullptr;
};

// Decodes one METAR, SPECI or TAF, group by group: a group that cannot be read is listed as not
// understood and decoding goes on with the next. Lower-case letters are read as capitals;
// anything after an "=" is not part of the report.
Report decodeReport(QStringView text, const DecodeOptions& options = {});

} // namespace nimbrel::observations
