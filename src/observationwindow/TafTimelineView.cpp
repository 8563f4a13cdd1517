// SPDX-License-Identifier: MIT
#include "observationwindow/TafTimelineView.h"

#include "observationwindow/CategoryColours.h"
#include "observationwindow/TimelineAccessible.h"
#include "observationwindow/TimelineLanes.h"
#include "observationwindow/TimelineTexts.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QTimeZone>
#include <QToolTip>
#include <array>

namespace nimbrel::observationwindow {
namespace {

// Draws a TAF as coloured bands on a time axis, with a cursor moved by keys or mouse. setReport()
// derives the timeline, lanes, spans and start date once, and the painting, the hit testing and
// the tooltips all work from these. Positions are minutes from the start of validity; xOf() turns
// them into pixels and minuteAt() turns pixels back. Cursor moves from keys and mouse go through
// setCursorMinute(), which keeps them in range and tells the accessibility code and the listeners.
constexpr int margin = 4;
constexpr int tick = 4;
constexpr int cursorSnapMinutes = 10;
// The hours between two labels of the axis: the fewest that leave room for each label.
constexpr std::array labelSteps{1, 2, 3, 6, 12, 24};

// The validity's start as a date: the one with its day of the month nearest today, so that the
// local time beside the axis follows the daylight-saving rule in force then.
QDateTime nearestStart(const observations::DayTime& start) {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QDateTime best;
    // A TAF gives a day of the month but no month, so last month, this one and the next are tried.
    // On 1 March, day 28 gives 28 February, 28 March and 28 April, and the first is nearest.
    for (int months = -1; months <= 1; ++months) {
        const QDate month = now.date().addMonths(months);
        const QDate day(month.year(), month.month(), start.day.value_or(1));
        // A month too short for the day, such as one without a 31st, is passed over.
        if (!day.isValid())
            continue;
        const QDateTime candidate(day, QTime(start.hour, start.minute), QTimeZone::utc());
        if (!best.isValid() || std::abs(candidate.secsTo(now)) < std::abs(best.secsTo(now)))
            best = candidate;
    }
    return best;
}

QString hourLabel(const QDateTime& time) {
    return time.time().minute() == 0 ? time.toString(QStringLiteral("HH"))
                                     : time.toString(QStringLiteral("HH:mm"));
}

} // namespace

TafTimelineView::TafTimelineView(QWidget* parent) : QWidget(parent) {
    installTimelineAccessibility();
    setObjectName(QStringLiteral("tafTimeline"));
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_gutter = gutterWidth();
}

void TafTimelineView::setReport(const observations::Report& report) {
    // Another row of the same report chosen in the table leaves the cursor where it is.
    if (m_timeline && report.text == m_report.text)
        return;
    // The steps from here build on one another: lanes and spans need the timeline, and the gutter
    // is measured with the new zone's name. A report without a timeline empties them all.
    m_report = report;
    m_timeline = observations::tafTimeline(report);
    m_lanes = m_timeline ? timelineLanes(*m_timeline) : QList<int>();
    m_spans = m_timeline ? prevailingSpans(report, *m_timeline) : QList<PrevailingSpan>();
    // Lanes are numbered from 0, so the highest number plus one is their count.
    m_laneCount = m_lanes.isEmpty() ? 0 : *std::max_element(m_lanes.begin(), m_lanes.end()) + 1;
    m_start = m_timeline ? nearestStart(m_timeline->validFrom) : QDateTime();
    m_zone = m_start.isValid() ? m_start.toLocalTime().timeZoneAbbreviation() : QString();
    m_gutter = gutterWidth();
    m_cursor = 0;
    // The number of lanes sets the height, so the layout has to ask for the size again.
    updateGeometry();
    update();
    timelineChanged(this);
    // Emitted even if the cursor was already at 0, because the same minute now means another
    // forecast.
    Q_EMIT cursorMoved(m_cursor);
}

// The end of validity is not part of the forecast: with 1440 minutes the last one is 1439.
int TafTimelineView::lastCursorMinute() const {
    return m_timeline ? std::max(0, m_timeline->lengthMinutes - 1) : 0;
}

// Accepts any minute and clamps it, so callers can step past either end. A move that ends where it
// began tells no one.
void TafTimelineView::setCursorMinute(int minute) {
    minute = std::clamp(minute, 0, lastCursorMinute());
    if (minute == m_cursor)
        return;
    const int before = m_cursor;
    m_cursor = minute;
    update();
    timelineCursorMoved(this, before);
    Q_EMIT cursorMoved(m_cursor);
}

// The zone's abbreviation is taken at this minute, not at the start, so it is right after a clock
// change within the forecast.
QString TafTimelineView::localTimeText(int minute) const {
    const QDateTime local = m_start.addSecs(qint64(minute) * 60).toLocalTime();
    return local.toString(QStringLiteral("HH:mm ")) + local.timeZoneAbbreviation();
}

int TafTimelineView::gutterWidth() const {
    const QFontMetrics metrics = fontMetrics();
    int widest = 0;
    for (const QString& label : {tr("UTC"), m_zone, tr("Prevailing"), tr("Changes")})
        widest = std::max(widest, metrics.horizontalAdvance(label));
    return widest + 3 * margin;
}

void TafTimelineView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The gutter is stored rather than measured for each position, so a new font has to refresh
    // it.
    if (event->type() == QEvent::FontChange)
        m_gutter = gutterWidth();
}

