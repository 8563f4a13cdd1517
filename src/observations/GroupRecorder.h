// SPDX-License-Identifier: MIT
#pragma once

#include "observations/GroupMeanings.h"
#include "observations/ReportValues.h"

#include <QStringView>

namespace nimbrel::observations {

// Records the groups of a report in order, each with its meaning when meanings are wanted: the
// meaning is asked for only then.
class GroupRecorder {
public:
    GroupRecorder(Report& report, bool meanings) : m_report(report), m_meanings(meanings) {}

    template <typename Meaning> void understood(QStringView text, Meaning&& meaning) {
        m_report.groups.append({text.toString(), m_meanings ? meaning() : QString(), {}});
    }

    void notUnderstood(QStringView text, NotUnderstood why = NotUnderstood::UnknownShape) {
        (why == NotUnderstood::Implausible ? m_report.implausible : m_report.unparsed)
            .append(text.toString());
        m_report.groups.append(
            {text.toString(), m_meanings ? GroupMeanings::notUnderstood(why) : QString(), why});
    }

private:
    Report& m_report;
    bool m_meanings;
};

} // namespace nimbrel::observations
