// SPDX-License-Identifier: MIT
#include "cli/DecodeCommand.h"

#include "cli/Batch.h"
#include "cli/CommandOptions.h"
#include "cli/ProgramOutput.h"
#include "observations/LineEnds.h"
#include "observations/ReportDecoder.h"
#include "observations/ReportJson.h"
#include "observations/ReportSplitter.h"
#include "observations/ReportText.h"
#include "stations/StationTable.h"

namespace nimbrel::cli {
namespace {

constexpr OptionName atOption{
    u"--at", u"DDHHMM, a day 01 to 31, an hour 00 to 23 and a minute 00 to 59 in UTC"};
constexpr OptionName decodeOptions[]{
    {u"--json", {}},
    atOption,
};

// DDHHMM: a day of the month, an hour and a minute in UTC.
std::optional<observations::DayTime> readDayTime(const QString& word) {
    if (word.size() != 6 ||
        !std::all_of(word.begin(), word.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const int day = word.first(2).toInt();
    const int hour = word.sliced(2, 2).toInt();
    const int minute = word.sliced(4).toInt();
    if (day < 1 || day > 31 || hour > 23 || minute > 59)
        return std::nullopt;
    return observations::DayTime{day, hour, minute};
}

// The words after "decode", how they ask the reports to be written, and what is wrong with them.
struct DecodeWords {
    CommandWords words;
    DecodeOutput output;
    QString complaint;
};

DecodeWords readDecodeWords(Words words) {
    DecodeWords read{readCommandWords(words.subspan(1), decodeOptions), {}, {}};
    read.output.json = read.words.has(u"--json");
    if (read.words.problem) {
        read.complaint = problemText(*read.words.problem, u"decode");
    } else if (const QString* at = read.words.value(atOption.name)) {
        read.output.at = readDayTime(*at);
        if (!read.output.at)
            read.complaint = takesText(atOption);
    }
    return read;
}

// No report, or "-" alone.
bool readsStandardInput(const CommandWords& words) {
    return words.operands.isEmpty() || (words.operands.size() == 1 && words.operands[0] == u"-");
}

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

// The readable lines of one report, a TAF's with what it forecasts for the time asked.
QStringList textLines(const observations::Report& report, const DecodeOutput& how) {
    QStringList lines = observations::reportLines(report);
    if (how.at && report.kind == observations::ReportKind::Taf)
        lines << observations::forecastAtLines(report, *how.at);
    return lines;
}

// The lines of one report, as text or as one line of JSON.
QStringList answerLines(const observations::Report& report, const DecodeOutput& how) {
    if (how.json)
        return {QString::fromUtf8(observations::reportJson(report, how.at))};
    return textLines(report, how);
}

// Reads standard input a chunk at a time; a line longer than the longest report is read in
// pieces cut between groups, so memory stays the same however long the input. The answers to a
// chunk are written together, when it has been read.
class StreamDecoder {
public:
    StreamDecoder(std::FILE* output, const DecodeOutput& how) : m_output(output), m_how(how) {}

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
            const observations::Report report = decoded(raw, m_how.json, m_stations);
            if (m_how.json) {
                observations::appendReportJson(m_buffer, report, m_how.at);
            } else {
                // Plain reports are parted by a blank line.
                if (m_count > 0)
                    m_buffer += '\n';
                m_buffer += textLines(report, m_how).join(u'\n').toStdString();
            }
            m_buffer += '\n';
            ++m_count;
            m_recognised = m_recognised || recognised(report);
        }
        m_done.clear();
    }

    void write() {
        // After a failure nothing more is written and the first error is kept; the buffer is
        // emptied all the same.
        if (!failed() &&
            std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_output) != m_buffer.size())
            m_error = lastFailure();
        m_buffer.clear();
    }

    std::FILE* m_output;
    DecodeOutput m_how;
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

std::optional<DecodeOutput> standardInputDecode(Words words) {
    if (words.empty() || words[0] != u"decode")
        return std::nullopt;
    const DecodeWords read = readDecodeWords(words);
    if (read.words.help || !read.complaint.isEmpty() || !readsStandardInput(read.words))
        return std::nullopt;
    return read.output;
}

CommandResult decodeCommand(Words words) {
    const DecodeWords read = readDecodeWords(words);
    if (read.words.help)
        return helpAnswer({QLatin1String(decodeSynopsis)});
    CommandResult result;
    result.status = CommandResult::Status::Usage;
    if (!read.complaint.isEmpty()) {
        result.append(read.complaint);
        return result;
    }
    // A batch line has no standard input of its own.
    if (readsStandardInput(read.words)) {
        result.append(u"usage: nimbrel-calc decode [--json] [--at DDHHMM] REPORT...");
        return result;
    }
    if (read.words.operands.contains(u"-")) {
        result.append(u"decode reads either its REPORT words or standard input (-)");
        return result;
    }
    QList<observations::RawReport> reports;
    for (const QString& word : read.words.operands)
        reports += observations::splitReports(word);
    result.status = reports.isEmpty() ? CommandResult::Status::None : CommandResult::Status::Ok;
    bool anyRecognised = false;
    stations::StationTableOnDemand stations;
    for (qsizetype i = 0; i < reports.size(); ++i) {
        if (i > 0 && !read.output.json)
            result.append({});
        const observations::Report report = decoded(reports[i], read.output.json, stations);
        anyRecognised = anyRecognised || recognised(report);
        for (const QString& line : answerLines(report, read.output))
            result.append(line);
    }
    if (reports.isEmpty() || anyRecognised)
        return result;
    CommandResult message;
    message.status = CommandResult::Status::Message;
    message.append(noReportMessage());
    return message;
}

int decodeStream(std::FILE* input, std::FILE* output, std::FILE* errors, const DecodeOutput& how) {
    StreamDecoder decoder(output, how);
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
    printError(errors, noReportMessage());
    return 1;
}

} // namespace nimbrel::cli
