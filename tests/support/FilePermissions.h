// SPDX-License-Identifier: MIT
#pragma once

#include <QFile>
#include <QFileInfo>

// What a file's permissions give anyone but its owner: its group and everybody else.
inline QFile::Permissions permissionsOfOthers(const QString& path) {
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    return QFileInfo(path).permissions() & others;
}
