#include "cli/Batch.h"

#include "cli/CalcCommand.h"

#include <QByteArray>
#include <QList>

namespace nimbrel {
namespace {

constexpr qsizetype chunkSize = 1 << 16;

const char* statusWord(CommandResult::Status status) {
    switch (status) {
    case CommandResult::Status::Ok:
        return "ok";
    case CommandResult::Status::Message:
        return "message";
    case CommandResult::Status::None:
        return "none";
    case CommandResult::Status::Usage:
        return "usage";
    }
    return "usage";
}

QStringList wordsOf(QByteArrayView line) {
    if (line.endsWith('\r'))
        line.chop(1);
    QStringList words;
    for (QByteArrayView rest = line;;) {
        const qsizetype tab = rest.indexOf('\t');
        words.append(QString::fromUtf8(rest.first(tab < 0 ? rest.size() : tab)));
        if (tab < 0)
            return words;
        rest = rest.sliced(tab + 1);
    }
}

void appendAnswer(QByteArray& out, const CommandResult& result) {
    out.append(statusWord(result.status));
    if (result.status == CommandResult::Status::Ok ||
        result.status == CommandResult::Status::Message)
        for (const QString& text : result.texts) {
            out.append('\t');
            out.append(text.toUtf8().replace('\n', "\\n"));
        }
    out.append('\n');
}

class LineAnswerer {
public:
    explicit LineAnswerer(std::FILE* output) : m_output(output) { m_out.reserve(2 * chunkSize); }
    ~LineAnswerer() { flush(); }

    void answer(QByteArrayView line) {
        appendAnswer(m_out, runCommand(wordsOf(line)));
        if (m_out.size() >= chunkSize)
            flush();
    }

    void flush() {
        std::fwrite(m_out.constData(), 1, static_cast<size_t>(m_out.size()), m_output);
        m_out.clear();
    }

private:
    std::FILE* m_output;
    QByteArray m_out;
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
    answerer.flush();
    return std::fflush(output) == 0 ? 0 : 1;
}

} // namespace nimbrel
