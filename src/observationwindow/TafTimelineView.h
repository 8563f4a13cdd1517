// SPDX-License-Identifier: MIT
#pragma once

#include "observations/TafTimeline.h"
#include "observationwindow/PrevailingSpans.h"

#include <QDateTime>
#include <QWidget>

namespace nimbrel::observationwindow {

// A TAF drawn on its validity: a UTC time axis with the local time under it, the prevailing
// periods in the first lane and what lies over them in the lanes below, each period a band in
// the colour of its flight category with the category written on it, and a time cursor that the
// mouse places and the arrow keys, Home and End move an hour or to either end.
class TafTimelineView : public QWidget {
    Q_OBJECT

public:
    explicit TafTimelineView(QWidget* parent = nullptr);

    // Draws `report`'s timeline, the cursor at its start; nothing where it has none.
    void setReport(const observations::Report& report);
    const observations::Report& report() const { return m_report; }
    const std::optional<observations::TafTimeline>& timeline() const { return m_timeline; }

    // Minutes into the validity.
    int cursorMinute() const { return m_cursor; }
    void setCursorMinute(int minute);
    // The band that draws a period of the timeline, in the widget's coordinates.
    QRect bandRect(int period) const;
    // The local time of a minute of the validity, with its zone: "22:00 CET".
    QString localTimeText(int minute) const;
    // The x at which a minute of the validity is drawn.
    int xOf(int minute) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void cursorMoved(int minute);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int gutterWidth() const;
    int laneTop(int lane) const;
    int laneHeight() const;
    int axisHeight() const;
    int lastCursorMinute() const;
    int minuteAt(int x) const;
    // What is drawn: a band for each stretch of the prevailing lane and each period below it.
    struct Band {
        QRect rect;
        std::optional<observations::FlightCategory> category;
        QStringList details;
        QString toolTip;
    };
    QList<Band> bands() const;
    Band spanBand(const PrevailingSpan& span) const;
    Band periodBand(int period) const;
    QString toolTipOf(const QStringList& heading, const observations::Conditions& conditions) const;
    QRect rectOf(int lane, int fromMinute, int toMinute) const;
    void paintAxis(QPainter& painter) const;
    void paintBand(QPainter& painter, const Band& band) const;
    void paintCursor(QPainter& painter) const;

    observations::Report m_report;
    std::optional<observations::TafTimeline> m_timeline;
    QList<int> m_lanes;
    QList<PrevailingSpan> m_spans;
    int m_laneCount = 0;
    int m_cursor = 0;
    QDateTime m_start; // the validity's start in UTC, this month or the nearest one
    QString m_zone;    // the local zone's abbreviation then
    int m_gutter = 0;  // the width of the lanes' names on the left
};

} // namespace nimbrel::observationwindow
