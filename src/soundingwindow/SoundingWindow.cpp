// SPDX-License-Identifier: MIT
#include "soundingwindow/SoundingWindow.h"

#include "desktop/MessageSink.h"
#include "numbers/NumberFormat.h"
#include "sounding/IndexCatalogue.h"
#include "sounding/SoundingReader.h"
#include "soundingwindow/PictureExport.h"
#include "soundingwindow/SkewT.h"
#include "soundingwindow/SoundingFetch.h"
#include "widgets/ReferenceWindowFrame.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nimbrel::soundingwindow {
namespace {

constexpr geometry::TwipsBox windowPlace{900, 900, 17400, 9900};
// The widest the Severe page's band may make its column; the whole band is in the cell's tip.
constexpr int widestBand = 230;

enum Column { NameColumn, ValueColumn, UnitColumn, BandColumn, Columns };

QString windowText(const char* source) {
    return QCoreApplication::translate("nimbrel::soundingwindow::SoundingWindow", source);
}

// The parcels in the order of the list, which is that of ParcelKind.
constexpr const char* parcelCaptions[] = {
    QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow", "Mixed layer (lowest 500 m)"),
    QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow", "Surface"),
    QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow", "Most unstable (lowest 300 hPa)"),
};

QString chosenPicturePath(QString path, const QString& filter) {
    if (path.isEmpty() || path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) ||
        path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        return path;
    return path + (filter.contains(QStringLiteral("*.svg")) ? QStringLiteral(".svg")
                                                            : QStringLiteral(".png"));
}

// The file a save writes: the one chosen, or the file a link of that name leads to.
QString writtenFile(const QString& chosen) {
    const QFileInfo info(chosen);
    if (!info.isSymLink())
        return info.absoluteFilePath();
    const QString target = info.canonicalFilePath();
    return target.isEmpty() ? info.symLinkTarget() : target;
}

QString replaceQuestion(const QString& chosen, const QString& written) {
    const QString shownWritten = QDir::toNativeSeparators(written);
    if (QFileInfo(chosen).absoluteFilePath() == written)
        return windowText(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow",
                                            "%1 already exists.\nDo you want to replace it?"))
            .arg(shownWritten);
    return windowText(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow",
                                        "%1 is a link to %2, which already exists.\n"
                                        "Do you want to replace %2?"))
        .arg(QDir::toNativeSeparators(chosen), shownWritten);
}

QTableWidgetItem* cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setToolTip(text);
    return item;
}

QString stationAndTime(const sounding::Sounding& sounding) {
    const QString station =
        sounding.station.isEmpty() ? windowText("Unknown station") : sounding.station;
    if (!sounding.time)
        return station;
    return windowText("%1, %2 UTC")
        .arg(station, sounding.time->toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
}

} // namespace

SoundingWindowServices standardServices() {
    return {[](QWidget* parent) {
                return QFileDialog::getOpenFileName(
                    parent, windowText("Open Sounding"), QString(),
                    windowText("Soundings (*.html *.htm *.txt *.csv *.BNA);;All files (*)"));
            },
            [](QWidget* parent) {
                QString filter;
                // The window asks before replacing a file, once it knows the name it will write.
                const QString path = QFileDialog::getSaveFileName(
                    parent, windowText("Save Picture"), QString(),
                    windowText("PNG picture (*.png);;SVG drawing (*.svg)"), &filter,
                    QFileDialog::DontConfirmOverwrite);
                return chosenPicturePath(path, filter);
            },
            standardSvgModuleFolders()};
}

SoundingWindow::SoundingWindow(desktop::MessageSink& messages, const QIcon& icon,
                               SoundingWindowServices services)
    : m_messages(messages), m_services(std::move(services)) {
    widgets::setUpReferenceWindow(this, QStringLiteral("SoundingWindow"), tr("Analyse Sounding"),
                                  icon, windowPlace);
    buildControls();
    fillIndices();
    widgets::closeWithEscapeAndCtrlW(this);
}

