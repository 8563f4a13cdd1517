// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <cstdio>

namespace nimbrel::app {

// What the desktop program's command line asks for. It is read before the application object
// exists, so that --help and --version need no display.
struct ProgramArguments {
    enum class Action { Start, Help, Version, Refuse };

    Action action = Action::Start;
    // With Refuse: the one line that says what was wrong.
    QString complaint;
    // The display named with Qt's -display, empty when none was.
    QString display;
    // Whether Qt was told which platform or display to use, so that it, not we, judges whether
    // one can be reached.
    bool windowSystemGiven = false;
    // Whether Qt was told which platform to use, with -platform.
    bool platformGiven = false;
};

// Our own options are --help and --version; every option Qt's application object takes is left
// for it; anything else is refused.
ProgramArguments readProgramArguments(const QStringList& arguments);

QString programHelpText();
QString programVersionText();

// The exit status when the help or the version could not be written.
inline constexpr int outputFailure = 4;

// Prints `text` as a line on `stream` and gives `status` back; a status that says all went well
// becomes outputFailure, said on stderr, when the line did not reach the stream (a full disk).
int printedStatus(std::FILE* stream, const QString& text, int status);

} // namespace nimbrel::app
