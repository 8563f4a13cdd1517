// SPDX-License-Identifier: MIT
#include "cli/Batch.h"
#include "cli/CalcCommand.h"
#include "cli/DecodeCommand.h"
#include "cli/FetchCommand.h"
#include "cli/ProgramOutput.h"
#include "cli/SoundingCommand.h"
#include "numbers/NumberLocale.h"

#include <QLocale>
#include <QStringList>
#include <cstdio>

namespace {

using nimbrel::cli::CommandResult;

QString joined(const CommandResult& result, QStringView separator) {
    QString text;
    for (qsizetype i = 0; i < result.size(); ++i) {
        if (!text.isEmpty())
            text += separator;
        text += result.text(i);
    }
    return text;
}

int answer(const CommandResult& result) {
    switch (result.status) {
    case CommandResult::Status::Ok:
    case CommandResult::Status::Help:
        nimbrel::cli::printLine(stdout, joined(result, u"\n"));
        return 0;
    case CommandResult::Status::Message:
        nimbrel::cli::printError(stderr, joined(result, u"\n"));
        return 1;
    case CommandResult::Status::None:
        return 3;
    case CommandResult::Status::Usage:
        break;
    }
    return nimbrel::cli::usageFailure(stderr, joined(result, u" "));
}

// A status that says all went well is kept only when everything printed reached the output.
int checkedOutput(int status) {
    return nimbrel::cli::checkedOutput(stdout, stderr, status);
}

// Qt's own warnings reach standard error as every other line there does.
void printQtMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    nimbrel::cli::printError(stderr, message);
}

} // namespace

int main(int argc, char* argv[]) {
    qInstallMessageHandler(printQtMessage);
    // Numbers are read and written as the desktop program reads and writes them.
    QLocale::setDefault(nimbrel::numbers::systemNumberLocale());
    QStringList words;
    for (int i = 1; i < argc; ++i)
        words.append(QString::fromLocal8Bit(argv[i]));
    const bool help = !words.isEmpty() && (words.first() == u"--help" || words.first() == u"-h");
    if (help && words.size() == 1) {
        nimbrel::cli::printLine(stdout, nimbrel::cli::usageText());
        return checkedOutput(0);
    }
    // "--help COMMAND" is "COMMAND --help".
    if (help && words.size() == 2)
        words.move(0, 1);
    if (words == QStringList{QStringLiteral("--version")}) {
        nimbrel::cli::printLine(stdout, QStringLiteral("nimbrel-calc " NIMBREL_VERSION));
        return checkedOutput(0);
    }
    if (words == QStringList{QStringLiteral("--batch")})
        return nimbrel::cli::runBatch(stdin, stdout, stderr);
    if (const auto how = nimbrel::cli::standardInputDecode(words))
        return nimbrel::cli::decodeStream(stdin, stdout, stderr, *how);
    if (!words.isEmpty() && words.first() == QStringLiteral("sounding"))
        return nimbrel::cli::runSounding(words, stdin, stdout, stderr);
    if (!words.isEmpty() && words.first() == QStringLiteral("fetch"))
        return nimbrel::cli::runFetch(words, stdout, stderr);
    return checkedOutput(answer(nimbrel::cli::runCommand(words)));
}
