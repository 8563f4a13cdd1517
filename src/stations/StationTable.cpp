// SPDX-License-Identifier: MIT
#include "stations/StationTable.h"

#include "system/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cctype>
#include <charconv>

namespace nimbrel::stations {
namespace {

const QString tableName = QStringLiteral("stations.csv");

// The whole of `text` must be a number: `from_chars` stops at the first character it can't use, so
// for "12.5m" `end` falls short and the result is none.
std::optional<double> number(QByteArrayView text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.isEmpty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool isAlphanumeric(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// One line's fields: identifier, name, latitude, longitude, elevation (maybe empty); none unless
// there are five and the identifier and the place can be read.
std::optional<std::array<QByteArrayView, 5>> fieldsOf(QByteArrayView line) {
    std::array<QByteArrayView, 5> fields;
    size_t field = 0;
    // The comma is looked for before `field` is tested, so after four cuts `line` holds all that
    // follows the fourth comma. "KABC,Name,40.5,-73.5,12" leaves `field` at 4 and "12" in `line`;
    // a further comma there, even from a name, rejects the line.
    for (qsizetype comma; (comma = line.indexOf(',')) >= 0 && field < 4; ++field) {
        fields[field] = line.first(comma);
        line = line.sliced(comma + 1);
    }
    if (field != 4 || line.contains(','))
        return std::nullopt;
    fields[4] = line;
    // The elevation is not tested here, so a line without a readable one is kept and `find` gives
    // that station no elevation.
    const QByteArrayView icao = fields[0];
    if (icao.size() != 4 || !std::isalpha(static_cast<unsigned char>(icao[0])) ||
        !std::all_of(icao.begin(), icao.end(), isAlphanumeric) || !number(fields[2]) ||
        !number(fields[3]))
        return std::nullopt;
    return fields;
}

// Reads four bytes unchecked, so callers must make sure of the length first. Upper case on both
// sides makes "kabc" find "KABC".
std::array<char, 4> keyOf(QByteArrayView icao) {
    std::array<char, 4> key{};
    for (size_t i = 0; i < 4; ++i) {
        const char c = icao[qsizetype(i)];
        key[i] = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
    }
    return key;
}

} // namespace

std::optional<StationTable> StationTable::read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    StationTable table;
    table.m_text = file.readAll();
    const QByteArrayView text(table.m_text);
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        // Trimming also drops the '\r' of a CRLF ending, which would otherwise stay in the
        // elevation and make it unreadable.
        const QByteArrayView line = text.sliced(start, end - start).trimmed();
        // Offsets are kept rather than views, so they stay right when the table is moved or copied
        // with its text. `keyOf` can take the whole line because the identifier is its first four
        // bytes.
        if (fieldsOf(line))
            table.m_lines.push_back(
                {keyOf(line), line.data() - text.data(), line.data() + line.size() - text.data()});
        start = end + 1;
    }
    if (table.m_lines.empty())
        return std::nullopt;
    // The shipped table is in order already.
    const auto before = [](const Line& a, const Line& b) { return a.icao < b.icao; };
    // `find` searches by halves and needs this order. The stable sort keeps repeated identifiers
    // in file order, so the first one in the file is found.
    if (!std::is_sorted(table.m_lines.begin(), table.m_lines.end(), before))
        std::stable_sort(table.m_lines.begin(), table.m_lines.end(), before);
    return table;
}

QStringList StationTable::standardPaths() {
    const QString folder = system::programFolder();
    if (folder.isEmpty())
        return {};
    const QDir program(folder);
    return {program.filePath(tableName),
            program.filePath(QStringLiteral("../share/nimbrel/") + tableName)};
}

std::optional<StationTable> StationTable::readFirst(const QStringList& paths) {
    for (const QString& path : paths)
        if (std::optional<StationTable> table = read(path))
            return table;
    return std::nullopt;
}

std::optional<Station> StationTable::find(const QString& icao) const {
    if (icao.size() != 4)
        return std::nullopt;
    const QByteArray latin = icao.toLatin1();
    const std::array<char, 4> key = keyOf(latin);
    const auto found = std::lower_bound(
        m_lines.begin(), m_lines.end(), key,
        [](const Line& line, const std::array<char, 4>& k) { return line.icao < k; });
    if (found == m_lines.end() || found->icao != key)
        return std::nullopt;
    // Dereferenced without a test because `read` kept only lines that passed `fieldsOf`, and the
    // text has not changed since.
    const auto fields =
        *fieldsOf(QByteArrayView(m_text).sliced(found->start, found->end - found->start));
    return Station{QString::fromLatin1(key.data(), 4), QString::fromUtf8(fields[1]),
                   *number(fields[2]), *number(fields[3]), number(fields[4])};
}

// The outer optional tells whether a read was tried, the inner one whether it succeeded, so a
// failed read is remembered and not repeated. The pointer is good only while this object lives.
const StationTable* StationTableOnDemand::table() {
    if (!m_table)
        m_table = StationTable::readFirst(StationTable::standardPaths());
    return *m_table ? &**m_table : nullptr;
}

bool isIcaoIdentifier(const QString& text) {
    static const QRegularExpression shape(QStringLiteral("^[A-Za-z][A-Za-z0-9]{3}$"));
    return shape.match(text).hasMatch();
}

} // namespace nimbrel::stations
