// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace nimbrel::system {

struct CommandLine {
    QString program;
    QStringList arguments;

    bool operator==(const CommandLine&) const = default;
};

// Splits a stored command line into a program and its arguments, without any shell: a text
// that names an existing file whole is that program, blanks and all; otherwise blanks separate
// the words and double quotes group them.
CommandLine splitCommandLine(const QString& text);

// The folder of the program a command line starts, found on the search path when the command
// names it without a folder; a command that names a folder gives that folder. Empty when there is
// none.
QString commandFolder(const QString& commandLine);

// The desktop's own calculator: the first of the usual ones found on the search path.
CommandLine systemCalculator();

// Starts the program as an independent process, never waited for. False when it cannot start.
bool startDetached(const CommandLine& command);

// Whatever starts a program for the caller: startDetached, or a stand-in that records.
using Launcher = std::function<bool(const CommandLine&)>;

} // namespace nimbrel::system
