// SPDX-License-Identifier: MIT
#include "timetools/TimePage.h"

#include "timetools/ClockText.h"
#include "timetools/MapTime.h"
#include "timetools/Module1.h"
#include "widgets/Controls.h"
#include "widgets/LineControl.h"
#include "widgets/ShowProblem.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace nimbrel::timetools {
namespace {

constexpr int refreshMilliseconds = 500;

QLabel* boldLabel(QWidget* parent, const QString& name, const QString& text,
                  geometry::TwipsBox box) {
    return widgets::makeLabel(parent, name, text, desktop::arialFont(9, desktop::Bold), box);
}

QLabel* valueLabel(QWidget* parent, const QString& name, const QString& shows,
                   geometry::TwipsBox box) {
    return widgets::makeResultLabel(parent, name, shows, desktop::arialFont(9, desktop::Bold), box);
}

} // namespace

TimePage::TimePage(desktop::MessageSink& messages, QWidget* parent)
    : QWidget(parent), m_messages(messages) {
    buildClock();
    buildConversion();
    m_timetimer = new QTimer(this);
    m_timetimer->setObjectName(QStringLiteral("timetimer"));
    m_timetimer->setInterval(refreshMilliseconds);
    connect(m_timetimer, &QTimer::timeout, this, &TimePage::refreshClock);
    m_timetimer->start();
}

void TimePage::buildClock() {
    QFrame* frame = widgets::makeFrame(this, "Frame1", {60, 60, 4515, 495});
    m_lblZone = valueLabel(frame, "lblZone", tr("Time zone"), {60, 180, 4395, 255});
    m_lblZone->setAlignment(Qt::AlignCenter);
    boldLabel(this, "Label3", tr("Current Local Time:"), {60, 660, 1695, 195});
    m_lblLocal = valueLabel(this, "lblLocal", tr("Current local time"), {1980, 660, 1095, 195});
    boldLabel(this, "Label4", tr("Current UTC Time:"), {60, 900, 1755, 195});
    m_lblUTC = valueLabel(this, "lblUTC", tr("Current UTC time"), {1980, 900, 1215, 195});
    new widgets::LineControl(QStringLiteral("Line1"), widgets::LineControl::Shadow, 60, 4515, 1260,
                             this);
    new widgets::LineControl(QStringLiteral("Line4"), widgets::LineControl::Highlight, 60, 4515,
                             1273, this);
}

void TimePage::buildConversion() {
    QLabel* prompt = boldLabel(this, "Label19", tr("Map/Image Time:"), {60, 1440, 1575, 255});
    m_txtZulu =
        widgets::makeTextBox(this, "txtZulu", tr("Map time, UTC (HHMM)"), {1620, 1380, 975, 285});
    prompt->setBuddy(m_txtZulu);
    boldLabel(this, "Label27", tr("UTC/Z"), {2640, 1440, 555, 255});
    boldLabel(this, "Label28", tr("In Local Time:"), {60, 1800, 1395, 195});
    m_lblmap = valueLabel(this, "lblmap", tr("Map time in local time"), {1620, 1800, 1275, 195});
    QPushButton* calculate =
        widgets::makeButton(this, "Command9", tr("Calculate"), {3420, 1800, 1035, 315});
    connect(calculate, &QPushButton::clicked, this, &TimePage::command9Clicked);
}

void TimePage::refreshClock() {
    const ClockTexts texts = clockTextsNow(m_zone);
    m_lblZone->setText(texts.zone);
    m_lblLocal->setText(texts.local);
    m_lblUTC->setText(texts.utc);
    Q_EMIT floatingClockText(texts.floating);
}

void TimePage::command9Clicked() {
    QString zoneName;
    const ZoneOffset offset = zoneOffset(m_zone.read(), zoneName);
    const auto result = mapTime(m_txtZulu->text(), offset.minutes);
    if (const QTime* local = widgets::valuesOf(result)) {
        m_lblmap->setText(mapTimeText(*local));
        return;
    }
    widgets::showProblem(
        this, *widgets::problemOf(result), [this](MapTimeBox) { return m_txtZulu; }, m_messages);
}

} // namespace nimbrel::timetools
