// SPDX-License-Identifier: MIT
#include "platform/IniDocument.h"

#include "platform/IniValue.h"

namespace nimbrel {
namespace {

// Splits the bytes into lines that keep their exact content and line end, and joins them again on
// output, so an unchanged document comes back byte for byte. Each line is parsed once into
// section, key and the offset where its value starts. Reading and writing find an entry through
// the same search, so a value that was set is the one read next. A new key goes into the section's
// last block, or into a new section at the end.
const QByteArray byteOrderMark("\xEF\xBB\xBF");

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

IniDocument::IniDocument(const QByteArray& bytes) {
    QByteArrayView rest = bytes;
    if (rest.startsWith(byteOrderMark)) {
        m_byteOrderMark = byteOrderMark;
        rest = rest.sliced(byteOrderMark.size());
    }
    QString section;
    while (!rest.isEmpty()) {
        const qsizetype newline = rest.indexOf('\n');
        QByteArrayView content = newline < 0 ? rest : rest.first(newline);
        rest = newline < 0 ? QByteArrayView() : rest.sliced(newline + 1);
        QByteArray end = newline < 0 ? QByteArray() : QByteArray("\n");
        // The carriage return moves from the content to the line end, so it never becomes part of
        // a value and is still written back.
        if (content.endsWith('\r')) {
            content.chop(1);
            end.prepend('\r');
        }
        m_lines.push_back(parsedLine(content.toByteArray(), end, section));
        // A header returns its own name here, which then applies to the lines below it until the
        // next header.
        section = m_lines.back().section;
    }
}

IniDocument::Line IniDocument::parsedLine(QByteArray content, QByteArray end,
                                          const QString& section) {
    Line line;
    line.content = std::move(content);
    line.end = std::move(end);
    line.section = section;
    const QByteArrayView text = QByteArrayView(line.content).trimmed();
    // "[ Main ]" names the section "Main"; "[Main] ; note" does not end in a bracket and is no
    // header.
    if (text.size() >= 2 && text.startsWith('[') && text.endsWith(']')) {
        line.isHeader = true;
        line.section = QString::fromUtf8(text.sliced(1, text.size() - 2).trimmed());
        return line;
    }
    // Comments are ruled out before the search for "=", or "; size=3" would become an entry.
    if (text.startsWith(';') || text.startsWith('#'))
        return line;
    const qsizetype equals = line.content.indexOf('=');
    if (equals < 0)
        return line;
    line.key = QString::fromUtf8(QByteArrayView(line.content).first(equals).trimmed());
    // The value is replaced from its first character on, keeping the key's layout.
    const QByteArrayView value = QByteArrayView(line.content).sliced(equals + 1).trimmed();
    // An offset into the content, not a pointer, so it stays valid when the line is moved. For
    // "Key = 12" it is 6, keeping "Key = " on a rewrite; with no value it is the content's length,
    // and new text is appended.
    line.valueStart =
        value.isEmpty() ? line.content.size() : value.data() - line.content.constData();
    return line;
}

std::optional<size_t> IniDocument::lastEntry(const QString& section, const QString& key) const {
    // Searches backwards, so the last of several duplicates wins. Lines without a key, "=5" among
    // them, never match.
    for (size_t i = m_lines.size(); i-- > 0;) {
        const Line& line = m_lines[i];
        if (!line.key.isEmpty() && sameName(line.key, key) && sameName(line.section, section))
            return i;
    }
    return std::nullopt;
}

std::optional<QString> IniDocument::value(const QString& section, const QString& key) const {
    const auto entry = lastEntry(section, key);
    if (!entry)
        return std::nullopt;
    const Line& line = m_lines[*entry];
    return QString::fromUtf8(iniValueText(QByteArrayView(line.content).sliced(line.valueStart)));
}

// After the last `key=value` line (or the header) of the section's last block; nothing when the
// file has no such section.
std::optional<size_t> IniDocument::insertionPoint(const QString& section) const {
    std::optional<size_t> point;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const Line& line = m_lines[i];
        // A header of another section leaves the point where it was. With "[A]", "x=1", a blank
        // line and "[B]", the point for A is 2: after "x=1" and before the blank line.
        if (line.isHeader)
            point = sameName(line.section, section) ? std::optional<size_t>(i + 1) : point;
        else if (!line.key.isEmpty() && point && sameName(line.section, section))
            point = i + 1;
    }
    return point;
}

QByteArray IniDocument::newLineEnd() const {
    // The first line ended by a newline sets the style, so a file with "\r\n" gets "\r\n" on added
    // lines.
    for (const Line& line : m_lines)
        if (line.end.endsWith('\n'))
            return line.end;
    return "\n";
}

void IniDocument::setValue(const QString& section, const QString& key, const QString& text) {
    const QByteArray stored = iniStoredValue(text.toUtf8());
    if (const auto entry = lastEntry(section, key)) {
        Line& line = m_lines[*entry];
        line.content = line.content.left(line.valueStart) + stored;
        return;
    }
    const QByteArray end = newLineEnd();
    // A last line without a line end gets one before anything follows it.
    const auto endLine = [this, &end](size_t index) {
        if (m_lines[index].end.isEmpty())
            m_lines[index].end = end;
    };
    auto point = insertionPoint(section);
    if (!point) {
        // A new section is set off by a blank line, unless the document is empty or its last line
        // is already blank.
        if (!m_lines.empty()) {
            endLine(m_lines.size() - 1);
            if (!QByteArrayView(m_lines.back().content).trimmed().isEmpty())
                m_lines.push_back(parsedLine({}, end, m_lines.back().section));
        }
        m_lines.push_back(parsedLine(QByteArray("[") + section.toUtf8() + "]", end, section));
        point = m_lines.size();
    }
    // The point always follows a header or an entry, so it is at least 1 and the line before it
    // exists.
    endLine(*point - 1);
    const auto at = m_lines.begin() + static_cast<std::ptrdiff_t>(*point);
    // Parsing the new line fills in its key and value offset, so the next call finds and replaces
    // it.
    m_lines.insert(at, parsedLine(key.toUtf8() + "=" + stored, end, section));
}

QByteArray IniDocument::bytes() const {
    QByteArray result = m_byteOrderMark;
    for (const Line& line : m_lines)
        result += line.content + line.end;
    return result;
}

} // namespace nimbrel
