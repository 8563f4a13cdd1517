// SPDX-License-Identifier: MIT
#include "observationwindow/DecodeObservation.h"

#include "desktop/WindowPlacement.h"
#include "observations/DerivedValues.h"
#include "observations/ReportStream.h"
#include "observationwindow/CategoryBadge.h"
#include "observationwindow/DecodedReports.h"
#include "observationwindow/StationFetch.h"
#include "observationwindow/TafTimelinePanel.h"
#include "observationwindow/TafTimelineView.h"
#include "widgets/PaletteShades.h"
#include "widgets/ReferenceWindowFrame.h"
#include "widgets/StatusLine.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

namespace nimbrel::observationwindow {
namespace {

// A step reads this many lines of the text at a time, and goes on while it has taken less than a
// frame's time, so that the window keeps answering.
constexpr int stepLines = 64;
constexpr qint64 stepMilliseconds = 15;
// Reports shown opened out; those after them are listed closed, to be opened one at a time.
constexpr int openedReports = 100;
// The Group column is never wider than this share of the table, nor than this many characters.
constexpr int groupColumnShare = 40; // %
constexpr qsizetype widestGroup = 40;

} // namespace

DecodeObservation::DecodeObservation(const QIcon& icon) {
    // Room for an observation's groups and derived values, or a TAF's timeline of 30 hours,
    // without scrolling; a smaller screen, or one at a scale of 2, gets a smaller window.
    widgets::setUpReferenceWindow(this, QStringLiteral("DecodeObservation"),
                                  tr("Decode Observation or Forecast"), icon,
                                  {1500, 900, 12000, 9600});
    auto* layout = new QVBoxLayout(this);
    auto* stations = new StationFetch(m_stationTable, this);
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
    m_input->setFont(reportFont());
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
    m_cancel = new QPushButton(tr("C&ancel"));
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cancel->setToolTip(tr("Stop decoding; the reports decoded so far stay listed"));
    m_cancel->setEnabled(false);
    m_progress = new QProgressBar;
    m_progress->setObjectName(QStringLiteral("prgDecode"));
    m_progress->setAccessibleName(tr("Decoding progress"));
    m_progress->setVisible(false);
    m_handOff = new QPushButton(tr("Send to &Humidity Page"));
    m_handOff->setObjectName(QStringLiteral("cmdHumidity"));
    m_handOff->setToolTip(tr("Computes the relative humidity of the chosen report on the "
                             "Humidity page"));
    m_handOff->setEnabled(false);
    buttons->addWidget(m_decode);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_handOff);
    buttons->addWidget(m_progress, 1);
    buttons->addStretch();
    QPushButton* close =
        widgets::makeCloseButton(this, QStringLiteral("cmdClose"), {0, 0, 975, 315});
    close->setText(tr("&Close"));
    close->setToolTip(tr("Close"));
    close->setMinimumSize(close->size());
    buttons->addWidget(close);
    layout->addLayout(buttons);

    m_summary = new widgets::StatusLine;
    m_summary->setObjectName(QStringLiteral("lblSummary"));
    m_summary->setAccessibleDescription(tr("What was decoded"));
    layout->addWidget(m_summary);

    m_model = new DecodedReports(m_stationTable, this);
    m_table = new QTreeView;
    m_table->setObjectName(QStringLiteral("tvDecoded"));
    m_table->setAccessibleName(tr("Decoded groups"));
    m_table->setModel(m_model);
    m_table->setWordWrap(true);
    m_table->setAlternatingRowColors(true);
    m_table->header()->setSectionResizeMode(0, QHeaderView::Interactive);
    m_table->header()->setStretchLastSection(true);
    m_category = new CategoryBadge;
    auto* tableRow = new QHBoxLayout;
    tableRow->addWidget(m_table, 1);
    tableRow->addWidget(m_category, 0, Qt::AlignTop);
    layout->addLayout(tableRow, 1);
    m_timeline = new TafTimelinePanel;
    m_timeline->setVisible(false);
    layout->addWidget(m_timeline);

    m_steps.setSingleShot(true);
    m_steps.setInterval(0);
    connect(&m_steps, &QTimer::timeout, this, &DecodeObservation::decodeStep);
    connect(m_decode, &QPushButton::clicked, this, &DecodeObservation::decodeClicked);
    connect(m_cancel, &QPushButton::clicked, this, &DecodeObservation::cancelClicked);
    connect(m_handOff, &QPushButton::clicked, this, &DecodeObservation::handOffClicked);
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &DecodeObservation::updateHandOff);
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &DecodeObservation::showCurrentReport);
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this,
                &DecodeObservation::decodeClicked);
    widgets::closeWithEscapeAndCtrlW(this);
    // The keyboard follows the layout: the Close button is made before the buttons beside it.
    QWidget* previous = m_input;
    for (QWidget* next :
         std::initializer_list<QWidget*>{m_decode, m_cancel, m_handOff, close, m_table}) {
        setTabOrder(previous, next);
        previous = next;
    }
    m_input->setFocus();
    desktop::fitOnScreen(this);
}

DecodeObservation::~DecodeObservation() = default;

void DecodeObservation::decodeClicked() {
    m_steps.stop();
    m_model->clear();
    m_notUnderstood = 0;
    m_longestGroup = 0;
    // The text is read line by line from the box, which holds still until the decode ends.
    m_input->setReadOnly(true);
    m_block = m_input->document()->firstBlock();
    m_stream = std::make_unique<observations::ReportStream>();
    m_progress->setRange(0, m_input->document()->blockCount());
    m_progress->setValue(0);
    m_decode->setEnabled(false);
    m_cancel->setEnabled(true);
    m_summary->setStatus(tr("Decoding..."));
    // The first step at once: a text of a few reports is decoded before the click returns.
    decodeStep();
}

