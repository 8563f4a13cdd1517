// SPDX-License-Identifier: MIT
#include "cli/ProgramOutput.h"

#include "cli/Batch.h"

#include <QByteArray>
#include <QString>

namespace nimbrel::cli {

// Writes the program's lines in UTF-8 and turns a failed write into an exit status. Messages and
// results alike go through printLine, which does not look at write errors; the stream remembers
// them, so a command calls checkedOutput after its last line of output.
void printLine(std::FILE* stream, QStringView text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fputc('\n', stream);
}

void printError(std::FILE* errors, QStringView text) {
    for (const QStringView line : text.tokenize(u'\n'))
        printLine(errors, QString(u"nimbrel-calc: " + line));
}

int usageFailure(std::FILE* errors, QStringView complaint) {
    printError(errors, complaint);
    printError(errors, u"Run \"nimbrel-calc --help\" for every command.");
    return 2;
}

int checkedOutput(std::FILE* output, std::FILE* errors, int status) {
    // Buffered text may fail only when flushed, so the flush comes first; ferror then catches
    // earlier failures too.
    if (std::fflush(output) == 0 && !std::ferror(output))
        return status;
    reportFailure(errors, "write the output", lastFailure());
    return inputOutputFailure;
}

} // namespace nimbrel::cli
