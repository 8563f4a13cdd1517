// SPDX-License-Identifier: MIT
#include "observationwindow/TafTimelinePanel.h"

#include "observations/DerivedValues.h"
#include "observations/TafTimeline.h"
#include "observationwindow/TafTimelineView.h"
#include "observationwindow/TimelineTexts.h"

#include <QLabel>
#include <QVBoxLayout>

namespace nimbrel::observationwindow {

// Shows in words what the timeline shows at its cursor. The view holds the report, the timeline
// and the cursor; this panel keeps no copy of them and reads them back whenever cursorMoved
// arrives. A new report reaches the label the same way, because the view emits that signal after
// taking one in.
TafTimelinePanel::TafTimelinePanel(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new TafTimelineView;
    m_view->setAccessibleName(tr("TAF timeline"));
    m_view->setAccessibleDescription(
        tr("The forecast's periods and their flight categories; the arrow keys, Home and End "
           "move the time cursor"));
    m_conditionsAt = new QLabel;
    m_conditionsAt->setObjectName(QStringLiteral("lblConditionsAt"));
    m_conditionsAt->setAccessibleDescription(tr("What is forecast at the cursor's time"));
    m_conditionsAt->setWordWrap(true);
    m_conditionsAt->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_view);
    layout->addWidget(m_conditionsAt);
    connect(m_view, &TafTimelineView::cursorMoved, this, &TafTimelinePanel::showConditionsAt);
}

// The label is not set here. For a report with the same text as the one shown, the view emits
// nothing and the label stays as it is.
void TafTimelinePanel::setReport(const observations::Report& report) {
    m_view->setReport(report);
}

QString TafTimelinePanel::conditionsAt() const {
    return m_conditionsAt->text();
}

void TafTimelinePanel::showConditionsAt(int minute) {
    const observations::Report& report = m_view->report();
    const observations::DayTime time = observations::timelineTime(report, minute);
    const std::optional<observations::ForecastAt> at = observations::forecastAt(report, time);
    if (!at) {
        showText(tr("Conditions at %1: none forecast").arg(TimelineTexts::time(time)));
        return;
    }
    // The category here is that of the moment as a whole; each period named after it carries a
    // category of its own.
    QString text = tr("Conditions at %1 (%2): %3.")
                       .arg(TimelineTexts::time(time), m_view->localTimeText(minute),
                            TimelineTexts::category(at->category));
    // The prevailing period with the changes begun by then, and what lies over it on its own.
    for (int index : at->inForce)
        for (const observations::TimelinePeriod& period : m_view->timeline()->periods) {
            // Periods are matched by their own index field, not by their position in the list. The
            // outer loop keeps the text in the order of inForce.
            if (period.index != index)
                continue;
            // The first period in force is shown with the conditions as changed by then, so its
            // category is worked out afresh from them. The others keep their own conditions and
            // category.
            const bool first = index == at->inForce.first();
            const observations::Conditions& conditions = first ? at->conditions : period.conditions;
            QStringList parts{TimelineTexts::category(
                first ? observations::flightCategory(conditions) : period.category)};
            parts << TimelineTexts::conditions(conditions);
            text += u' ' + tr("%1: %2.").arg(TimelineTexts::period(period),
                                             parts.join(QStringLiteral("; ")));
        }
    showText(text);
}

void TafTimelinePanel::showText(const QString& text) {
    m_conditionsAt->setText(text);
    // The name follows the text, so that a screen reader reads the conditions themselves.
    m_conditionsAt->setAccessibleName(text);
}

} // namespace nimbrel::observationwindow
