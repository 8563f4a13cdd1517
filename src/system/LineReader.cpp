// SPDX-License-Identifier: MIT
#include "system/LineReader.h"

namespace nimbrel::system {

QList<QByteArray> LineReader::add(QByteArrayView bytes) {
    QList<QByteArray> lines;
    if (m_overflowed)
        return lines;
    m_pending.append(bytes);
    qsizetype start = 0;
    for (qsizetype end; (end = m_pending.indexOf('\n', start)) >= 0; start = end + 1) {
        if (end - start > m_maxLength)
            break;
        lines.append(m_pending.sliced(start, end - start));
    }
    m_pending.remove(0, start);
    // What is left is an unfinished line, or begins with one that was too long.
    m_overflowed = m_pending.size() > m_maxLength;
    if (m_overflowed)
        m_pending.clear();
    return lines;
}

} // namespace nimbrel::system