int TafTimelineView::axisHeight() const {
    return 2 * fontMetrics().height() + tick + 2 * margin;
}

int TafTimelineView::laneHeight() const {
    return 2 * fontMetrics().height() + 2 * margin;
}

int TafTimelineView::laneTop(int lane) const {
    return axisHeight() + lane * (laneHeight() + margin);
}

// Spreads the validity over the width right of the gutter. With a gutter of 80, 960 pixels to fill
// and 1440 minutes, minute 720 falls at 80 + 480 = 560. The lower limits of 1 keep a narrow widget
// or an empty forecast from dividing by zero.
int TafTimelineView::xOf(int minute) const {
    const int left = m_gutter;
    const int width = std::max(1, this->width() - left - 2 * margin);
    const int length = m_timeline ? std::max(1, m_timeline->lengthMinutes) : 1;
    return left + int(qint64(minute) * width / length);
}

// The reverse of xOf(), rounded to 10 minutes. In the same example x = 567 gives 730.5 and so 730.
// A point beside the axis gives a minute outside the forecast, which setCursorMinute() clamps.
int TafTimelineView::minuteAt(int x) const {
    if (!m_timeline)
        return 0;
    const int left = m_gutter;
    const int width = std::max(1, this->width() - left - 2 * margin);
    const double minute = double(x - left) * m_timeline->lengthMinutes / width;
    return int(std::lround(minute / cursorSnapMinutes)) * cursorSnapMinutes;
}

QRect TafTimelineView::rectOf(int lane, int fromMinute, int toMinute) const {
    const int left = xOf(fromMinute);
    // The width is the difference of two positions, so bands that follow each other meet without a
    // gap. The shortest period still gets one pixel.
    return {left, laneTop(lane), std::max(1, xOf(toMinute) - left), laneHeight()};
}

QRect TafTimelineView::bandRect(int period) const {
    if (!m_timeline || period < 0 || period >= m_timeline->periods.size())
        return {};
    const observations::TimelinePeriod& shown = m_timeline->periods[period];
    return rectOf(m_lanes[period], shown.fromMinute, shown.toMinute);
}

QSize TafTimelineView::sizeHint() const {
    const int hourWidth = fontMetrics().horizontalAdvance(QStringLiteral("00")) * 2;
    // Rounded up to whole hours: 1441 minutes count as 25.
    const int hours = m_timeline ? (m_timeline->lengthMinutes + 59) / 60 : 24;
    return {m_gutter + hours * hourWidth + 2 * margin, minimumSizeHint().height()};
}

// Leaves paintAxis() room for a whole label beside the gutter, which its clamping needs. One lane
// is counted even without a report, so the view keeps a height.
QSize TafTimelineView::minimumSizeHint() const {
    const int lanes = std::max(1, m_laneCount);
    return {m_gutter + 24 * fontMetrics().horizontalAdvance(QStringLiteral("0")),
            laneTop(lanes) + margin};
}

