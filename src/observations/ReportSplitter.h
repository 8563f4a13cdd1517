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
// report ends at its "=", at a blank line, or where a line that is not indented begins another
// (with a type word, or a station and a time); other lines continue the report they follow.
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
    // Ends the text: the report being read is complete.
    void finish(QList<RawReport>& done);

private:
    void takeLine(QStringView line, QList<RawReport>& done);
    bool isFraming(const QList<QStringView>& words, QList<RawReport>& done);
    void flush(QList<RawReport>& done);
    void endBulletin(QList<RawReport>& done);

    QString m_pending;
    BulletinType m_bulletin;
    bool m_afterHeading = false;
};

// Every report of `text`.
QList<RawReport> splitReports(QStringView text);

} // namespace nimbrel::observations
