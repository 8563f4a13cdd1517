// SPDX-License-Identifier: MIT
#pragma once

#include "observations/ReportValues.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace nimbrel::observations {

// One report cut out of a text, and the type its bulletin gives it.
struct RawReport {
    QString text;
    BulletinType bulletin;
};

// Cuts a text into reports, one line at a time, holding no more than the report being read. A
// report ends at its "=", at a blank line, at the end of its bulletin, or where a line begins
// another. A line continues the report before it only where it is indented deeper than the
// report's first line, or opens a change group, the remarks or a forecast temperature (BECMG,
// TEMPO, INTER, NOSIG, FM..., TL..., AT..., PROB30, PROB40, RMK, TX..., TN...), or, inside a
// WMO bulletin, whose reports end at "=", does not begin like a report (a type word, or a station
// and a time or validity). Any other line begins a report of its own, so a line that is no
// report never damages the one before it.
// WMO bulletin framing is left out: SOH and ETX, a line of nothing but a sequence number, a
// heading such as "SAUS70 KWBC 031200" (whose SA, SP, FC or FT gives the reports their type),
// the product line after it, a type line ("METAR", "TAF AMD") and a date line
// ("2024/01/05 12:00").
class ReportSplitter {
public:
    // The longest report kept whole; what follows is read as another report.
    static constexpr qsizetype longestReport = 1 << 16;

    // Takes one line without its line end; appends the reports it completes to `done`.
    void addLine(QStringView line, QList<RawReport>& done);
    // Takes the beginning of a line too long to hold, cut between two groups; the line goes on
    // in the next call.
    void addLineStart(QStringView piece, QList<RawReport>& done);
    // Ends the text: the report being read is complete.
    void finish(QList<RawReport>& done);

private:
    void takePiece(QStringView piece, bool lineGoesOn, QList<RawReport>& done);
    void takeLine(QStringView line, QList<RawReport>& done);
    bool continuesReport(QStringView part, qsizetype indent) const;
    bool isFraming(const QList<QStringView>& words, QList<RawReport>& done);
    void flush(QList<RawReport>& done);
    void endBulletin(QList<RawReport>& done);

    QString m_pending;
    BulletinType m_bulletin;
    qsizetype m_reportIndent = 0; // how far the first line of the report being read is indented
    qsizetype m_lineIndent = 0;
    bool m_afterHeading = false;
    bool m_inBulletin = false;
    bool m_midLine = false; // the line before went on in this one
};

// Every report of `text`.
QList<RawReport> splitReports(QStringView text);

} // namespace nimbrel::observations
