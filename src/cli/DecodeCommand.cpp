// SPDX-License-Identifier: MIT
#include "cli/DecodeCommand.h"

#include "cli/Batch.h"
#include "observations/ReportDecoder.h"
#include "observations/ReportJson.h"
#include "observations/ReportSplitter.h"
#include "observations/ReportText.h"

namespace nimbrel::cli {
namespace {

const QString jsonOption = QStringLiteral("--json");

observations::Report decoded(const observations::RawReport& raw, bool json) {
    return observations::decodeReport(raw.text, {!json, raw.bulletin});
}

// The lines of one report, as text or as one line of JSON.
QStringList answerLines(const observations::RawReport& raw, bool json) {
    const observations::Report report = decoded(raw, json);
    if (json)
        return {QString::fromUtf8(observations::reportJson(report))};
    return observations::reportLines(report);
}

bool wantsJson(Words words) {
    return std::find(words.begin() + 1, words.end(), jsonOption) != words.end();
}

// Reads standard input a chunk at a time; a line longer than the longest report is read in
// pieces, so memory stays the same however long the input. The answers to a chunk are written
// together, when it has been read.
class StreamDecoder {
public:
    StreamDecoder(std::FILE* output, bool json) : m_output(output), m_json(json) {}

    void take(QByteArrayView chunk) {
        for (qsizetype end; (end = chunk.indexOf('\n')) >= 0; chunk = chunk.sliced(end + 1)) {
            m_line.append(chunk.first(end));
            addLine();
        }
        m_line.append(chunk);
        if (m_line.size() > observations::ReportSplitter::longestReport)
            addLine();
        write();
    }

    void finish() {
        if (!m_line.isEmpty())
            addLine();
        m_splitter.finish(m_done);
        decodeDone();
        write();
    }

    bool anyReport() const { return m_count > 0; }
    bool failed() const { return m_error != 0; }
    int error() const { return m_error; }

private:
    void addLine() {
        m_splitter.addLine(QString::fromUtf8(m_line), m_done);
        m_line.truncate(0);
        decodeDone();
    }

    // Appends the answers to the reports completed so far.
    void decodeDone() {
        for (const observations::RawReport& raw : std::as_const(m_done)) {
            const observations::Report report = decoded(raw, m_json);
            if (m_json) {
                observations::appendReportJson(m_buffer, report);
            } else {
                // Plain reports are parted by a blank line.
                if (m_count > 0)
                    m_buffer += '\n';
                m_buffer += observations::reportLines(report).join(u'\n').toStdString();
            }
            m_buffer += '\n';
            ++m_count;
        }
        m_done.clear();
    }

    void write() {
        if (!failed() &&
            std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_output) != m_buffer.size())
            m_error = lastFailure();
        m_buffer.clear();
    }

    std::FILE* m_output;
    bool m_json;
    observations::ReportSplitter m_splitter;
    QList<observations::RawReport> m_done;
    QByteArray m_line;
    std::string m_buffer;
    qsizetype m_count = 0;
    int m_error = 0;
};

} // namespace

bool decodesStandardInput(Words words) {
    return !words.empty() && words[0] == u"decode" &&
           std::all_of(words.begin() + 1, words.end(),
                       [](const QString& word) { return word == jsonOption; });
}

CommandResult decodeCommand(Words words) {
    const bool json = wantsJson(words);
    CommandResult result;
    result.status = CommandResult::Status::Usage;
    QList<observations::RawReport> reports;
    for (size_t i = 1; i < words.size(); ++i)
        if (words[i] != jsonOption)
            reports += observations::splitReports(words[i]);
    if (decodesStandardInput(words)) {
        result.append(u"usage: nimbrel-calc decode [--json] REPORT...");
        return result;
    }
    result.status = reports.isEmpty() ? CommandResult::Status::None : CommandResult::Status::Ok;
    for (qsizetype i = 0; i < reports.size(); ++i) {
        if (i > 0 && !json)
            result.append({});
        for (QString& line : answerLines(reports[i], json))
            result.append(line);
    }
    return result;
}

int decodeStream(std::FILE* input, std::FILE* output, std::FILE* errors, bool json) {
    StreamDecoder decoder(output, json);
    QByteArray chunk(1 << 16, Qt::Uninitialized);
    size_t read = 0;
    while (!decoder.failed() &&
           (read = std::fread(chunk.data(), 1, size_t(chunk.size()), input)) > 0)
        decoder.take(QByteArrayView(chunk.constData(), qsizetype(read)));
    const int readError = std::ferror(input) ? lastFailure() : 0;
    if (!readError)
        decoder.finish();
    const int writeError = decoder.failed()           ? decoder.error()
                           : std::fflush(output) != 0 ? lastFailure()
                                                      : 0;
    if (readError)
        reportFailure(errors, "read the input", readError);
    if (writeError)
        reportFailure(errors, "write the output", writeError);
    if (readError || writeError)
        return inputOutputFailure;
    return decoder.anyReport() ? 0 : 3;
}

} // namespace nimbrel::cli
