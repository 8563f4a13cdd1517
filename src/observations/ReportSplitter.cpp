// SPDX-License-Identifier: MIT
#include "observations/ReportSplitter.h"

#include "observations/ReportCodes.h"
#include "observations/ReportGroups.h"
#include "observations/ReportStream.h"

#include <algorithm>

namespace nimbrel::observations {
namespace {

constexpr QChar startOfHeading = QChar(0x01);
constexpr QChar endOfText = QChar(0x03);

bool allDigits(QStringView word) {
    return !word.isEmpty() &&
           std::all_of(word.begin(), word.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Unlike allDigits, this and lettersAndDigits are true for an empty word, so callers test the
// length as well.
bool allLetters(QStringView word) {
    return std::all_of(word.begin(), word.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; });
}

bool lettersAndDigits(QStringView word) {
    return std::all_of(word.begin(), word.end(), [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
    });
}

// TTAAii CCCC YYGGgg [BBB]
bool isHeading(const QList<QStringView>& words) {
    if (words.size() < 3 || words.size() > 4)
        return false;
    const QStringView data = words[0];
    return data.size() == 6 && allLetters(data.first(4)) && allDigits(data.sliced(4)) &&
           words[1].size() == 4 && allLetters(words[1]) && words[2].size() == 6 &&
           allDigits(words[2]) &&
           (words.size() == 3 || (words[3].size() == 3 && allLetters(words[3])));
}

std::optional<ReportKind> headingKind(QStringView data) {
    if (data.startsWith(u"SA"))
        return ReportKind::Metar;
    if (data.startsWith(u"SP"))
        return ReportKind::Speci;
    if (data.startsWith(u"FC") || data.startsWith(u"FT"))
        return ReportKind::Taf;
    // Another prefix still counts as a heading; its reports just get no type from it.
    return std::nullopt;
}

// 2024/01/05 12:00, as archives write it before each report.
bool isDateLine(const QList<QStringView>& words) {
    // The lengths are tested before the characters are indexed. Only the separators are compared,
    // not the digits.
    return words.size() == 2 && words[0].size() == 10 && words[0][4] == u'/' &&
           words[0][7] == u'/' && words[1].size() == 5 && words[1][2] == u':';
}

bool isStation(QStringView word) {
    return word.size() == 4 && word[0] >= u'A' && word[0] <= u'Z' && lettersAndDigits(word);
}

// A type word, or a station followed by a time or, in older TAFs, by a validity.
bool beginsReport(QStringView text) {
    // `text` must hold at least one word, since words[0] is read unchecked; takeLine passes only
    // parts that are not empty after trimming.
    const QList<QStringView> words = text.split(u' ', Qt::SkipEmptyParts);
    if (readReportKind(words[0]))
        return true;
    return words.size() > 1 && isStation(words[0]) &&
           (readReportTime(words[1]) || readValidity(words[1], true) ||
            readValidity(words[1], false));
}

// The first group of a line that goes on with the report before it.
bool opensContinuation(QStringView text) {
    const qsizetype blank = text.indexOf(u' ');
    const QStringView word = blank < 0 ? text : text.first(blank);
    static constexpr QStringView changes[] = {u"BECMG",  u"TEMPO",  u"INTER", u"NOSIG",
                                              u"PROB30", u"PROB40", u"RMK"};
    // The readers accept a group by its shape, so an FM group with an impossible hour still
    // continues the report.
    return std::find(std::begin(changes), std::end(changes), word) != std::end(changes) ||
           readPrefixedTime(word, u"FM") || readPrefixedTime(word, u"TL") ||
           readPrefixedTime(word, u"AT") || readForecastTemperature(word);
}

} // namespace

void ReportSplitter::addLine(QStringView line, QList<RawReport>& done) {
    takePiece(line, false, done);
}

void ReportSplitter::addLineStart(QStringView piece, QList<RawReport>& done) {
    takePiece(piece, true, done);
}

void ReportSplitter::finish(QList<RawReport>& done) {
    flush(done);
}

// SOH and ETX frame a bulletin wherever they stand in the line.
void ReportSplitter::takePiece(QStringView piece, bool lineGoesOn, QList<RawReport>& done) {
    qsizetype start = 0;
    for (qsizetype i = 0; i < piece.size(); ++i) {
        if (piece[i] != startOfHeading && piece[i] != endOfText)
            continue;
        // The text before the mark is taken first, so that it is filed under the old bulletin's
        // type before endBulletin clears it. What follows the mark counts as a new line.
        takeLine(piece.sliced(start, i - start), done);
        endBulletin(done);
        m_midLine = false;
        start = i + 1;
    }
    takeLine(piece.sliced(start), done);
    // Set last, because takeLine above still needs to know whether this piece itself continued a
    // line.
    m_midLine = lineGoesOn;
}

void ReportSplitter::takeLine(QStringView rawLine, QList<RawReport>& done) {
    // Tabs, CRs and other control characters part words as blanks do.
    QString line = rawLine.toString().toUpper();
    for (QChar& c : line)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = u' ';
    // The words are views into `line`, which must not change from here on; the indent below is
    // measured as the distance between their pointers.
    const QList<QStringView> words = QStringView(line).split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty()) {
        // An empty piece in the middle of a long line is not a blank line and ends nothing.
        if (!m_midLine)
            flush(done);
        return;
    }
    if (!m_midLine) {
        if (isFraming(words, done))
            return;
        m_lineIndent = words[0].data() - line.constData();
    }
    const QList<QStringView> parts = QStringView(line).split(u'=');
    // Each part but the last was followed by "=". From "A= B" the part A is completed at once,
    // while B stays pending for the next line.
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QStringView part = parts[i].trimmed();
        if (!part.isEmpty()) {
            const bool startsLine = i == 0 && !m_midLine;
            if (startsLine && !continuesReport(part, m_lineIndent))
                flush(done);
            // The comparison leaves room for the joining blank: sizes adding up to 65535 make
            // 65536 with it, exactly the limit.
            if (m_pending.size() + part.size() >= longestReport)
                flush(done);
            // Only the line that opens a report sets its indent, so continuation lines are
            // measured against the first line and not against each other.
            if (m_pending.isEmpty())
                m_reportIndent = m_lineIndent;
            else
                m_pending += u' ';
            m_pending += part;
        }
        if (i + 1 < parts.size())
            flush(done);
    }
}

