// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace nimbrel::system {

// Cuts what one peer sends into lines of at most `maxLength` bytes. A longer line is no line of
// ours: from there on nothing the peer sends is read.
class LineReader {
public:
    explicit LineReader(qsizetype maxLength) : m_maxLength(maxLength) {}

    // The lines `bytes` complete, without their line feeds.
    QList<QByteArray> add(QByteArrayView bytes);
    // Whether a line grew too long: the peer is to be hung up on.
    bool overflowed() const { return m_overflowed; }

private:
    qsizetype m_maxLength;
    QByteArray m_pending;
    bool m_overflowed = false;
};

} // namespace nimbrel::system
