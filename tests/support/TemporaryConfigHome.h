// SPDX-License-Identifier: MIT
#pragma once

#include "ScopedVariable.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

// Points the settings store at an empty config folder of its own for the object's life, so that
// no test reads or writes the real user's settings.
class TemporaryConfigHome {
public:
    TemporaryConfigHome() { qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_folder.path())); }
    TemporaryConfigHome(const TemporaryConfigHome&) = delete;
    TemporaryConfigHome& operator=(const TemporaryConfigHome&) = delete;

    QString path() const { return m_folder.path(); }
    QString settingsFolder() const { return path() + QStringLiteral("/Nimbrel"); }
    QString settingsFile() const { return settingsFolder() + QStringLiteral("/Nimbrel.ini"); }

private:
    QTemporaryDir m_folder;
    ScopedVariable m_variable{"XDG_CONFIG_HOME"};
};
