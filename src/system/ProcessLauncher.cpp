// SPDX-License-Identifier: MIT
#include "system/ProcessLauncher.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace nimbrel::system {

CommandLine splitCommandLine(const QString& text) {
    if (QFileInfo(text).isFile())
        return {text, {}};
    QStringList words = QProcess::splitCommand(text);
    if (words.isEmpty())
        return {};
    const QString program = words.takeFirst();
    return {program, words};
}

// As the launcher finds it: a name without a folder on the search path, any other path as it
// stands. A folder stored whole, blanks and all, is the folder itself.
QString commandFolder(const QString& commandLine) {
    if (QFileInfo(commandLine).isDir())
        return QFileInfo(commandLine).absoluteFilePath();
    const QString program = splitCommandLine(commandLine).program;
    if (program.isEmpty())
        return {};
    QFileInfo file(program);
    if (!program.contains(u'/') && !program.contains(QDir::separator())) {
        const QString found = QStandardPaths::findExecutable(program);
        if (found.isEmpty())
            return {};
        file.setFile(found);
    }
    return file.absolutePath();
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

} // namespace nimbrel::system