void SoundingWindow::buildControls() {
    const auto button = [this](const char* name, const QString& caption, auto action) {
        auto* made = new QPushButton(caption, this);
        made->setObjectName(QString::fromLatin1(name));
        connect(made, &QPushButton::clicked, this, action);
        return made;
    };
    QPushButton* open = button("cmdOpen", tr("&Open File..."), &SoundingWindow::openFile);
    QPushButton* paste = button("cmdPaste", tr("&Paste"), &SoundingWindow::paste);
    QPushButton* fetch = button("cmdFetch", tr("&Fetch..."), &SoundingWindow::fetchSounding);
    auto* parcelCaption = new QLabel(tr("Pa&rcel:"), this);
    m_parcel = new QComboBox(this);
    m_parcel->setObjectName(QStringLiteral("cboParcel"));
    m_parcel->setAccessibleName(tr("Parcel"));
    for (const char* caption : parcelCaptions)
        m_parcel->addItem(tr(caption));
    parcelCaption->setBuddy(m_parcel);
    connect(m_parcel, &QComboBox::currentIndexChanged, this, &SoundingWindow::analyse);

    m_source = new QLabel(tr("Open a sounding's file, or copy one and paste it."), this);
    m_source->setObjectName(QStringLiteral("lblSource"));
    m_source->setAccessibleDescription(tr("The sounding shown"));
    m_source->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_indices = new QTableWidget(int(sounding::indexCatalogue().size()), Columns, this);
    m_indices->setObjectName(QStringLiteral("tblIndices"));
    m_indices->setAccessibleName(tr("Indices"));
    m_indices->setHorizontalHeaderLabels(
        {tr("Index"), tr("Value"), tr("Unit"), tr("Severe page band")});
    m_indices->verticalHeader()->hide();
    m_indices->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_indices->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_indices->setSelectionMode(QAbstractItemView::SingleSelection);
    m_indices->setTabKeyNavigation(false);
    m_indices->setWordWrap(false);
    m_indices->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    connect(m_indices, &QTableWidget::itemSelectionChanged, this,
            &SoundingWindow::selectionChanged);

    m_skewT = new SkewT(this);
    m_skewT->setAccessibleName(tr("Skew-T log-p diagram"));
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(m_indices);
    splitter->addWidget(m_skewT);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    m_splitter = splitter;

    m_notes = new QLabel(this);
    m_notes->setObjectName(QStringLiteral("lblNotes"));
    m_notes->setAccessibleDescription(tr("What could not be read or worked out"));
    m_notes->setWordWrap(true);
    m_notes->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_send = button("cmdSend", tr("Send to &Severe Page"), &SoundingWindow::sendSelected);
    m_send->setEnabled(false);
    m_save = button("cmdSave", tr("Save Pict&ure..."), &SoundingWindow::savePicture);
    m_save->setEnabled(false);
    QPushButton* close = button("cmdClose", tr("&Close"), &QWidget::close);

    auto* top = new QHBoxLayout;
    top->addWidget(open);
    top->addWidget(paste);
    top->addWidget(fetch);
    top->addSpacing(12);
    top->addWidget(parcelCaption);
    top->addWidget(m_parcel);
    top->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_send);
    bottom->addWidget(m_save);
    bottom->addStretch();
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_source);
    layout->addWidget(splitter, 1);
    layout->addWidget(m_notes);
    layout->addLayout(bottom);
    open->setFocus();
}

void SoundingWindow::openFile() {
    const QString path = m_services.chooseSounding(this);
    if (!path.isEmpty())
        showRead(sounding::readSoundingFile(path));
}

void SoundingWindow::paste() {
    const QString text = QGuiApplication::clipboard()->text();
    if (text.trimmed().isEmpty())
        complain(tr("The clipboard holds no text. Copy a sounding's table first."));
    else
        showRead(sounding::readSounding(text));
}

// One dialog for the window's life, which keeps the station and time last asked for. It is not
// modal: the window stays in use while a fetch is under way.
void SoundingWindow::fetchSounding() {
    if (!m_fetch) {
        m_fetch = new SoundingFetch(this);
        connect(m_fetch, &SoundingFetch::soundingFetched, this,
                [this](const QString& text, const QString& name) {
                    showRead(sounding::readSounding(text, name));
                });
    }
    m_fetch->show();
    m_fetch->raise();
    m_fetch->activateWindow();
}

void SoundingWindow::showRead(const sounding::SoundingRead& read) {
    if (!read.value) {
        complain(read.problem);
        return;
    }
    m_sounding = read.value;
    analyse();
}

