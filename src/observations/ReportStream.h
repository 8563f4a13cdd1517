// SPDX-License-Identifier: MIT
#pragma once

#include "observations/LineEnds.h"
#include "observations/ReportSplitter.h"

namespace nimbrel::observations {

// Cuts a long text into reports a piece at a time, so that a caller can stop between pieces.
class ReportStream {
public:
    explicit ReportStream(QString text) : m_text(std::move(text)) {}

    // Reads on through at least `characters` more of the text, to the end of the line they end
    // in, and appends the reports completed; at the end of the text, the last report too.
    void read(qsizetype characters, QList<RawReport>& done);

    bool atEnd() const { return m_read == m_text.size(); }
    qsizetype position() const { return m_read; }
    qsizetype size() const { return m_text.size(); }

private:
    QString m_text;
    qsizetype m_read = 0;
    LineEnds m_lines;
    QStringView m_line; // the line being read, in m_text
    ReportSplitter m_splitter;
};

} // namespace nimbrel::observations
