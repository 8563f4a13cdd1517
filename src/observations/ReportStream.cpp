// SPDX-License-Identifier: MIT
#include "observations/ReportStream.h"

namespace nimbrel::observations {

void ReportStream::add(QStringView piece, QList<RawReport>& done) {
    m_lines.take(
        piece, [this](QStringView text) { m_line += text; },
        [&] {
            // The splitter gets the line whole, however many pieces it came in, and m_line is
            // cleared only after that.
            m_splitter.addLine(m_line, done);
            m_line.clear();
        });
}

void ReportStream::finish(QList<RawReport>& done) {
    m_lines.finish([&] {
        m_splitter.addLine(m_line, done);
        m_line.clear();
    });
    // Comes last, as the line just added may belong to the final report.
    m_splitter.finish(done);
}

} // namespace nimbrel::observations
