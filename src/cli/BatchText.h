// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

namespace nimbrel::cli {

// Decodes one line of UTF-8 from `out`, which needs room for as many units as the line has bytes
// (no sequence gives more); returns the end. Every byte that does not belong to a complete, valid
// sequence (a stray or cut-off one, an overlong form, a surrogate) becomes U+FFFD, so a damaged
// value is never read as a number and a damaged word is no known word.
char16_t* decodeUtf8Line(QByteArrayView line, char16_t* out);

// Where the TABs of a decoded line lie, as offsets from its start.
using TabOffsets = QVarLengthArray<qsizetype, 8>;

// Decodes as decodeUtf8Line does and notes each TAB in `tabs`, so that the line is read once.
char16_t* decodeUtf8Line(QByteArrayView line, char16_t* out, TabOffsets& tabs);

// The most bytes one UTF-16 unit takes once escaped: an escape such as \u2028.
constexpr qsizetype longestEscapedUnit = 6;

// Writes `text` as UTF-8 from `out`, escaped so that it holds no line break, no TAB and no other
// control character: backslash as \\, LF as \n, CR as \r, TAB as \t, and any other C0 or C1
// control character, DEL, U+2028 and U+2029 as \u followed by four hexadecimal digits. A lone
// surrogate becomes U+FFFD. `out` needs room for longestEscapedUnit bytes a unit; returns the end.
char* writeEscapedUtf8(char* out, QStringView text);

} // namespace nimbrel::cli
