// SPDX-License-Identifier: MIT
#include "cli/Batch.h"

#include "cli/BatchText.h"
#include "cli/CalcCommand.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace nimbrel::cli {
namespace {

constexpr qsizetype chunkSize = qsizetype(1) << 16;
// A line that lies whole in a chunk is never too long to answer.
static_assert(chunkSize <= longestBatchLine);

const QByteArray byteOrderMark("\xEF\xBB\xBF");

// The line without the CR that may end it before its line feed.
qsizetype contentLength(QByteArrayView line) {
    return line.size() - (line.endsWith('\r') ? 1 : 0);
}

QByteArrayView statusWord(CommandResult::Status status) {
    switch (status) {
    case CommandResult::Status::Ok:
        return "ok";
    case CommandResult::Status::Message:
        return "message";
    case CommandResult::Status::None:
        return "none";
    case CommandResult::Status::Usage:
    case CommandResult::Status::Help:
        break;
    }
    return "usage";
}

// Room is made for the longest form of the answer once, and the answer written into it.
void appendAnswer(const CommandResult& result, std::string& out) {
    const QByteArrayView status = statusWord(result.status);
    qsizetype room = status.size() + 1;
    for (qsizetype i = 0; i < result.size(); ++i)
        room += 1 + longestEscapedUnit * result.text(i).size();
    const size_t start = out.size();
    out.resize(start + static_cast<size_t>(room));
    char* at = std::copy(status.begin(), status.end(), out.data() + start);
    for (qsizetype i = 0; i < result.size(); ++i) {
        *at++ = '\t';
        at = writeEscapedUtf8(at, result.text(i));
    }
    *at++ = '\n';
    out.resize(static_cast<size_t>(at - out.data()));
}

// Writes the output a chunk at a time and remembers the first failure.
class Output {
public:
    explicit Output(std::FILE* file) : m_file(file) { m_buffer.reserve(2 * chunkSize); }

    std::string& buffer() { return m_buffer; }
    bool failed() const { return m_error != 0; }
    int error() const { return m_error; }

    void flushIfFull() {
        if (m_buffer.size() >= size_t(chunkSize))
            flush();
    }

    void flush() {
        const size_t size = m_buffer.size();
        if (!failed() && std::fwrite(m_buffer.data(), 1, size, m_file) != size)
            m_error = lastFailure();
        m_buffer.clear();
        if (!failed() && std::fflush(m_file) != 0)
            m_error = lastFailure();
    }

private:
    std::FILE* m_file;
    std::string m_buffer;
    int m_error = 0;
};

// Cuts the input into lines, holding at most one line of longestBatchLine bytes and its CR: the
// rest of a longer line is skipped up to its line feed.
class InputLines {
public:
    InputLines(BatchLineAnswerer& answerer, Output& output)
        : m_answerer(answerer), m_output(output) {}

    void take(QByteArrayView chunk) {
        for (qsizetype end; (end = chunk.indexOf('\n')) >= 0; chunk = chunk.sliced(end + 1)) {
            // A line that lies whole in the chunk is answered where it lies.
            if (m_pending.isEmpty() && !m_skipping) {
                answerLine(chunk.first(end));
                continue;
            }
            takePart(chunk.first(end));
            finishLine();
        }
        takePart(chunk);
    }

    void finish() {
        if (!m_pending.isEmpty())
            finishLine();
    }

private:
    void takePart(QByteArrayView part) {
        if (m_skipping || part.isEmpty())
            return;
        if (m_pending.size() + part.size() > longestBatchLine + 1) {
            answerTooLong();
            m_pending.truncate(0);
            m_skipping = true;
            return;
        }
        m_pending.append(part);
    }

    void finishLine() {
        if (!m_skipping && contentLength(m_pending) > longestBatchLine)
            answerTooLong();
        else if (!m_skipping)
            answerLine(m_pending);
        m_pending.truncate(0);
        m_skipping = false;
    }

    void answerTooLong() {
        BatchLineAnswerer::answerTooLong(m_output.buffer());
        m_output.flushIfFull();
    }

    void answerLine(QByteArrayView line) {
        m_answerer.answer(line, m_output.buffer());
        m_output.flushIfFull();
    }

    BatchLineAnswerer& m_answerer;
    Output& m_output;
    QByteArray m_pending;
    bool m_skipping = false;
};

} // namespace

int lastFailure() {
    return errno ? errno : EIO;
}

void reportFailure(std::FILE* errors, const char* what, int error) {
    std::fprintf(errors, "nimbrel-calc: cannot %s: %s\n", what, std::strerror(error));
}

void BatchLineAnswerer::answer(QByteArrayView line, std::string& out) {
    splitWords(line);
    appendAnswer(runCommand(Words(m_words.constData(), m_wordCount), m_locale, m_signs), out);
}

void BatchLineAnswerer::answerTooLong(std::string& out) {
    out += "usage\tline longer than " + std::to_string(longestBatchLine) + " bytes\n";
}

// The words are views into the decoded line, which lives until the next line: every answer is
// written out before then.
void BatchLineAnswerer::splitWords(QByteArrayView line) {
    if (line.endsWith('\r'))
        line.chop(1);
    if (m_line.size() < static_cast<size_t>(line.size()))
        m_line.resize(static_cast<size_t>(line.size()));
    m_tabs.clear();
    const char16_t* end = decodeUtf8Line(line, m_line.data(), m_tabs);
    m_wordCount = 0;
    qsizetype start = 0;
    for (const qsizetype tab : m_tabs) {
        addWord(start, tab);
        start = tab + 1;
    }
    addWord(start, end - m_line.data());
}

// The list keeps its words from line to line; only the first m_wordCount belong to this line.
// Each word shares the decoded line's units, as QString::fromRawData does, without a call.
void BatchLineAnswerer::addWord(qsizetype start, qsizetype end) {
    QString shared(QStringPrivate(nullptr, m_line.data() + start, end - start));
    if (m_wordCount == m_words.size())
        m_words.append(std::move(shared));
    else
        m_words[m_wordCount] = std::move(shared);
    ++m_wordCount;
}

int runBatch(std::FILE* input, std::FILE* output, std::FILE* errors) {
    BatchLineAnswerer answerer;
    Output out(output);
    InputLines lines(answerer, out);
    QByteArray chunk(chunkSize, Qt::Uninitialized);
    size_t read = 0;
    // fread fills the chunk unless the input ends, so a byte-order mark that starts the input
    // lies whole in the first chunk.
    for (bool first = true;
         !out.failed() && (read = std::fread(chunk.data(), 1, chunkSize, input)) > 0;
         first = false) {
        QByteArrayView part(chunk.constData(), static_cast<qsizetype>(read));
        if (first && part.startsWith(byteOrderMark))
            part = part.sliced(byteOrderMark.size());
        lines.take(part);
    }
    const int readError = std::ferror(input) ? lastFailure() : 0;
    if (!readError)
        lines.finish();
    out.flush();
    if (readError)
        reportFailure(errors, "read the input", readError);
    if (out.failed())
        reportFailure(errors, "write the output", out.error());
    return readError || out.failed() ? inputOutputFailure : 0;
}

} // namespace nimbrel::cli
