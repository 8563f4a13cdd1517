// SPDX-License-Identifier: MIT
#pragma once

#include "observations/ReportValues.h"

#include <QWidget>

class QLabel;

namespace nimbrel::observationwindow {

class TafTimelineView;

// A TAF's timeline and, under it, what is forecast at the time of its cursor.
class TafTimelinePanel : public QWidget {
    Q_OBJECT

public:
    explicit TafTimelinePanel(QWidget* parent = nullptr);

    void setReport(const observations::Report& report);
    TafTimelineView* view() const { return m_view; }
    QString conditionsAt() const;

private:
    void showConditionsAt(int minute);
    void showText(const QString& text);

    TafTimelineView* m_view = nullptr;
    QLabel* m_conditionsAt = nullptr;
};

} // namespace nimbrel::observationwindow