void TafTimelineView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!m_timeline)
        return;
    paintAxis(painter);
    // The bands go over the axis, the cursor over the bands and the focus frame over all, so the
    // order matters.
    for (const Band& band : bands())
        paintBand(painter, band);
    paintCursor(painter);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void TafTimelineView::paintAxis(QPainter& painter) const {
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height();
    const int hourWidth = std::max(1, xOf(60) - xOf(0));
    const int labelWidth = metrics.horizontalAdvance(QStringLiteral("00/00")) + margin;
    // With 20 pixels an hour and labels 45 wide, 1 and 2 hours give 20 and 40, so every third hour
    // is labelled. If no step leaves room, 24 stands.
    int step = labelSteps.back();
    for (int hours : labelSteps)
        if (hours * hourWidth >= labelWidth) {
            step = hours;
            break;
        }
    const int utcRow = margin;
    const int ticksTop = margin + 2 * line;
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect gutter(margin, utcRow, m_gutter - 2 * margin, line);
    painter.drawText(gutter, Qt::AlignLeft | Qt::AlignVCenter, tr("UTC"));
    painter.drawText(gutter.translated(0, line), Qt::AlignLeft | Qt::AlignVCenter, m_zone);
    painter.drawText(QRect(margin, laneTop(0), gutter.width(), laneHeight()),
                     Qt::AlignLeft | Qt::AlignVCenter, tr("Prevailing"));
    if (m_laneCount > 1)
        painter.drawText(QRect(margin, laneTop(1), gutter.width(), laneHeight()),
                         Qt::AlignLeft | Qt::AlignVCenter, tr("Changes"));
    // Minutes to the first full UTC hour: a start at 11:20 gives 40, and one at 12:00 gives 0
    // through the remainder.
    const int first = (60 - m_start.time().minute()) % 60;
    int labelsEnd = 0; // a label that would touch the one before it is left out
    for (int minute = first; minute <= m_timeline->lengthMinutes; minute += 60) {
        const QDateTime utc = m_start.addSecs(qint64(minute) * 60);
        const int x = xOf(minute);
        const bool midnight = utc.time().hour() == 0;
        painter.drawLine(x, ticksTop, x, ticksTop + (midnight ? 2 * tick : tick));
        // Counted from UTC midnight, not from the start of validity. As each step divides 24,
        // midnight is always among the hours to be labelled.
        if (utc.time().hour() % step != 0)
            continue;
        // Midnight carries its day as well. The local label below shows minutes where the zone is
        // off by part of an hour, such as 11:30 for 06 UTC.
        const QString utcText = midnight ? utc.toString(QStringLiteral("dd/HH")) : hourLabel(utc);
        // The labels at either end stay whole, beside their tick rather than centred on it.
        const int left =
            std::clamp(x - labelWidth / 2, m_gutter - margin, width() - margin - labelWidth);
        if (left < labelsEnd)
            continue;
        labelsEnd = left + labelWidth;
        const QRect label(left, utcRow, labelWidth, line);
        painter.drawText(label, Qt::AlignCenter, utcText);
        painter.drawText(label.translated(0, line), Qt::AlignCenter, hourLabel(utc.toLocalTime()));
    }
}

void TafTimelineView::paintBand(QPainter& painter, const Band& band) const {
    const CategoryColours colours = categoryColours(band.category, palette());
    painter.fillRect(band.rect, colours.fill);
    painter.setPen(palette().color(QPalette::Window));
    // Drawn in the window's colour, the outline parts bands that touch. It is one pixel smaller
    // each way because drawRect() draws its far edges just outside the rectangle given.
    painter.drawRect(band.rect.adjusted(0, 0, -1, -1));
    const QRect inside = band.rect.adjusted(margin, margin, -margin, -margin);
    // The margins take 8 pixels, so a band no wider than that is left as plain colour.
    if (inside.width() <= 0)
        return;
    // The category first, so that even a short band names it; what the period is and what it
    // forecasts after it, as far as there is room.
    const QFontMetrics metrics = fontMetrics();
    painter.setPen(colours.text);
    const QRect top(inside.left(), inside.top(), inside.width(), metrics.height());
    painter.drawText(
        top, Qt::AlignLeft | Qt::AlignVCenter,
        metrics.elidedText(TimelineTexts::category(band.category), Qt::ElideRight, inside.width()));
    painter.drawText(top.translated(0, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(band.details.join(QStringLiteral(", ")), Qt::ElideRight,
                                        inside.width()));
}

// Dark on a light halo: it shows on every band and on the window alike.
void TafTimelineView::paintCursor(QPainter& painter) const {
    const int x = xOf(m_cursor);
    const int top = margin + 2 * fontMetrics().height();
    // The top of the lane after the last, less the gap between lanes, is the bottom of the last
    // lane.
    const int bottom = laneTop(std::max(1, m_laneCount)) - margin;
    painter.fillRect(QRect(x - 1, top, 3, bottom - top), palette().color(QPalette::Base));
    painter.fillRect(QRect(x, top, 1, bottom - top), palette().color(QPalette::Text));
}

void TafTimelineView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
        // Goes back to the whole hour first and then by hours: 90 gives 60, and 60 gives 0. Hours
        // count from the start of validity.
        setCursorMinute(m_cursor % 60 != 0 ? m_cursor - m_cursor % 60 : m_cursor - 60);
        break;
    case Qt::Key_Right:
        setCursorMinute(m_cursor - m_cursor % 60 + 60);
        break;
    case Qt::Key_Home:
        setCursorMinute(0);
        break;
    case Qt::Key_End:
        // The start of the last hour, so 1439 gives 1380; the Right key can still go on to 1439.
        setCursorMinute(lastCursorMinute() - lastCursorMinute() % 60);
        break;
    default:
        QWidget::keyPressEvent(event);
        // Keys not handled here go to the base class and stay unaccepted by this view, so the
        // parent can have them.
        return;
    }
    event->accept();
}

