// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

namespace nimbrel::observations {

// Cuts a text read in pieces into lines. LF, CR LF and a lone CR each end a line; CRs just
// before a LF end one line with it, as WMO bulletins end theirs with CR CR LF. Works on bytes
// (QByteArrayView) and on UTF-16 (QStringView) alike.
class LineEnds {
public:
    // Calls `text` with each run of a line's characters, in order, and `end` at each line end.
    template <typename View, typename Text, typename End>
    void take(View piece, Text&& text, End&& end) {
        qsizetype start = 0;
        for (qsizetype i = 0; i < piece.size(); ++i) {
            const auto c = piece[i];
            if (c == u'\r' || c == u'\n') {
                if (i > start)
                    text(piece.sliced(start, i - start));
                start = i + 1;
                if (c == u'\r') {
                    ++m_returns;
                } else {
                    m_returns = 0;
                    m_open = false;
                    end();
                }
            } else if (m_returns > 0) {
                endAtReturns(end);
            }
        }
        if (start < piece.size()) {
            text(piece.sliced(start));
            m_open = true;
        }
    }

    // Ends the text: a last line without its line end is a line too.
    template <typename End> void finish(End&& end) {
        endAtReturns(end);
        if (m_open)
            end();
        m_open = false;
    }

private:
    template <typename End> void endAtReturns(End& end) {
        if (m_returns == 0)
            return;
        for (; m_returns > 0; --m_returns)
            end();
        m_open = false;
    }

    int m_returns = 0; // CRs read whose line end is not yet known
    bool m_open = false;
};

} // namespace nimbrel::observations
