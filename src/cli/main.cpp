// SPDX-License-Identifier: MIT
#include "cli/Batch.h"
#include "cli/CalcCommand.h"
#include "platform/NumberLocale.h"

#include <QLocale>
#include <QStringList>
#include <cstdio>

namespace {

using nimbrel::CommandResult;

void printLine(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fputc('\n', stream);
}

int answer(const CommandResult& result) {
    switch (result.status) {
    case CommandResult::Status::Ok:
        for (const QString& text : result.texts)
            printLine(stdout, text);
        return 0;
    case CommandResult::Status::Message:
        printLine(stderr, result.texts.join(u'\n'));
        return 1;
    case CommandResult::Status::None:
        return 3;
    case CommandResult::Status::Usage:
        printLine(stderr, QStringLiteral("nimbrel-calc: ") + result.texts.join(u' '));
        printLine(stderr, QStringLiteral("Run \"nimbrel-calc --help\" for every command."));
        return 2;
    }
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    // Numbers are read and written as the desktop program reads and writes them.
    QLocale::setDefault(nimbrel::systemNumberLocale());
    QStringList words;
    for (int i = 1; i < argc; ++i)
        words.append(QString::fromLocal8Bit(argv[i]));
    if (words == QStringList{QStringLiteral("--help")}) {
        printLine(stdout, nimbrel::usageText());
        return 0;
    }
    if (words == QStringList{QStringLiteral("--version")}) {
        printLine(stdout, QStringLiteral("nimbrel-calc " NIMBREL_VERSION));
        return 0;
    }
    if (words == QStringList{QStringLiteral("--batch")})
        return nimbrel::runBatch(stdin, stdout);
    const int status = answer(nimbrel::runCommand(words));
    return std::fflush(stdout) == 0 ? status : 1;
}
