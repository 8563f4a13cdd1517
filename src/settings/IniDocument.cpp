// SPDX-License-Identifier: MIT
#include "settings/IniDocument.h"

#include "settings/IniValue.h"

#include <QStringDecoder>

#include <algorithm>
#include <utility>

namespace nimbrel::settings {
namespace {

const QByteArray byteOrderMark("\xEF\xBB\xBF");

// Qt folds letter case one code unit at a time, so names of different lengths never match.
bool sameName(const QString& a, const QString& b) {
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isLineBreak(char c) {
    return c == '\n' || c == '\r';
}

// Where the line break that ends a line starts, from `from` on; the text's end when none does.
qsizetype lineBreakFrom(QByteArrayView text, qsizetype from) {
    const auto found = std::find_if(text.begin() + from, text.end(), isLineBreak);
    return found - text.begin();
}

// A line ends at LF, at CR LF, or at a CR alone, as written on any system; 0 at the text's end.
qsizetype lineBreakLength(QByteArrayView text, qsizetype at) {
    if (at == text.size())
        return 0;
    return text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
}

qsizetype countLineEnds(QByteArrayView text) {
    qsizetype count = 0;
    for (qsizetype at = lineBreakFrom(text, 0); at < text.size();
         at = lineBreakFrom(text, at + lineBreakLength(text, at)))
        ++count;
    return count;
}

} // namespace

IniDocument::IniDocument(QByteArray bytes) : m_bytes(std::move(bytes)) {
    parse();
}

void IniDocument::parse() {
    m_headers.clear();
    m_entries.clear();
    m_bodyStart = m_bytes.startsWith(byteOrderMark) ? byteOrderMark.size() : 0;
    for (qsizetype start = m_bodyStart; start < m_bytes.size();) {
        const qsizetype contentEnd = lineBreakFrom(m_bytes, start);
        const qsizetype lineEnd = contentEnd + lineBreakLength(m_bytes, contentEnd);
        parseLine(start, contentEnd, lineEnd);
        start = lineEnd;
    }
}

void IniDocument::parseLine(qsizetype start, qsizetype contentEnd, qsizetype lineEnd) {
    const QByteArrayView content = QByteArrayView(m_bytes).sliced(start, contentEnd - start);
    const QByteArrayView text = content.trimmed();
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']') {
        m_headers.push_back(
            {QString::fromUtf8(text.sliced(1, text.size() - 2).trimmed()), lineEnd});
        return;
    }
    if (text.startsWith(';') || text.startsWith('#'))
        return;
    const qsizetype equals = content.indexOf('=');
    const QByteArrayView key = equals < 0 ? QByteArrayView() : content.first(equals).trimmed();
    if (key.isEmpty())
        return;
    const QByteArrayView value = content.sliced(equals + 1).trimmed();
    const qsizetype valueStart =
        value.isEmpty() ? contentEnd : start + (value.data() - content.data());
    m_entries.push_back({static_cast<int>(m_headers.size()) - 1, QString::fromUtf8(key), valueStart,
                         valueStart + value.size(), lineEnd});
}

bool IniDocument::inSection(int header, const QString& section) const {
    return header >= 0 && sameName(m_headers[static_cast<size_t>(header)].name, section);
}

std::optional<size_t> IniDocument::lastEntry(const QString& section, const QString& key) const {
    for (size_t i = m_entries.size(); i-- > 0;)
        if (sameName(m_entries[i].key, key) && inSection(m_entries[i].header, section))
            return i;
    return std::nullopt;
}

std::optional<QString> IniDocument::value(const QString& section, const QString& key) const {
    const auto entry = lastEntry(section, key);
    if (!entry)
        return std::nullopt;
    const Entry& found = m_entries[*entry];
    const QByteArrayView stored =
        QByteArrayView(m_bytes).sliced(found.valueStart, found.valueEnd - found.valueStart);
    // A text may begin with U+FEFF, which QString::fromUtf8 would take for a byte-order mark.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(iniValueText(stored));
}

// After the last `key=value` line (or the header) of the section's last block; nothing when the
// file has no such section.
std::optional<qsizetype> IniDocument::insertionPoint(const QString& section) const {
    int block = static_cast<int>(m_headers.size()) - 1;
    while (block >= 0 && !inSection(block, section))
        --block;
    if (block < 0)
        return std::nullopt;
    qsizetype point = m_headers[static_cast<size_t>(block)].lineEnd;
    for (const Entry& entry : m_entries)
        if (entry.header == block)
            point = entry.lineEnd;
    return point;
}

// The file's own line end, judged by its first line; LF for a file of one line.
QByteArray IniDocument::lineEnd() const {
    const qsizetype end = lineBreakFrom(m_bytes, 0);
    return end == m_bytes.size() ? QByteArray("\n")
                                 : m_bytes.sliced(end, lineBreakLength(m_bytes, end));
}

// A header at the end of the file, set off from what comes before by a blank line.
QByteArray IniDocument::newSectionStart(const QString& section, const QByteArray& lineEnd) const {
    const QByteArrayView body = QByteArrayView(m_bytes).sliced(m_bodyStart);
    const QByteArrayView text = body.trimmed();
    QByteArray start;
    if (!text.isEmpty()) {
        const qsizetype textEnd = text.data() - body.data() + text.size();
        for (qsizetype ended = countLineEnds(body.sliced(textEnd)); ended < 2; ++ended)
            start += lineEnd;
    } else if (!body.isEmpty() && !isLineBreak(body.back())) {
        start += lineEnd;
    }
    return start + "[" + section.toUtf8() + "]" + lineEnd;
}

void IniDocument::setValue(const QString& section, const QString& key, const QString& text) {
    const QByteArray stored = iniStoredValue(text.toUtf8());
    if (const auto entry = lastEntry(section, key)) {
        const Entry& found = m_entries[*entry];
        m_bytes.replace(found.valueStart, found.valueEnd - found.valueStart, stored);
    } else {
        const QByteArray end = lineEnd();
        const auto point = insertionPoint(section);
        QByteArray line = key.toUtf8() + "=" + stored + end;
        if (!point)
            line.prepend(newSectionStart(section, end));
        else if (*point > m_bodyStart && !isLineBreak(m_bytes[*point - 1]))
            line.prepend(end);
        m_bytes.insert(point.value_or(m_bytes.size()), line);
    }
    parse();
}

} // namespace nimbrel::settings