bool ReportSplitter::continuesReport(QStringView part, qsizetype indent) const {
    if (indent > m_reportIndent || opensContinuation(part))
        return true;
    return m_inBulletin && !beginsReport(part);
}

bool ReportSplitter::isFraming(const QList<QStringView>& words, QList<RawReport>& done) {
    // The flag is used up by the next line that has words; blank lines return from takeLine
    // earlier and leave it set.
    const bool afterHeading = m_afterHeading;
    m_afterHeading = false;
    // With a report pending, a line of digits may be part of it and is not dropped here.
    if (m_pending.isEmpty() && words.size() == 1 && allDigits(words[0]))
        return true;
    if (isHeading(words)) {
        // This must come before the assignments below, as it resets the same fields.
        endBulletin(done);
        m_bulletin.kind = headingKind(words[0]);
        m_afterHeading = true;
        m_inBulletin = true;
        return true;
    }
    // METAR and SPECI also fit the length of a product line, so type words are excluded and reach
    // the type line test.
    if (afterHeading && words.size() == 1 && words[0].size() >= 4 && words[0].size() <= 6 &&
        lettersAndDigits(words[0]) && !readReportKind(words[0]))
        return true;
    if (isDateLine(words)) {
        flush(done);
        return true;
    }
    const bool typeLine = readReportKind(words[0]) &&
                          std::all_of(words.begin() + 1, words.end(),
                                      [](QStringView w) { return w == u"AMD" || w == u"COR"; });
    if (!typeLine)
        return false;
    // The pending report has to leave with the old type before m_bulletin changes.
    flush(done);
    m_bulletin.kind = readReportKind(words[0]);
    m_bulletin.modifiers.clear();
    // The test above lets only AMD and COR through, and modifierOf must know both, since its
    // result is dereferenced unchecked.
    for (QStringView modifier : words.sliced(1))
        m_bulletin.modifiers.append(*modifierOf(modifier));
    return true;
}

void ReportSplitter::flush(QList<RawReport>& done) {
    // The bulletin's type is copied into the report, so later headings do not alter reports
    // already handed over.
    if (!m_pending.isEmpty())
        done.append({m_pending, m_bulletin});
    m_pending.clear();
}

void ReportSplitter::endBulletin(QList<RawReport>& done) {
    flush(done);
    m_bulletin = {};
    m_afterHeading = false;
    m_inBulletin = false;
}

QList<RawReport> splitReports(QStringView text) {
    ReportStream stream;
    QList<RawReport> reports;
    stream.add(text, reports);
    // Without this call a last report that has no "=" or blank line after it would be lost.
    stream.finish(reports);
    return reports;
}

} // namespace nimbrel::observations
