// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace nimbrel::settings {

// How a value is written after its key's '=' in the settings file. A value is written as it is,
// so that a file edited by hand reads back byte for byte. Only a text that could not stand there
// plainly is put in double quotes with backslash escapes (\\ \" \n \r, and \t when read): one with
// blanks at either end, a line break, or one that would itself read as such a quoted value.
//
// Files of earlier versions quoted texts holding ',' ';' or '=' and escaped '\' and '"' even
// without quotes; such values still read as the texts they stood for. A hand-written value in
// quotes that is none of these ("/opt/my calc") keeps its quotes.

// The UTF-8 text that the bytes after '=' stand for; blanks at either end are not part of it.
QByteArray iniValueText(QByteArrayView stored);

// The bytes to write after '=' for the UTF-8 text `text`.
QByteArray iniStoredValue(QByteArrayView text);

} // namespace nimbrel::settings
