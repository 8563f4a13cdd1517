// SPDX-License-Identifier: MIT
#pragma once

#include "sounding/SoundingReader.h"

#include <QFile>
#include <QString>
#include <cctype>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>

using namespace nimbrel::sounding;

// A file of tests/sounding/data, read as Nimbrel reads it.
inline nimbrel::sounding::Sounding readFixture(const QString& name) {
    const nimbrel::sounding::SoundingRead read =
        nimbrel::sounding::readSoundingFile(QStringLiteral(SOUNDING_DATA_DIR "/") + name);
    EXPECT_TRUE(read.value) << read.problem.toStdString();
    return read.value.value_or(nimbrel::sounding::Sounding{});
}

// A name for a row of a table of cases that ctest can print: its letters and digits, the rest
// as underscores ("14061619.OAX ML LCL" becomes "14061619_OAX_ML_LCL").
inline std::string caseName(std::string_view text) {
    std::string name(text);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

// The value the page itself prints beside its sounding, "Lifted index: -8.04", by its label.
inline std::optional<double> printedIndex(const QString& fixture, const QString& label) {
    QFile file(QStringLiteral(SOUNDING_DATA_DIR "/") + fixture);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString text = QString::fromUtf8(file.readAll());
    for (const QString& line : text.split(u'\n')) {
        const qsizetype colon = line.indexOf(u':');
        if (colon > 0 && line.first(colon).trimmed() == label)
            return line.sliced(colon + 1).trimmed().toDouble();
    }
    return std::nullopt;
}
