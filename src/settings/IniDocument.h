// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace nimbrel::settings {

// An INI file held as its bytes, so that changing one value rewrites that value alone: comments,
// unknown keys, blank lines, lines that are not `key=value`, line ends and a UTF-8 byte-order mark
// all stay as they were. Sections and keys match without regard to letter case, and a key keeps
// the spelling already in the file. Any bytes parse: what is not a section header or a
// `key=value` line is kept and otherwise ignored, and keys before the first header belong to no
// section. Only headers and `key=value` lines are indexed, so no kind of line costs much memory.
// A line ends at LF, CR LF or a CR alone; a new line ends as the file's first line does.
class IniDocument {
public:
    IniDocument() = default;
    explicit IniDocument(QByteArray bytes);

    // The value of the key's last line in the section, the one a later line would override.
    std::optional<QString> value(const QString& section, const QString& key) const;
    void setValue(const QString& section, const QString& key, const QString& text);

    const QByteArray& bytes() const { return m_bytes; }

private:
    struct Header {
        QString name;
        qsizetype lineEnd; // where the next line starts
    };
    struct Entry {
        int header; // index in m_headers; -1 before the first header
        QString key;
        qsizetype valueStart, valueEnd, lineEnd;
    };

    void parse();
    void parseLine(qsizetype start, qsizetype contentEnd, qsizetype lineEnd);
    bool inSection(int header, const QString& section) const;
    std::optional<size_t> lastEntry(const QString& section, const QString& key) const;
    std::optional<qsizetype> insertionPoint(const QString& section) const;
    QByteArray newSectionStart(const QString& section, const QByteArray& lineEnd) const;
    QByteArray lineEnd() const;

    QByteArray m_bytes;
    qsizetype m_bodyStart = 0; // after a byte-order mark
    std::vector<Header> m_headers;
    std::vector<Entry> m_entries;
};

} // namespace nimbrel::settings
