// SPDX-License-Identifier: MIT
#include "platform/ProcessLauncher.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace nimbrel {

// Builds a command from a typed text or from the platform's calculator, and starts it detached
// from this program. An empty program name stands for nothing to run: both builders can return it,
// and the start then reports false.
CommandLine splitCommandLine(const QString& text) {
    // Tested before splitting, so an existing file such as "/opt/my tools/calc" is not cut at its
    // blank.
    if (QFileInfo(text).isFile())
        return {text, {}};
    QStringList words = QProcess::splitCommand(text);
    if (words.isEmpty())
        return {};
    const QString program = words.takeFirst();
    return {program, words};
}

CommandLine systemCalculator() {
#if defined(Q_OS_WIN)
    return {QStringLiteral("Calc.exe"), {}};
#elif defined(Q_OS_MACOS)
    return {QStringLiteral("open"), {QStringLiteral("-a"), QStringLiteral("Calculator")}};
#else
    const char* const calculators[] = {"gnome-calculator", "kcalc",      "qalculate-qt",
                                       "qalculate-gtk",    "galculator", "mate-calc",
                                       "speedcrunch",      "xcalc"};
    // The order is the preference: the first one found on the search path is taken.
    for (const char* name : calculators) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty())
            return {path, {}};
    }
    return {};
#endif
}

bool startDetached(const CommandLine& command) {
    return !command.program.isEmpty() &&
           QProcess::startDetached(command.program, command.arguments);
}

} // namespace nimbrel
