// SPDX-License-Identifier: MIT
#include "cli/Batch.h"

#include "cli/CalcCommand.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

namespace nimbrel {
namespace {

constexpr qsizetype chunkSize = 1 << 16;
constexpr qsizetype maxUtf8PerUtf16 = 3;

QByteArrayView statusWord(CommandResult::Status status) {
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

// Answers line after line into one output buffer, written out a chunk at a time. The line's text
// and its list of words are kept from line to line, so a line costs no allocation of its own.
class LineAnswerer {
public:
    explicit LineAnswerer(std::FILE* output) : m_output(output) { m_out.reserve(2 * chunkSize); }

    void answer(QByteArrayView line) {
        splitWords(line);
        appendAnswer(runCommand(m_words));
        if (m_out.size() >= chunkSize)
            flush();
    }

    bool flush() {
        const auto size = static_cast<size_t>(m_out.size());
        const bool written = std::fwrite(m_out.constData(), 1, size, m_output) == size;
        m_out.clear();
        return written;
    }

private:
    // The words are views into the line's text, which lives until the next line: every answer
    // is written out before then.
    void splitWords(QByteArrayView line) {
        if (line.endsWith('\r'))
            line.chop(1);
        decodeLine(line);
        m_words.clear();
        for (QStringView rest(m_line);;) {
            const qsizetype tab = rest.indexOf(QChar(u'\t'));
            const QStringView word = tab < 0 ? rest : rest.first(tab);
            m_words.append(QString::fromRawData(word.data(), word.size()));
            if (tab < 0)
                return;
            rest = rest.sliced(tab + 1);
        }
    }

    // Most lines are plain ASCII, which widens byte by byte; others go through the UTF-8 decoder.
    void decodeLine(QByteArrayView line) {
        m_line.resize(line.size());
        char16_t* out = reinterpret_cast<char16_t*>(m_line.data());
        for (const char byte : line) {
            if (static_cast<unsigned char>(byte) >= 0x80) {
                m_decoder.resetState();
                m_line.truncate(m_decoder.appendToBuffer(m_line.data(), line) - m_line.constData());
                return;
            }
            *out++ = static_cast<char16_t>(byte);
        }
    }

    void appendUtf8(const QString& text) {
        const qsizetype start = m_out.size();
        m_out.resize(start + maxUtf8PerUtf16 * text.size());
        char* end = m_encoder.appendToBuffer(m_out.data() + start, text);
        m_out.truncate(end - m_out.constData());
    }

    void appendAnswer(const CommandResult& result) {
        m_out.append(statusWord(result.status));
        if (result.status == CommandResult::Status::Ok) {
            for (const QString& text : result.texts) {
                m_out.append('\t');
                appendUtf8(text);
            }
        } else if (result.status == CommandResult::Status::Message) {
            m_out.append('\t');
            m_out.append(result.texts.join(u'\n').toUtf8().replace('\n', "\\n"));
        }
        m_out.append('\n');
    }

    std::FILE* m_output;
    QByteArray m_out;
    QString m_line;
    QStringList m_words;
    QStringDecoder m_decoder{QStringDecoder::Utf8};
    QStringEncoder m_encoder{QStringEncoder::Utf8};
};

} // namespace

int runBatch(std::FILE* input, std::FILE* output) {
    LineAnswerer answerer(output);
    QByteArray pending;
    QByteArray chunk(chunkSize, Qt::Uninitialized);
    for (size_t read; (read = std::fread(chunk.data(), 1, chunkSize, input)) > 0;) {
        pending.append(chunk.constData(), static_cast<qsizetype>(read));
        qsizetype start = 0;
        for (qsizetype end; (end = pending.indexOf('\n', start)) >= 0; start = end + 1)
            answerer.answer(QByteArrayView(pending).sliced(start, end - start));
        pending.remove(0, start);
    }
    if (!pending.isEmpty())
        answerer.answer(pending);
    const bool written = answerer.flush();
    return written && std::fflush(output) == 0 ? 0 : 1;
}

} // namespace nimbrel