void DecodeObservation::readLines(QList<observations::RawReport>& raws) {
    for (int i = 0; i < stepLines && m_block.isValid(); ++i) {
        m_stream->add(m_block.text(), raws);
        m_block = m_block.next();
        if (m_block.isValid())
            m_stream->add(u"\n", raws);
        else
            m_stream->finish(raws);
    }
}

void DecodeObservation::decodeStep() {
    QElapsedTimer clock;
    clock.start();
    QList<observations::RawReport> raws;
    do {
        readLines(raws);
        for (const observations::RawReport& raw : std::as_const(raws)) {
            const observations::Report& report = m_model->append(raw);
            m_notUnderstood += int(report.unparsed.size());
            for (const observations::DecodedGroup& group : report.groups)
                m_longestGroup = std::max(m_longestGroup, group.text.size());
        }
        raws.clear();
    } while (m_block.isValid() && clock.elapsed() < stepMilliseconds);
    // Each time the table learns of new rows it lays out all of them again: it is told when the
    // rows held back are as many as those shown, so a long paste costs a few layouts, not one a
    // step.
    const int shown = m_model->rowCount();
    if (m_model->reportCount() >= 2 * qsizetype(shown) || !m_block.isValid()) {
        m_model->publish();
        for (int row = shown; row < std::min(m_model->rowCount(), openedReports); ++row) {
            m_table->expand(m_model->index(row, 0));
            m_table->expand(m_model->derivedRow(row));
        }
    }
    if (!m_block.isValid()) {
        endDecode(false);
        return;
    }
    m_progress->setVisible(true);
    m_progress->setValue(m_block.blockNumber());
    m_steps.start();
}

void DecodeObservation::cancelClicked() {
    if (isDecoding())
        endDecode(true);
}

void DecodeObservation::endDecode(bool cancelled) {
    m_steps.stop();
    m_model->publish();
    m_stream.reset();
    m_block = {};
    m_input->setReadOnly(false);
    m_progress->setVisible(false);
    m_cancel->setEnabled(false);
    m_decode->setEnabled(true);
    const int count = int(m_model->reportCount());
    const QString decoded = tr("%n report(s) decoded; ", nullptr, count) +
                            tr("%n group(s) not understood.", nullptr, m_notUnderstood);
    m_summary->announce(cancelled    ? tr("Decoding cancelled: %1").arg(decoded)
                        : count == 0 ? tr("No report to decode.")
                                     : decoded);
    fitGroupColumn();
    paintNotUnderstood();
    if (count > 0 && isVisible()) {
        m_table->setCurrentIndex(m_model->index(0, 0));
        m_table->setFocus();
    }
    updateHandOff();
    showCurrentReport();
    Q_EMIT decodeFinished();
}

// Wide enough for the groups, up to a share of the table: one very long group is cut short
// (its tool tip holds it whole) rather than pushing the meanings out of sight.
void DecodeObservation::fitGroupColumn() {
    const QFontMetrics fixed(reportFont());
    // The style leaves a margin either side of a cell's text.
    const int margins =
        2 * (m_table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_table) + 1);
    const int groups =
        std::max(fixed.horizontalAdvance(QString(std::min(m_longestGroup, widestGroup), u'M')) +
                     2 * m_table->indentation() + margins,
                 DecodedReports::widestDerivedName(m_table->fontMetrics()) +
                     3 * m_table->indentation() + margins);
    const int widest = m_table->viewport()->width() * groupColumnShare / 100;
    m_table->header()->resizeSection(
        0, std::min(std::max(groups, m_table->header()->sectionSizeHint(0)), widest));
}

void DecodeObservation::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (isDecoding())
        endDecode(true);
}

// Marked in words and in a colour that reads on the palette in use, light or dark.
void DecodeObservation::paintNotUnderstood() {
    const QPalette& palette = m_table->palette();
    m_model->setNotUnderstoodColour(widgets::shadeWithContrast(
        QColor(192, 0, 0), {palette.color(QPalette::Base), palette.color(QPalette::AlternateBase)},
        widgets::readableContrast));
    m_table->viewport()->update();
}

void DecodeObservation::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        paintNotUnderstood();
}

int DecodeObservation::currentReport() const {
    return DecodedReports::reportOf(m_table->currentIndex());
}

void DecodeObservation::updateHandOff() {
    const int index = currentReport();
    bool known = false;
    if (index >= 0 && index < m_model->reportCount()) {
        const observations::AirTemperatures air =
            observations::airTemperatures(m_model->report(index));
        known = air.temperatureC && air.dewpointC;
    }
    m_handOff->setEnabled(known);
}

void DecodeObservation::handOffClicked() {
    const int index = currentReport();
    if (index < 0 || index >= m_model->reportCount())
        return;
    const observations::AirTemperatures air = observations::airTemperatures(m_model->report(index));
    if (air.temperatureC && air.dewpointC)
        Q_EMIT humidityRequested(*air.temperatureC, *air.dewpointC);
}

// A TAF as its timeline, an observation's flight category beside the table.
void DecodeObservation::showCurrentReport() {
    const int index = currentReport();
    const observations::Report* report =
        index >= 0 && index < m_model->reportCount() ? &m_model->report(index) : nullptr;
    const bool taf = report && report->kind == observations::ReportKind::Taf;
    if (taf)
        m_timeline->setReport(*report);
    // A TAF without a validity that can be placed (NIL, CNL) has no timeline to show.
    m_timeline->setVisible(taf && m_timeline->view()->timeline());
    m_category->setCategory(report && !taf ? report->derived.flightCategory : std::nullopt);
}

} // namespace nimbrel::observationwindow
