// SPDX-License-Identifier: MIT
#include "observations/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <iterator>

namespace nimbrel::observations {
namespace {

// The longest a UTF-16 unit can be written: "\u00XX", or a lone surrogate's "\uXXXX".
constexpr qsizetype longestEscape = 6;
// 2^53: above it a double no longer holds every integer.
constexpr double largestExactInteger = 9007199254740992.0;

char hexDigit(unsigned value) {
    // The mask keeps the low four bits, so a caller can pass a shifted value with higher bits
    // still set.
    return "0123456789abcdef"[value & 0xf];
}

char* escapedUnicode(char* out, char16_t unit) {
    *out++ = '\\';
    *out++ = 'u';
    // Highest four bits first, always four digits: 0x001f gives 0, 0, 1, f.
    for (int shift = 12; shift >= 0; shift -= 4)
        *out++ = hexDigit(unsigned(unit) >> shift);
    return out;
}

char* asciiCharacter(char* out, char16_t c) {
    // The caller passes only units below 0x80, so the cast to `char` loses nothing.
    if (c >= 0x20 && c != u'"' && c != u'\\') {
        *out++ = char(c);
        return out;
    }
    char escape = 0;
    switch (c) {
    case u'"':
        escape = '"';
        break;
    case u'\\':
        escape = '\\';
        break;
    case u'\b':
        escape = 'b';
        break;
    case u'\f':
        escape = 'f';
        break;
    case u'\n':
        escape = 'n';
        break;
    case u'\r':
        escape = 'r';
        break;
    case u'\t':
        escape = 't';
        break;
    default:
        return escapedUnicode(out, c);
    }
    *out++ = '\\';
    *out++ = escape;
    return out;
}

// One character of `from` as UTF-8, a surrogate pair as one; a lone surrogate, which UTF-8
// cannot carry, as an escape.
char* utf8Character(char* out, const char16_t*& from, const char16_t* end) {
    const char16_t c = *from++;
    if (c < 0x80)
        return asciiCharacter(out, c);
    // Two bytes hold up to 11 bits: U+00E9 becomes c3 a9.
    if (c < 0x800) {
        *out++ = char(0xc0 | (c >> 6));
        *out++ = char(0x80 | (c & 0x3f));
        return out;
    }
    // `from` is already past `c`, so it must be compared with `end` before it is read. A high
    // surrogate at the very end falls through to the escape below.
    if (QChar::isHighSurrogate(c) && from != end && QChar::isLowSurrogate(*from)) {
        // The second increment consumes the low half too, so the caller's loop doesn't meet it
        // again as a lone surrogate. D83D DE00 is U+1F600, written f0 9f 98 80.
        const char32_t code = QChar::surrogateToUcs4(c, *from++);
        *out++ = char(0xf0 | (code >> 18));
        *out++ = char(0x80 | ((code >> 12) & 0x3f));
        *out++ = char(0x80 | ((code >> 6) & 0x3f));
        *out++ = char(0x80 | (code & 0x3f));
        return out;
    }
    if (QChar::isSurrogate(c))
        return escapedUnicode(out, c);
    *out++ = char(0xe0 | (c >> 12));
    *out++ = char(0x80 | ((c >> 6) & 0x3f));
    *out++ = char(0x80 | (c & 0x3f));
    return out;
}

} // namespace

JsonWriter& JsonWriter::open(char bracket) {
    separate();
    m_out += bracket;
    // The first member inside the bracket gets no comma.
    m_afterValue = false;
    return *this;
}

JsonWriter& JsonWriter::close(char bracket) {
    m_out += bracket;
    // A closed container is itself a value, empty or not, so the next sibling gets a comma.
    m_afterValue = true;
    return *this;
}

void JsonWriter::separate() {
    if (m_afterValue)
        m_out += ',';
}

JsonWriter& JsonWriter::key(std::string_view name) {
    separate();
    m_out += '"';
    m_out += name;
    m_out += "\":";
    // Cleared so that the value's own `separate()` puts no comma after the colon.
    m_afterValue = false;
    return *this;
}

JsonWriter& JsonWriter::null() {
    separate();
    m_out += "null";
    m_afterValue = true;
    return *this;
}

JsonWriter& JsonWriter::boolean(bool value) {
    separate();
    m_out += value ? "true" : "false";
    m_afterValue = true;
    return *this;
}

JsonWriter& JsonWriter::number(int value) {
    separate();
    // The longest int, -2147483648, takes 11 characters. `to_chars` adds no terminator, hence the
    // append by range.
    char digits[16];
    const auto end = std::to_chars(digits, std::end(digits), value).ptr;
    m_out.append(digits, end);
    m_afterValue = true;
    return *this;
}

// A whole number as an integer (100000, not 1e+05; a pressure that fell by 0.0 as 0, not -0),
// as QJsonDocument writes it; any other as the shortest digits that read back as the same double.
JsonWriter& JsonWriter::number(double value) {
    // Tested before `separate()`, since `null()` calls it too and a second call would write a
    // second comma.
    if (!std::isfinite(value))
        return null();
    separate();
    char digits[32];
    // The bound also keeps the cast to `qint64` within range.
    const bool whole = std::trunc(value) == value && std::abs(value) <= largestExactInteger;
    const auto end = whole ? std::to_chars(digits, std::end(digits), qint64(value)).ptr
                           : std::to_chars(digits, std::end(digits), value).ptr;
    m_out.append(digits, end);
    m_afterValue = true;
    return *this;
}

JsonWriter& JsonWriter::text(QStringView value) {
    separate();
    const qsizetype start = qsizetype(m_out.size());
    // Room for two quotes and the worst case for every unit, because the helpers write through a
    // bare pointer without checking. Resizing may move the buffer, so the pointer is taken
    // afterwards and `start` is an offset.
    m_out.resize(size_t(start + 2 + value.size() * longestEscape));
    char* const begin = m_out.data();
    char* out = begin + start;
    *out++ = '"';
    const char16_t* from = value.utf16();
    const char16_t* const end = from + value.size();
    while (from != end)
        out = utf8Character(out, from, end);
    *out++ = '"';
    // Cuts off the unused room: "ab" in an empty buffer reserves 14 bytes and keeps 4.
    m_out.resize(size_t(out - begin));
    m_afterValue = true;
    return *this;
}

} // namespace nimbrel::observations
