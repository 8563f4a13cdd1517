// SPDX-License-Identifier: MIT
#include "cli/BatchText.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace nimbrel::cli {
namespace {

// Turns UTF-8 bytes into UTF-16 units and UTF-16 text back into escaped UTF-8. Decoding takes
// plain ASCII in blocks of eight where it can and hands non-ASCII bytes to codePointAt, whose
// length of 0 marks a byte to replace. Encoding copies printable ASCII other than the backslash as
// it is and picks an escape or a UTF-8 form for the rest. Neither direction checks the room left
// in `out`: the caller sizes the buffer beforehand and gets back the position after the last unit
// written.
constexpr char16_t replacement = 0xFFFD;

struct Lead {
    int continuations;
    char32_t bits;
    char32_t smallest; // below it the form is overlong
};

// What a byte at the start of a sequence announces; 0 continuations for an ASCII byte, -1 for a
// byte that cannot begin one.
Lead leadOf(unsigned char byte) {
    if (byte < 0x80)
        return {0, byte, 0};
    // 0xC0 and 0xC1 are left out, since they could only start overlong forms of code points below
    // 0x80.
    if (byte >= 0xC2 && byte <= 0xDF)
        return {1, byte & 0x1Fu, 0x80};
    if (byte >= 0xE0 && byte <= 0xEF)
        return {2, byte & 0x0Fu, 0x800};
    if (byte >= 0xF0 && byte <= 0xF4)
        return {3, byte & 0x07u, 0x10000};
    return {-1, 0, 0};
}

// The code point of the sequence at `at`, with its length, or none when it is not valid.
std::pair<char32_t, int> codePointAt(const unsigned char* at, const unsigned char* end) {
    const Lead lead = leadOf(*at);
    // This must come before the loop, which reads `continuations` bytes after the lead: 0xC3 as
    // the last byte of a line gives 1 <= 1 and stops here.
    if (lead.continuations < 0 || end - at <= lead.continuations)
        return {replacement, 0};
    char32_t code = lead.bits;
    for (int i = 1; i <= lead.continuations; ++i) {
        if ((at[i] & 0xC0) != 0x80)
            return {replacement, 0};
        code = (code << 6) | (at[i] & 0x3Fu);
    }
    // The lead byte alone does not rule these out: E0 80 80 gives 0, below 0x800; ED A0 80 gives
    // the surrogate 0xD800; F4 90 80 80 gives 0x110000.
    if (code < lead.smallest || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return {replacement, 0};
    return {code, lead.continuations + 1};
}

constexpr std::uint64_t everyByte = 0x0101010101010101u;
constexpr std::uint64_t highBits = 0x8080808080808080u;

// Whether the eight bytes from `at` are all ASCII, and none a TAB when `tab` is set.
bool allAscii(const unsigned char* at, bool tab) {
    std::uint64_t eight = 0;
    std::memcpy(&eight, at, sizeof eight);
    // A byte of `other` is zero where the byte is a TAB: its high bit is set in `zero` then.
    const std::uint64_t other = eight ^ (everyByte * '\t');
    const std::uint64_t zero = tab ? (other - everyByte) & ~other : 0;
    return ((eight | zero) & highBits) == 0;
}

// Decodes, noting the TABs in `tabs` when there is a list to note them in.
char16_t* decode(QByteArrayView line, char16_t* out, TabOffsets* tabs) {
    const char16_t* start = out;
    const auto* at = reinterpret_cast<const unsigned char*>(line.data());
    const auto* end = at + line.size();
    while (at != end) {
        // Eight ASCII bytes at a time, the common case.
        if (end - at >= 8 && allAscii(at, tabs != nullptr)) {
            out = std::copy(at, at + 8, out);
            at += 8;
            continue;
        }
        if (*at < 0x80) {
            if (tabs && *at == '\t')
                tabs->append(out - start);
            *out++ = *at++;
            continue;
        }
        const auto [code, length] = codePointAt(at, end);
        if (length == 0) {
            *out++ = replacement;
            ++at;
        } else if (code < 0x10000) {
            *out++ = static_cast<char16_t>(code);
            at += length;
        } else {
            *out++ = static_cast<char16_t>(0xD7C0 + (code >> 10));
            *out++ = static_cast<char16_t>(0xDC00 | (code & 0x3FF));
            at += length;
        }
    }
    return out;
}

bool needsEscape(char16_t c) {
    return c < 0x20 || c == '\\' || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

char* writeEscape(char* out, char16_t c) {
    static constexpr char hex[] = "0123456789abcdef";
    *out++ = '\\';
    switch (c) {
    case '\\':
        *out++ = '\\';
        return out;
    case '\n':
        *out++ = 'n';
        return out;
    case '\r':
        *out++ = 'r';
        return out;
    case '\t':
        *out++ = 't';
        return out;
    default:
        break;
    }
    *out++ = 'u';
    for (int shift = 12; shift >= 0; shift -= 4)
        *out++ = hex[(c >> shift) & 0xF];
    return out;
}

char* writeUtf8(char* out, char32_t code) {
    if (code < 0x80) {
        *out++ = static_cast<char>(code);
    } else if (code < 0x800) {
        *out++ = static_cast<char>(0xC0 | (code >> 6));
        *out++ = static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (code >> 12));
        *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (code & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (code >> 18));
        *out++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

} // namespace

char16_t* decodeUtf8Line(QByteArrayView line, char16_t* out) {
    return decode(line, out, nullptr);
}

char16_t* decodeUtf8Line(QByteArrayView line, char16_t* out, TabOffsets& tabs) {
    return decode(line, out, &tabs);
}

char* writeEscapedUtf8(char* out, QStringView text) {
    // A surrogate pair takes two units in one turn, the second by the ++i in the call.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x20 && c < 0x7F && c != '\\')
            *out++ = static_cast<char>(c);
        else if (needsEscape(c))
            out = writeEscape(out, c);
        else if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
                 QChar::isLowSurrogate(text[i + 1].unicode()))
            out = writeUtf8(out, QChar::surrogateToUcs4(c, text[++i].unicode()));
        else
            out = writeUtf8(out, QChar::isSurrogate(c) ? replacement : c);
    }
    return out;
}

} // namespace nimbrel::cli
