// SPDX-License-Identifier: MIT
#pragma once

#include "sounding/Sounding.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace nimbrel::sounding {

// The longest text read as a sounding. A sounding of thousands of levels is a few hundred
// kilobytes; anything longer is no sounding.
inline constexpr qsizetype longestSoundingText = qsizetype(8) << 20;

// Reads a sounding in any of the formats Nimbrel knows: the University of Wyoming's text list
// (HTML or text) and its CSV, and the %RAW% text of SPC and SHARPpy. `sourceName` is the file's
// name, if any, which the CSV takes its station and time from. A text that is none of them gets
// a message saying what was expected.
SoundingRead readSounding(QStringView text, QStringView sourceName = {});

// The same from the bytes of a file or a stream, taken as UTF-8.
SoundingRead readSoundingBytes(const QByteArray& bytes, QStringView sourceName = {});

// The bytes of the file at `path`, or why they cannot be read: no such file, no regular file (a
// folder, a pipe or a device, which could never end), or it cannot be opened. Of a file longer
// than longestSoundingText one byte more is read, for readSoundingBytes to refuse.
using SoundingFile = system::Outcome<QByteArray>;
SoundingFile loadSoundingFile(const QString& path);

// Loads and reads the file at `path`.
SoundingRead readSoundingFile(const QString& path);

} // namespace nimbrel::sounding
