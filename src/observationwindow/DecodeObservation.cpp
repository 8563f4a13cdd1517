// SPDX-License-Identifier: MIT
#include "observationwindow/DecodeObservation.h"

#include "desktop/WindowPlacement.h"
#include "observations/DerivedValues.h"
#include "observations/GroupMeanings.h"
#include "observations/ReportDecoder.h"
#include "observations/ReportSplitter.h"
#include "observations/ReportText.h"
#include "observationwindow/StationFetch.h"
#include "widgets/PaletteShades.h"
#include "widgets/ReferenceWindowFrame.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace nimbrel::observationwindow {
namespace {

constexpr int notUnderstoodRole = Qt::UserRole + 1;

QFont fixedFont() {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

} // namespace

DecodeObservation::DecodeObservation(const QIcon& icon) {
    // A size that fits a screen 1600 pixels wide at a scale of 2; the table scrolls.
    widgets::setUpReferenceWindow(this, QStringLiteral("DecodeObservation"),
                                  tr("Decode Observation or Forecast"), icon,
                                  {1500, 1500, 9600, 6600});
    auto* layout = new QVBoxLayout(this);
    auto* stations = new StationFetch(this);
    layout->addWidget(stations);
    connect(stations, &StationFetch::reportsFetched, this, [this](const QString& reports) {
        m_input->setPlainText(reports);
        decodeClicked();
    });

    auto* prompt = new QLabel(tr("&Reports (METAR, SPECI or TAF; one or many, bulletins too):"));
    prompt->setWordWrap(true);
    m_input = new QPlainTextEdit;
    m_input->setObjectName(QStringLiteral("txtReports"));
    m_input->setAccessibleName(tr("Reports"));
    m_input->setFont(fixedFont());
    m_input->setTabChangesFocus(true);
    m_input->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_input->setMaximumHeight(m_input->fontMetrics().lineSpacing() * 6);
    prompt->setBuddy(m_input);
    layout->addWidget(prompt);
    layout->addWidget(m_input);

    auto* buttons = new QHBoxLayout;
    m_decode = new QPushButton(tr("&Decode"));
    m_decode->setObjectName(QStringLiteral("cmdDecode"));
    m_decode->setToolTip(tr("Decode the reports (Ctrl+Enter)"));
    m_handOff = new QPushButton(tr("Send to &Humidity Page"));
    m_handOff->setObjectName(QStringLiteral("cmdHumidity"));
    m_handOff->setToolTip(tr("Computes the relative humidity of the chosen report on the "
                             "Humidity page"));
    m_handOff->setEnabled(false);
    buttons->addWidget(m_decode);
    buttons->addWidget(m_handOff);
    buttons->addStretch();
    QPushButton* close =
        widgets::makeCloseButton(this, QStringLiteral("cmdClose"), {0, 0, 975, 315});
    close->setText(tr("Close"));
    close->setToolTip(tr("Close"));
    close->setMinimumSize(close->size());
    buttons->addWidget(close);
    layout->addLayout(buttons);

    m_summary = new QLabel;
    m_summary->setObjectName(QStringLiteral("lblSummary"));
    m_summary->setAccessibleDescription(tr("What was decoded"));
    layout->addWidget(m_summary);

    m_table = new QTreeWidget;
    m_table->setObjectName(QStringLiteral("tvDecoded"));
    m_table->setAccessibleName(tr("Decoded groups"));
    m_table->setHeaderLabels({tr("Group"), tr("Meaning")});
    m_table->setWordWrap(true);
    m_table->setAlternatingRowColors(true);
    m_table->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_table->header()->setStretchLastSection(true);
    layout->addWidget(m_table, 1);

    connect(m_decode, &QPushButton::clicked, this, &DecodeObservation::decodeClicked);
    connect(m_handOff, &QPushButton::clicked, this, &DecodeObservation::handOffClicked);
    connect(m_table, &QTreeWidget::currentItemChanged, this, &DecodeObservation::updateHandOff);
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this,
                &DecodeObservation::decodeClicked);
    m_input->setFocus();
    desktop::fitOnScreen(this);
}

