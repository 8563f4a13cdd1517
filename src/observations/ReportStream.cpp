// SPDX-License-Identifier: MIT
#include "observations/ReportStream.h"

namespace nimbrel::observations {

void ReportStream::read(qsizetype characters, QList<RawReport>& done) {
    const QStringView text(m_text);
    qsizetype end = std::min(m_read + characters, text.size());
    while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
        ++end;
    const auto lineEnd = [&] {
        m_splitter.addLine(m_line, done);
        m_line = {};
    };
    // The text stays whole, so a line is one view into it, however it came in pieces.
    m_lines.take(
        text.sliced(m_read, end - m_read),
        [&](QStringView piece) {
            m_line =
                m_line.isEmpty() ? piece : QStringView(m_line.data(), piece.data() + piece.size());
        },
        lineEnd);
    m_read = end;
    if (atEnd()) {
        m_lines.finish(lineEnd);
        m_splitter.finish(done);
    }
}

} // namespace nimbrel::observations
