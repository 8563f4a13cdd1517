// SPDX-License-Identifier: MIT
#include "cli/Batch.h"

#include "cli/BatchText.h"
#include "cli/CalcCommand.h"

#include <cerrno>
#include <cstring>

namespace nimbrel {
namespace {

constexpr qsizetype chunkSize = qsizetype(1) << 16;

const char* statusWord(CommandResult::Status status) {
    switch (status) {
    case CommandResult::Status::Ok:
        return "ok";
    case CommandResult::Status::Message:
        return "message";
    case CommandResult::Status::None:
        return "none";
    case CommandResult::Status::Usage:
        break;
    }
    return "usage";
}

void appendAnswer(const CommandResult& result, std::string& out) {
    out += statusWord(result.status);
    for (const AnswerText& text : result.texts) {
        out += '\t';
        appendEscapedUtf8(out, text.text);
        appendEscapedUtf8(out, text.suffix);
    }
    out += '\n';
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
            m_error = errno ? errno : EIO;
        m_buffer.clear();
        if (!failed() && std::fflush(m_file) != 0)
            m_error = errno ? errno : EIO;
    }

private:
    std::FILE* m_file;
    std::string m_buffer;
    int m_error = 0;
};

// Cuts the input into lines, holding at most one line of longestBatchLine bytes: the rest of a
// longer line is skipped up to its line feed.
class LineReader {
public:
    LineReader(BatchLineAnswerer& answerer, Output& output)
        : m_answerer(answerer), m_output(output) {}

    void take(QByteArrayView chunk) {
        for (qsizetype end; (end = chunk.indexOf('\n')) >= 0; chunk = chunk.sliced(end + 1)) {
            // A line that lies whole in the chunk is answered where it lies.
            if (m_pending.isEmpty() && !m_skipping && end <= longestBatchLine) {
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
        if (m_pending.size() + part.size() > longestBatchLine) {
            BatchLineAnswerer::answerTooLong(m_output.buffer());
            m_output.flushIfFull();
            m_pending.truncate(0);
            m_skipping = true;
            return;
        }
        m_pending.append(part);
    }

    void finishLine() {
        if (!m_skipping)
            answerLine(m_pending);
        m_pending.truncate(0);
        m_skipping = false;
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

void report(std::FILE* errors, const char* what, int error) {
    std::fprintf(errors, "nimbrel-calc: cannot %s: %s\n", what, std::strerror(error));
}

} // namespace

void BatchLineAnswerer::answer(QByteArrayView line, std::string& out) {
    splitWords(line);
    appendAnswer(runCommand(m_words, m_locale), out);
}

void BatchLineAnswerer::answerTooLong(std::string& out) {
    out += "usage\tline longer than " + std::to_string(longestBatchLine) + " bytes\n";
}

// The words are views into the decoded line, which lives until the next line: every answer is
// written out before then.
void BatchLineAnswerer::splitWords(QByteArrayView line) {
    if (line.endsWith('\r'))
        line.chop(1);
    decodeUtf8Line(line, m_line);
    m_words.clear();
    const QChar* word = m_line.constData();
    const QChar* end = word + m_line.size();
    for (const QChar* at = word;; ++at) {
        if (at == end || *at == u'\t') {
            m_words.append(QString::fromRawData(word, at - word));
            if (at == end)
                return;
            word = at + 1;
        }
    }
}

int runBatch(std::FILE* input, std::FILE* output, std::FILE* errors) {
    BatchLineAnswerer answerer;
    Output out(output);
    LineReader lines(answerer, out);
    QByteArray chunk(chunkSize, Qt::Uninitialized);
    size_t read = 0;
    while (!out.failed() && (read = std::fread(chunk.data(), 1, chunkSize, input)) > 0)
        lines.take(QByteArrayView(chunk.constData(), static_cast<qsizetype>(read)));
    const int readError = std::ferror(input) ? (errno ? errno : EIO) : 0;
    if (!readError)
        lines.finish();
    out.flush();
    if (readError)
        report(errors, "read the input", readError);
    if (out.failed())
        report(errors, "write the output", out.error());
    return readError || out.failed() ? inputOutputFailure : 0;
}

} // namespace nimbrel
