// SPDX-License-Identifier: MIT
#pragma once

#include "cli/BatchText.h"
#include "numbers/NumberFormat.h"

#include <QByteArrayView>
#include <QLocale>
#include <QString>
#include <QVarLengthArray>
#include <cstdio>
#include <string>
#include <vector>

namespace nimbrel::cli {

// The longest input line answered, not counting its line end; a longer one is answered `usage`
// and skipped.
constexpr qsizetype longestBatchLine = qsizetype(1) << 20;

// The exit status when the input cannot be read or the output cannot be written.
constexpr int inputOutputFailure = 4;

// The error the last failed read or write left in errno, or EIO where it left none.
int lastFailure();

// Says on `errors` that the program cannot do `what`, and why.
void reportFailure(std::FILE* errors, const char* what, int error);

// Answers batch lines one at a time. The decoded line and its list of words are kept from line
// to line, so that the batch itself allocates nothing for a line.
class BatchLineAnswerer {
public:
    // Appends exactly one output line for `line` (given without its line feed; a CR at its end
    // is dropped): the status word, then each text after a TAB, escaped, then a line feed.
    void answer(QByteArrayView line, std::string& out);

    // The answer to a line longer than longestBatchLine.
    static void answerTooLong(std::string& out);

private:
    void splitWords(QByteArrayView line);
    // Adds the word between these offsets of the decoded line.
    void addWord(qsizetype start, qsizetype end);

    QLocale m_locale;
    numbers::NumberSigns m_signs{m_locale};
    std::vector<char16_t> m_line; // as long as the longest line so far
    TabOffsets m_tabs;
    QVarLengthArray<QString, 8> m_words;
    qsizetype m_wordCount = 0;
};

// Answers one command per input line, words separated by TABs, with exactly one output line per
// input line; a UTF-8 byte-order mark that starts the input is skipped. Reports a failed read or
// write on `errors`. Returns the process exit status.
int runBatch(std::FILE* input, std::FILE* output, std::FILE* errors);

} // namespace nimbrel::cli
