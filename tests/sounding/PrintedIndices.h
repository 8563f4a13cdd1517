// SPDX-License-Identifier: MIT
#pragma once

#include "sounding/SoundingReader.h"

#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <optional>

using namespace nimbrel::sounding;

// A file of tests/sounding/data, read as Nimbrel reads it.
inline nimbrel::sounding::Sounding readFixture(const QString& name) {
    const nimbrel::sounding::SoundingRead read =
        nimbrel::sounding::readSoundingFile(QStringLiteral(SOUNDING_DATA_DIR "/") + name);
    EXPECT_TRUE(read.value) << read.problem.toStdString();
    return read.value.value_or(nimbrel::sounding::Sounding{});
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
