// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <string>

namespace nimbrel {

// Decodes one line of UTF-8 into `text`, replacing it. Every byte that does not belong to a
// complete, valid sequence (a stray or cut-off one, an overlong form, a surrogate) becomes
// U+FFFD, so a damaged value is never read as a number and a damaged word is no known word.
void decodeUtf8Line(QByteArrayView line, QString& text);

// Appends `text` as UTF-8, escaped so that it holds no line break, no TAB and no other control
// character: backslash as \\, LF as \n, CR as \r, TAB as \t, and any other C0 or C1 control
// character, DEL, U+2028 and U+2029 as \u followed by four hexadecimal digits. A lone surrogate
// becomes U+FFFD.
void appendEscapedUtf8(std::string& out, QStringView text);

} // namespace nimbrel