void SoundingWindow::analyse() {
    if (!m_sounding)
        return;
    m_analysis = sounding::analyseSounding(
        *m_sounding, static_cast<sounding::ParcelKind>(m_parcel->currentIndex()));
    const QString title = stationAndTime(*m_sounding);
    m_source->setText(tr("%1: %n levels", nullptr, int(m_sounding->levels.size())).arg(title));
    const QStringList notes = m_sounding->notes + m_analysis.notes;
    m_notes->setText(notes.join(u' '));
    m_notes->setVisible(!notes.isEmpty());
    m_skewT->setContent({&*m_sounding, &m_analysis, title});
    describeDiagram();
    fillIndices();
    m_save->setEnabled(true);
}

void SoundingWindow::fillIndices() {
    const QLocale locale;
    for (int row = 0; row < m_indices->rowCount(); ++row) {
        const sounding::IndexEntry& entry = sounding::indexCatalogue()[size_t(row)];
        const std::optional<double> value =
            m_sounding ? m_analysis.indices.*entry.value : std::nullopt;
        const QString shown =
            value ? numbers::formatNumber(*value, numbers::NumberPattern::TwoDecimals, locale)
                  : (m_sounding ? tr("none") : QString());
        // The band the Severe page names for the value once it is sent there, as a whole number.
        const QString band =
            value && entry.severe
                ? calculators::severeBand(*entry.severe, numbers::roundedWhole(*value))
                      .value_or(QString())
                : QString();
        m_indices->setItem(row, NameColumn,
                           cell(QCoreApplication::translate("Sounding", entry.name)));
        m_indices->setItem(row, ValueColumn, cell(shown));
        m_indices->item(row, ValueColumn)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_indices->setItem(row, UnitColumn,
                           cell(value ? QString::fromUtf8(entry.unit) : QString()));
        m_indices->setItem(row, BandColumn, cell(band));
    }
    fitIndexColumns();
    selectionChanged();
}

// Every column in view: the table takes the room of its columns, the diagram the rest.
void SoundingWindow::fitIndexColumns() {
    m_indices->resizeColumnsToContents();
    m_indices->setColumnWidth(BandColumn, std::min(m_indices->columnWidth(BandColumn), widestBand));
    int width = 2 * m_indices->frameWidth() + m_indices->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < Columns; ++column)
        width += m_indices->columnWidth(column);
    m_indices->setMinimumWidth(width);
    m_splitter->setSizes({width, std::max(m_splitter->width() - width, 1)});
}

void SoundingWindow::describeDiagram() {
    const std::vector<sounding::SoundingLevel>& levels = m_sounding->levels;
    QString text =
        tr("Temperature and dewpoint from %1 to %2 hPa")
            .arg(numbers::formatNumber(levels.front().pressure, numbers::NumberPattern::Whole),
                 numbers::formatNumber(levels.back().pressure, numbers::NumberPattern::Whole));
    if (const std::optional<double> cape = m_analysis.indices.cape)
        text += tr("; the parcel's path, with a CAPE of %1 J/kg")
                    .arg(numbers::formatNumber(*cape, numbers::NumberPattern::Whole));
    m_skewT->setAccessibleDescription(text + u'.');
}

std::optional<double>
SoundingWindow::selectedValue(std::optional<calculators::SevereIndex>& index) const {
    const QList<QTableWidgetItem*> selected = m_indices->selectedItems();
    if (selected.isEmpty() || !m_sounding)
        return std::nullopt;
    const sounding::IndexEntry& entry = sounding::indexCatalogue()[size_t(selected.front()->row())];
    index = entry.severe;
    return index ? m_analysis.indices.*entry.value : std::nullopt;
}

void SoundingWindow::selectionChanged() {
    std::optional<calculators::SevereIndex> index;
    m_send->setEnabled(selectedValue(index).has_value());
}

void SoundingWindow::sendSelected() {
    std::optional<calculators::SevereIndex> index;
    if (const std::optional<double> value = selectedValue(index))
        Q_EMIT sendToSevere(*index, *value);
}

void SoundingWindow::savePicture() {
    const QString chosen = m_services.choosePicture(this);
    if (chosen.isEmpty())
        return;
    const QString path = writtenFile(chosen);
    if (QFileInfo::exists(path) &&
        !m_messages.ask(this, replaceQuestion(chosen, path), tr("Save Picture")))
        return;
    const system::Outcome<void> saved = saveSkewTPicture(path, m_skewT->content(), m_skewT->size(),
                                                         palette(), m_services.svgModuleFolders);
    if (!saved)
        complain(saved.problem);
}

void SoundingWindow::complain(const QString& text) {
    m_messages.show(this, text, tr("Analyse Sounding"));
}

} // namespace nimbrel::soundingwindow
