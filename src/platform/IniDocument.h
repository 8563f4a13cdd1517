// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace nimbrel {

// An INI file held as its lines, so that changing one value rewrites that value alone: comments,
// unknown keys, blank lines, lines that are not `key=value`, line ends and a UTF-8 byte-order mark
// all stay as they were. Sections and keys match without regard to letter case, and a key keeps
// the spelling already in the file. Any bytes parse: what is not a section header or a
// `key=value` line is kept and otherwise ignored, and keys before the first header belong to no
// section.
class IniDocument {
public:
    IniDocument() = default;
    explicit IniDocument(const QByteArray& bytes);

    // The value of the key's last line in the section, the one a later line would override.
    std::optional<QString> value(const QString& section, const QString& key) const;
    void setValue(const QString& section, const QString& key, const QString& text);

    QByteArray bytes() const;

private:
    struct Line {
        QByteArray content; // without its line end
        QByteArray end;     // "\n", "\r\n", or nothing for a last line without one
        QString section;    // the section it stands in (its own name for a header)
        QString key;        // a `key=value` line's key, trimmed; empty for any other line
        qsizetype valueStart = 0;
        bool isHeader = false;
    };

    static Line parsedLine(QByteArray content, QByteArray end, const QString& section);
    std::optional<size_t> lastEntry(const QString& section, const QString& key) const;
    std::optional<size_t> insertionPoint(const QString& section) const;
    QByteArray newLineEnd() const;

    QByteArray m_byteOrderMark;
    std::vector<Line> m_lines;
};

} // namespace nimbrel
