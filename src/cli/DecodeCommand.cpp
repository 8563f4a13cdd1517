// SPDX-License-Identifier: MIT
#include "cli/DecodeCommand.h"

#include "cli/Batch.h"
#include "observations/LineEnds.h"
#include "observations/ReportDecoder.h"
#include "observations/ReportJson.h"
#include "observations/ReportSplitter.h"
#include "observations/ReportText.h"
#include "stations/StationTable.h"

namespace nimbrel::cli {
namespace {

const QString jsonOption = QStringLiteral("--json");

// The station table is read on the first report decoded, not when the program starts.
observations::Report decoded(const observations::RawReport& raw, bool json,
                             stations::StationTableOnDemand& stations) {
    return observations::decodeReport(raw.text, {!json, raw.bulletin, stations.table()});
}

// A text in which not one group could be read holds no report.
bool recognised(const observations::Report& report) {
    return std::any_of(report.groups.begin(), report.groups.end(),
                       [](const observations::DecodedGroup& group) { return group.understood(); });
}

QString noReportMessage() {
    return QStringLiteral("No report recognised in the text.");
}

// The lines of one report, as text or as one line of JSON.
QStringList answerLines(const observations::Report& report, bool json) {
    if (json)
        return {QString::fromUtf8(observations::reportJson(report))};
    return observations::reportLines(report);
}

bool wantsJson(Words words) {
    return std::find(words.begin() + 1, words.end(), jsonOption) != words.end();
}

// Reads standard input a chunk at a time; a line longer than the longest report is read in
// pieces cut between groups, so memory stays the same however long the input. The answers to a
// chunk are written together, when it has been read.
class StreamDecoder {
public:
    StreamDecoder(std::FILE* output, bool json) : m_output(output), m_json(json) {}

    void take(QByteArrayView chunk) {
        m_lines.take(
            chunk, [this](QByteArrayView text) { append(text); }, [this] { addLine(); });
        decodeDone();
        write();
    }

    void finish() {
        m_lines.finish([this] { addLine(); });
        m_splitter.finish(m_done);
        decodeDone();
        write();
    }

    bool anyReport() const { return m_count > 0; }
    bool anyRecognised() const { return m_recognised; }
    bool failed() const { return m_error != 0; }
    int error() const { return m_error; }

private:
    void append(QByteArrayView text) {
        m_line.append(text);
        while (m_line.size() > observations::ReportSplitter::longestReport) {
            const qsizetype cut = pieceEnd();
            m_splitter.addLineStart(QString::fromUtf8(m_line.first(cut)), m_done);
            m_line.remove(0, cut);
        }
    }

    // Where the piece of a long line held ends: at its last blank, or, in a group longer than the
    // longest report, at the start of a character.
    qsizetype pieceEnd() const {
        const QByteArrayView held(m_line.constData(), observations::ReportSplitter::longestReport);
        const qsizetype blank = std::max(held.lastIndexOf(' '), held.lastIndexOf('\t'));
        if (blank > 0)
            return blank;
        qsizetype cut = held.size();
        while (cut > 1 && (static_cast<unsigned char>(m_line[cut]) & 0xC0) == 0x80)
            --cut;
        return cut;
    }

    void addLine() {
        m_splitter.addLine(QString::fromUtf8(m_line), m_done);
        m_line.truncate(0);
    }

    // Appends the answers to the reports completed so far.
    void decodeDone() {
        for (const observations::RawReport& raw : std::as_const(m_done)) {
            const observations::Report report = decoded(raw, m_json, m_stations);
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
            m_recognised = m_recognised || recognised(report);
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
    observations::LineEnds m_lines;
    observations::ReportSplitter m_splitter;
    stations::StationTableOnDemand m_stations;
    QList<observations::RawReport> m_done;
    QByteArray m_line;
    std::string m_buffer;
    qsizetype m_count = 0;
    bool m_recognised = false;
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
    bool anyRecognised = false;
    stations::StationTableOnDemand stations;
    for (qsizetype i = 0; i < reports.size(); ++i) {
        if (i > 0 && !json)
            result.append({});
        const observations::Report report = decoded(reports[i], json, stations);
        anyRecognised = anyRecognised || recognised(report);
        for (const QString& line : answerLines(report, json))
            result.append(line);
    }
    if (reports.isEmpty() || anyRecognised)
        return result;
    CommandResult message;
    message.status = CommandResult::Status::Message;
    message.append(noReportMessage());
    return message;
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
    if (!decoder.anyReport())
        return 3;
    if (decoder.anyRecognised())
        return 0;
    const QByteArray message = noReportMessage().toUtf8();
    std::fprintf(errors, "%s\n", message.constData());
    return 1;
}

} // namespace nimbrel::cli
