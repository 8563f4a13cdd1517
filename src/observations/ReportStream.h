// SPDX-License-Identifier: MIT
#pragma once

#include "observations/LineEnds.h"
#include "observations/ReportSplitter.h"

namespace nimbrel::observations {

// Cuts a text given a piece at a time into reports, so that a caller can stop between pieces.
class ReportStream {
public:
    // Takes the next piece of the text; appends the reports it completes.
    void add(QStringView piece, QList<RawReport>& done);
    // Ends the text: its last line and its last report are complete.
    void finish(QList<RawReport>& done);

private:
    LineEnds m_lines;
    QString m_line; // the line being read
    ReportSplitter m_splitter;
};

} // namespace nimbrel::observations