void TafTimelineView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    setCursorMinute(minuteAt(event->position().toPoint().x()));
}

void TafTimelineView::mouseMoveEvent(QMouseEvent* event) {
    // A move event names no single button, so the buttons held are tested; this makes a drag carry
    // the cursor along.
    if (event->buttons() & Qt::LeftButton)
        setCursorMinute(minuteAt(event->position().toPoint().x()));
}

QList<TafTimelineView::Band> TafTimelineView::bands() const {
    QList<Band> bands;
    if (!m_timeline)
        return bands;
    for (const PrevailingSpan& span : m_spans)
        bands << spanBand(span);
    // Lane 0 is already drawn from the spans. Drawing its periods too would cover the stretches
    // after a BECMG with the conditions from before it.
    for (int period = 0; period < m_timeline->periods.size(); ++period)
        if (m_lanes[period] != 0)
            bands << periodBand(period);
    return bands;
}

// Name, from, to and category on the first line, then the conditions one a line.
QString TafTimelineView::toolTipOf(const QStringList& heading,
                                   const observations::Conditions& conditions) const {
    QStringList lines{tr("%1, %2 to %3: %4").arg(heading[0], heading[1], heading[2], heading[3])};
    lines << TimelineTexts::conditions(conditions);
    return lines.join(u'\n');
}

TafTimelineView::Band TafTimelineView::spanBand(const PrevailingSpan& span) const {
    const observations::TimelinePeriod& period = m_timeline->periods[span.period];
    QString name = TimelineTexts::period(period);
    QStringList details = TimelineTexts::conditions(span.conditions);
    if (span.changed) {
        // The full name goes into the tooltip, while the band itself has only the short note ahead
        // of its details.
        name = tr("%1 after BECMG").arg(name);
        details.prepend(tr("after BECMG"));
    }
    const QString from = TimelineTexts::time(observations::timelineTime(m_report, span.fromMinute));
    const QString to = TimelineTexts::time(observations::timelineTime(m_report, span.toMinute));
    return {rectOf(0, span.fromMinute, span.toMinute), span.category, details,
            toolTipOf({name, from, to, TimelineTexts::category(span.category)}, span.conditions)};
}

// A period of its own lane: the table's row, drawn.
TafTimelineView::Band TafTimelineView::periodBand(int period) const {
    const observations::TimelinePeriod& shown = m_timeline->periods[period];
    QStringList details = TimelineTexts::conditions(shown.conditions);
    details.prepend(TimelineTexts::period(shown));
    QStringList cells;
    // toolTipOf() takes these as name, from, to and category, so the first four columns must keep
    // that order.
    for (int column = 0; column < 4; ++column)
        cells << TimelineTexts::cell(m_report, shown, column);
    return {bandRect(period), shown.category, details, toolTipOf(cells, shown.conditions)};
}

bool TafTimelineView::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    for (const Band& band : bands())
        if (band.rect.contains(help->pos())) {
            // Passing the band's rectangle makes Qt hide the tip once the mouse leaves that band,
            // so the next one can show its own.
            QToolTip::showText(help->globalPos(), band.toolTip, this, band.rect);
            return true;
        }
    QToolTip::hideText();
    // Off the bands, the old tip is taken down and the event is left ignored, though it counts as
    // handled here.
    event->ignore();
    return true;
}

} // namespace nimbrel::observationwindow
