// SPDX-License-Identifier: MIT
#pragma once

#include "observations/GroupRecorder.h"
#include "observations/ReportValues.h"

#include <QStringView>
#include <span>

namespace nimbrel::observations {

// What a reader of the report's body sees: the words from the one being read on, the report
// read so far, and the conditions the next group belongs to (those observed, or those of the
// latest forecast period or trend).
struct GroupReading {
    Report& report;
    GroupRecorder& groups;
    Conditions*& target;
    std::span<const QStringView> words;

    // The word `i` places on, or an empty one past the end.
    QStringView word(qsizetype i = 0) const {
        return i < qsizetype(words.size()) ? words[size_t(i)] : QStringView();
    }
    // The first `count` words, read as one group.
    QStringView joined(qsizetype count) const;
    bool taf() const { return report.kind == ReportKind::Taf; }
    bool observed() const { return target == &report.observed; }
    // A new forecast period or trend, which the groups after it describe.
    ForecastPeriod& startPeriod(PeriodKind kind);
};

// Reads the group at the start of `reading.words` with the words that belong to it, and says
// how many words it took: none where they are not a group of its kind.
using GroupReader = qsizetype (*)(GroupReading& reading);

// The readers of the body's groups, in the order they are tried. A new kind of group is one
// reader here, and its meaning in `GroupMeanings`.
std::span<const GroupReader> groupReaders();

// AUTO, COR, AMD, NIL, CNL, RTD: in the heading as well as in the body.
qsizetype readModifierGroup(GroupReading& reading);

} // namespace nimbrel::observations
