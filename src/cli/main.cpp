// SPDX-License-Identifier: MIT
#include "cli/Batch.h"
#include "cli/CalcCommand.h"
#include "cli/DecodeCommand.h"
#include "cli/FetchCommand.h"
#include "cli/SoundingCommand.h"
#include "numbers/NumberLocale.h"

#include <QLocale>
#include <QStringList>
#include <cstdio>

namespace {

using nimbrel::cli::CommandResult;

void printLine(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fputc('\n', stream);
}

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
        printLine(stdout, joined(result, u"\n"));
        return 0;
    case CommandResult::Status::Message:
        printLine(stderr, joined(result, u"\n"));
        return 1;
    case CommandResult::Status::None:
        return 3;
    case CommandResult::Status::Usage:
        printLine(stderr, QStringLiteral("nimbrel-calc: ") + joined(result, u" "));
        printLine(stderr, QStringLiteral("Run \"nimbrel-calc --help\" for every command."));
        return 2;
    }
    return 2;
}

// A status that says all went well is kept only when everything printed reached the output.
int checkedOutput(int status) {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return status;
    nimbrel::cli::reportFailure(stderr, "write the output", nimbrel::cli::lastFailure());
    return nimbrel::cli::inputOutputFailure;
}

} // namespace

int main(int argc, char* argv[]) {
    // Numbers are read and written as the desktop program reads and writes them.
    QLocale::setDefault(nimbrel::numbers::systemNumberLocale());
    QStringList words;
    for (int i = 1; i < argc; ++i)
        words.append(QString::fromLocal8Bit(argv[i]));
    if (words == QStringList{QStringLiteral("--help")} ||
        words == QStringList{QStringLiteral("-h")}) {
        printLine(stdout, nimbrel::cli::usageText());
        return checkedOutput(0);
    }
    if (words == QStringList{QStringLiteral("--version")}) {
        printLine(stdout, QStringLiteral("nimbrel-calc " NIMBREL_VERSION));
        return checkedOutput(0);
    }
    if (words == QStringList{QStringLiteral("--batch")})
        return nimbrel::cli::runBatch(stdin, stdout, stderr);
    if (nimbrel::cli::decodesStandardInput(words))
        return nimbrel::cli::decodeStream(stdin, stdout, stderr,
                                          nimbrel::cli::readDecodeWords(words).output);
    if (!words.isEmpty() && words.first() == QStringLiteral("sounding"))
        return nimbrel::cli::runSounding(words, stdin, stdout, stderr);
    if (!words.isEmpty() && words.first() == QStringLiteral("fetch"))
        return nimbrel::cli::runFetch(words, stdout, stderr);
    return checkedOutput(answer(nimbrel::cli::runCommand(words)));
}