void DecodeObservation::decodeClicked() {
    m_reports.clear();
    m_table->clear();
    for (const observations::RawReport& raw : observations::splitReports(m_input->toPlainText()))
        m_reports.append(observations::decodeReport(raw.text, {true, raw.bulletin}));
    int unread = 0;
    for (const observations::Report& report : std::as_const(m_reports)) {
        showReport(report);
        unread += int(report.unparsed.size());
    }
    m_summary->setText(m_reports.isEmpty()
                           ? tr("No report to decode.")
                           : tr("%n report(s) decoded; ", nullptr, int(m_reports.size())) +
                                 tr("%n group(s) not understood.", nullptr, unread));
    m_summary->setAccessibleName(m_summary->text());
    paintNotUnderstood();
    if (QTreeWidgetItem* first = m_table->topLevelItem(0)) {
        m_table->setCurrentItem(first);
        m_table->setFocus();
    }
    updateHandOff();
}

void DecodeObservation::showReport(const observations::Report& report) {
    auto* top = new QTreeWidgetItem(m_table);
    top->setText(0,
                 report.kind ? observations::GroupMeanings::kindName(*report.kind) : tr("Report"));
    top->setText(1, report.text);
    top->setFont(1, fixedFont());
    top->setToolTip(1, report.text);
    addGroups(top, report);
    top->setExpanded(true);
}

void DecodeObservation::addGroups(QTreeWidgetItem* parent, const observations::Report& report) {
    for (const observations::DecodedGroup& group : report.groups) {
        auto* item = new QTreeWidgetItem(parent, {group.text, group.meaning});
        item->setFont(0, fixedFont());
        if (!group.understood()) {
            item->setData(0, notUnderstoodRole, true);
            // The meaning says why where the shape was right but the values cannot be.
            item->setText(1, group.notUnderstood == observations::NotUnderstood::UnknownShape
                                 ? tr("Not understood")
                                 : tr("Not understood: %1").arg(group.meaning));
        }
    }
    const QStringList derived = observations::derivedLines(report);
    if (derived.isEmpty())
        return;
    auto* follows =
        new QTreeWidgetItem(parent, {tr("Derived"), tr("What follows from the report")});
    for (const QString& line : derived)
        new QTreeWidgetItem(follows, {QString(), line});
    follows->setExpanded(true);
}

// Marked in words and in a colour that reads on the palette in use, light or dark.
void DecodeObservation::paintNotUnderstood() {
    const QPalette& palette = m_table->palette();
    const QColor shade = widgets::shadeWithContrast(
        QColor(192, 0, 0), {palette.color(QPalette::Base), palette.color(QPalette::AlternateBase)},
        widgets::readableContrast);
    for (int i = 0; i < m_table->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = m_table->topLevelItem(i);
        for (int j = 0; j < top->childCount(); ++j)
            if (top->child(j)->data(0, notUnderstoodRole).toBool())
                for (int column : {0, 1})
                    top->child(j)->setForeground(column, shade);
    }
}

void DecodeObservation::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        paintNotUnderstood();
}

int DecodeObservation::currentReport() const {
    QTreeWidgetItem* item = m_table->currentItem();
    while (item && item->parent())
        item = item->parent();
    return item ? m_table->indexOfTopLevelItem(item) : -1;
}

void DecodeObservation::updateHandOff() {
    const int index = currentReport();
    const bool known = index >= 0 && index < m_reports.size() &&
                       observations::airTemperatures(m_reports[index]).temperatureC &&
                       observations::airTemperatures(m_reports[index]).dewpointC;
    m_handOff->setEnabled(known);
}

void DecodeObservation::handOffClicked() {
    const int index = currentReport();
    if (index < 0 || index >= m_reports.size())
        return;
    const observations::AirTemperatures air = observations::airTemperatures(m_reports[index]);
    if (air.temperatureC && air.dewpointC)
        Q_EMIT humidityRequested(*air.temperatureC, *air.dewpointC);
}

} // namespace nimbrel::observationwindow
