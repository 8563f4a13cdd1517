// SPDX-License-Identifier: MIT
#include "soundingwindow/SoundingWindow.h"

#include "desktop/MessageSink.h"
#include "numbers/NumberFormat.h"
#include "sounding/IndexCatalogue.h"
#include "sounding/SoundingReader.h"
#include "soundingwindow/DiagramAccessible.h"
#include "soundingwindow/DiagramDescriptions.h"
#include "soundingwindow/Hodograph.h"
#include "soundingwindow/LevelTable.h"
#include "soundingwindow/NamedRowTable.h"
#include "soundingwindow/PictureExport.h"
#include "soundingwindow/SeverePanel.h"
#include "soundingwindow/SkewT.h"
#include "soundingwindow/SoundingFetch.h"
#include "widgets/ReferenceWindowFrame.h"
#include "widgets/RoomForText.h"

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
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nimbrel::soundingwindow {
namespace {

// Runs the window that reads, analyses and shows one sounding. Opening a file, pasting and
// fetching all end in showRead(), which stores a good sounding in m_sounding and calls analyse();
// that fills m_analysis and m_severe and refreshes the diagrams, tables, notes and descriptions
// from them. Choosing another parcel calls analyse() again on the same sounding. The diagrams are
// handed addresses of these members, so the members must be up to date before the views are. File
// dialogs come through m_services and messages through m_messages, which keeps both replaceable.
constexpr geometry::TwipsBox windowPlace{900, 900, 19500, 10500};
// The widest the Severe page's band may make its column; a longer band takes two lines.
constexpr int widestBand = 230;

// The order is that of the column captions given to makeNamedRowTable(). The index's name is not
// among them because it stands in the row header; Columns is the count.
enum Column { ValueColumn, UnitColumn, BandColumn, Columns };

// The parcels in the order of the list, which is that of ParcelKind.
constexpr const char* parcelCaptions[] = {
    QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow", "Mixed layer (lowest 500 m)"),
    QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow", "Surface"),
    QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow", "Most unstable (lowest 300 hPa)"),
};

// Adds an ending when the chosen name has neither of the two known ones: "storm" under the SVG
// filter becomes "storm.svg", "storm.v2" under the PNG filter "storm.v2.png", and "storm.PNG"
// stays. An empty path means the dialog was cancelled and must stay empty for the caller to
// notice.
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
    // canonicalFilePath() follows a chain of links to its end but is empty when the target does
    // not exist; then the link's own target is the file to be created.
    return target.isEmpty() ? info.symLinkTarget() : target;
}

// Both sides are absolute paths when they are compared, so a plain file gives the short question,
// and the longer one appears when a link leads elsewhere.
QString replaceQuestion(const QString& chosen, const QString& written) {
    const QString shownWritten = QDir::toNativeSeparators(written);
    if (QFileInfo(chosen).absoluteFilePath() == written)
        return SoundingWindow::tr("%1 already exists.\nDo you want to replace it?")
            .arg(shownWritten);
    return SoundingWindow::tr("%1 is a link to %2, which already exists.\n"
                              "Do you want to replace %2?")
        .arg(QDir::toNativeSeparators(chosen), shownWritten);
}

// The lines naming the sounding and reading a level keep room for the marks over capitals ("Ö"),
// which reach past the font's line in some fonts. They are drawn as plain labels: one whose text
// can be selected cuts whatever reaches above the line.
void showWhole(QLabel* label, const QString& text) {
    label->setText(text);
    // The margins depend on the letters in the text, so they are worked out anew with each text
    // instead of once for the label.
    label->setContentsMargins(widgets::inkOverhang(label, text));
}

// Rows stand in the catalogue's order, and fillIndices() and selectedValue() use the row number as
// an index into it. Sorting or filtering the rows would break that match.
QStringList indexNames() {
    QStringList names;
    for (const sounding::IndexEntry& entry : sounding::indexCatalogue())
        names << QCoreApplication::translate("Sounding", entry.name);
    return names;
}

// Used both in the source line and as the title of the skew-T. The time is left out when the
// sounding gives none, and a missing station gets a substitute text.
QString stationAndTime(const sounding::Sounding& sounding) {
    const QString station =
        sounding.station.isEmpty() ? SoundingWindow::tr("Unknown station") : sounding.station;
    if (!sounding.time)
        return station;
    return SoundingWindow::tr("%1, %2 UTC")
        .arg(station, sounding.time->toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
}

} // namespace

// The dialogs and module folders of normal use, bundled so that a caller can hand the window other
// functions instead. An empty path from either function means that nothing was chosen.
SoundingWindowServices standardServices() {
    return {
        [](QWidget* parent) {
            return QFileDialog::getOpenFileName(
                parent, SoundingWindow::tr("Open Sounding"), QString(),
                SoundingWindow::tr("Soundings (*.html *.htm *.txt *.csv *.BNA);;All files (*)"));
        },
        [](QWidget* parent) {
            QString filter;
            // The window asks before replacing a file, once it knows the name it will write.
            const QString path = QFileDialog::getSaveFileName(
                parent, SoundingWindow::tr("Save Picture"), QString(),
                SoundingWindow::tr("PNG picture (*.png);;SVG drawing (*.svg)"), &filter,
                QFileDialog::DontConfirmOverwrite);
            return chosenPicturePath(path, filter);
        },
        standardSvgModuleFolders()};
}

SoundingWindow::SoundingWindow(desktop::MessageSink& messages, const QIcon& icon,
                               SoundingWindowServices services)
    : m_messages(messages), m_services(std::move(services)) {
    // The order matters: the accessible support for diagrams is installed before buildControls()
    // creates them, and fillIndices() needs the table that buildControls() makes. With no sounding
    // yet, it blanks the cells and sizes the columns.
    widgets::setUpReferenceWindow(this, QStringLiteral("SoundingWindow"), tr("Analyse Sounding"),
                                  icon, windowPlace);
    installDiagramAccessible();
    buildControls();
    fillIndices();
    widgets::closeWithEscapeAndCtrlW(this);
}

void SoundingWindow::buildControls() {
    // The object name identifies the button independently of its caption, which changes with the
    // language.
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
    // Connected after the list is filled, because adding the first entry changes the current index
    // and would call analyse() while the window is half built.
    connect(m_parcel, &QComboBox::currentIndexChanged, this, &SoundingWindow::analyse);

    m_source = new QLabel(this);
    showWhole(m_source, tr("Open a sounding's file, or copy one and paste it."));
    m_source->setObjectName(QStringLiteral("lblSource"));
    m_source->setAccessibleDescription(tr("The sounding shown"));

    // The tables come before the splitter, which takes m_tables as its first pane.
    buildTables();

    m_skewT = new SkewT(this);
    m_skewT->setAccessibleName(tr("Skew-T log-p diagram"));
    m_hodograph = new Hodograph(this);
    m_hodograph->setAccessibleName(tr("Hodograph"));
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setAccessibleName(tr("Tables and diagrams"));
    splitter->addWidget(m_tables);
    splitter->addWidget(m_skewT);
    splitter->addWidget(m_hodograph);
    // Extra width goes to the skew-T and the hodograph at 2 to 1. The tables keep a stretch of 0,
    // and fitIndexColumns() gives them their width.
    splitter->setStretchFactor(1, 2);
    splitter->setStretchFactor(2, 1);
    splitter->setChildrenCollapsible(false);
    // The first divider, before the first pane, is never shown.
    splitter->handle(1)->setAccessibleName(tr("Divider between the tables and the skew-T"));
    splitter->handle(2)->setAccessibleName(tr("Divider between the skew-T and the hodograph"));
    m_splitter = splitter;

    m_readOut = new QLabel(this);
    m_readOut->setObjectName(QStringLiteral("lblReadOut"));
    m_readOut->setAccessibleDescription(tr("The level marked on the skew-T diagram"));
    connect(m_skewT, &SkewT::readOutChanged, this, &SoundingWindow::showReadOut);

    m_notes = new QLabel(this);
    m_notes->setObjectName(QStringLiteral("lblNotes"));
    m_notes->setAccessibleDescription(tr("What could not be read or worked out"));
    m_notes->setWordWrap(true);
    m_notes->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_send = button("cmdSend", tr("Send to &Severe Page"), &SoundingWindow::sendSelected);
    // Sending needs a selected index that has a value and a counterpart on the Severe page; saving
    // needs a sounding. Neither exists yet.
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
    layout->addWidget(m_readOut);
    layout->addWidget(m_notes);
    layout->addLayout(bottom);
    open->setFocus();
}

// The indices, the severe-weather parameters and the levels, one page each.
void SoundingWindow::buildTables() {
    m_tables = new QTabWidget(this);
    m_tables->setObjectName(QStringLiteral("tabTables"));
    m_tables->setAccessibleName(tr("Tables"));
    auto* indexPage = new QWidget(m_tables);
    // The table is filled with its rows at once and the values come later, so the list of indices
    // is visible before a sounding is read.
    m_indices = makeNamedRowTable(indexPage, "tblIndices", tr("Indices"), tr("Index"), indexNames(),
                                  {tr("Value"), tr("Unit"), tr("Severe page band")});
    // A band too long for its column takes a second line rather than losing its end.
    m_indices->setWordWrap(true);
    connect(m_indices, &QTableWidget::itemSelectionChanged, this,
            &SoundingWindow::selectionChanged);
    auto* indexLayout = new QVBoxLayout(indexPage);
    indexLayout->addWidget(
        makeTableCaption(indexPage, tr("Stability indices of the chosen parcel"), m_indices));
    indexLayout->addWidget(m_indices, 1);
    indexPage->setAccessibleName(tr("Indices"));
    m_tables->addTab(indexPage, tr("&Indices"));
    m_severePanel = new SeverePanel(m_tables);
    m_severePanel->setAccessibleName(tr("Severe weather"));
    m_tables->addTab(m_severePanel, tr("Se&vere Weather"));
    m_levels = makeLevelTable(m_tables);
    // A null sounding stands for the empty table; analyse() passes the real one.
    fillLevelTable(m_levels, nullptr);
    m_tables->addTab(m_levels, tr("&Levels"));
    // The pages' stack, a part of the tab widget that assistive tools also meet.
    m_tables->findChild<QStackedWidget*>()->setAccessibleName(tr("Tables"));
    m_tables->tabBar()->setAccessibleName(tr("Table pages"));
    // eventFilter() compares the watched object with m_tables->widget(0), so the indices' page has
    // to stay the first tab.
    indexPage->installEventFilter(this);
}

// A tab widget lays out only the page it shows: the hidden page takes the shown one's place
// too, so that its texts have their room before it is shown, as a check of them expects.
bool SoundingWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == m_tables->widget(0)) {
        m_severePanel->setGeometry(m_tables->widget(0)->geometry());
        // Setting the panel's geometry does not by itself lay out a hidden page's contents, so its
        // layout is run by hand on the new rectangle.
        m_severePanel->layout()->setGeometry(m_severePanel->rect());
        m_levels->setGeometry(m_tables->widget(0)->geometry());
    }
    // The event is passed on, so the page still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

// An empty text means that no level is marked: the hint takes its place once there is a sounding,
// and the line stays blank before that.
void SoundingWindow::showReadOut(const QString& text) {
    showWhole(m_readOut,
              text.isEmpty() && m_sounding
                  ? tr("Point at the skew-T diagram, or press Up or Down in it, to read a level.")
                  : text);
}

void SoundingWindow::openFile() {
    const QString path = m_services.chooseSounding(this);
    // A cancelled dialog gives an empty path, and the sounding shown stays as it is.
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
    // Made at the first use as a child of the window, which therefore deletes it. Making the
    // connection here as well keeps it to one, so that a fetched sounding is shown once however
    // often the dialog is opened.
    if (!m_fetch) {
        m_fetch = new SoundingFetch(this);
        connect(m_fetch, &SoundingFetch::soundingFetched, this,
                [this](const QString& text, const QString& name) {
                    // Fetched text takes the same way as pasted text; the name goes along because
                    // it carries the station and the time.
                    showRead(sounding::readSounding(text, name));
                });
    }
    m_fetch->show();
    m_fetch->raise();
    m_fetch->activateWindow();
}

void SoundingWindow::showRead(const sounding::SoundingRead& read) {
    // A failed read leaves m_sounding alone, so the former sounding and its analysis stay on show
    // behind the message.
    if (!read.value) {
        complain(read.problem);
        return;
    }
    m_sounding = read.value;
    analyse();
}

void SoundingWindow::analyse() {
    // The parcel can be chosen before a sounding is open; the choice is then read from the list by
    // the first analysis.
    if (!m_sounding)
        return;
    // The list's position is cast straight to ParcelKind, so the entries of parcelCaptions and the
    // enumerators must keep the same order.
    m_analysis = sounding::analyseSounding(
        *m_sounding, static_cast<sounding::ParcelKind>(m_parcel->currentIndex()));
    const QString title = stationAndTime(*m_sounding);
    showWhole(m_source, tr("%1: %n levels", nullptr, int(m_sounding->levels.size())).arg(title));
    m_severe = sounding::analyseSevere(*m_sounding);
    // Notes of the reader and of both analyses share one line, which is hidden when there are
    // none.
    const QStringList notes = m_sounding->notes + m_analysis.notes + m_severe.notes;
    m_notes->setText(notes.join(u' '));
    m_notes->setVisible(!notes.isEmpty());
    // The content holds the addresses of members that live as long as the window. They are
    // assigned in place, so setContent() has to be called after each analysis to tell the view
    // that what they hold has changed.
    m_skewT->setContent({&*m_sounding, &m_analysis, title});
    m_hodograph->setContent(hodographContent(*m_sounding, m_severe));
    m_severePanel->setParameters(&m_severe);
    fillLevelTable(m_levels, &*m_sounding);
    // The description reads the hodograph's content, so it comes after setContent() above.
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
        // Blank cells mean that no sounding is open, while "none" means that this sounding has no
        // value for the index.
        const QString shown =
            value ? numbers::formatNumber(*value, numbers::NumberPattern::TwoDecimals, locale)
                  : (m_sounding ? tr("none") : QString());
        // The band the Severe page names for the value once it is sent there, as a whole number.
        const QString band =
            value && entry.severe
                ? calculators::severeBand(*entry.severe, numbers::roundedWhole(*value))
                      .value_or(QString())
                : QString();
        setCellText(m_indices, row, ValueColumn, shown, Qt::AlignRight | Qt::AlignVCenter);
        setCellText(m_indices, row, UnitColumn, value ? QString::fromUtf8(entry.unit) : QString());
        setCellText(m_indices, row, BandColumn, band);
    }
    fitIndexColumns();
    // The selected row may have gained or lost its value without the selection changing, which
    // emits no signal, so the button is brought up to date here.
    selectionChanged();
}

// Every column in view: the tables take the room of the indices' columns, the diagrams the rest.
void SoundingWindow::fitIndexColumns() {
    m_indices->resizeColumnsToContents();
    // The cap comes after the columns are fitted, which would undo it, and before the rows are,
    // since a wrapped band's height depends on the column's width.
    m_indices->setColumnWidth(BandColumn, std::min(m_indices->columnWidth(BandColumn), widestBand));
    const int rowHeight = m_indices->verticalHeader()->defaultSectionSize();
    m_indices->resizeRowsToContents();
    for (int row = 0; row < m_indices->rowCount(); ++row)
        m_indices->setRowHeight(row, std::max(rowHeight, m_indices->rowHeight(row)));
    // The room for the scroll bar is counted whether or not it is showing, so that its appearance
    // does not hide part of the last column.
    int tableWidth = 2 * m_indices->frameWidth() +
                     m_indices->verticalScrollBar()->sizeHint().width() +
                     m_indices->verticalHeader()->sizeHint().width();
    for (int column = 0; column < Columns; ++column)
        tableWidth += m_indices->columnWidth(column);
    m_indices->setMinimumWidth(tableWidth);
    // Asked after the table's minimum is set, so that the tab widget's hint can take it into
    // account along with its own frame.
    const int width = m_tables->minimumSizeHint().width();
    const int rest = std::max(m_splitter->width() - width, 2);
    // The hodograph gets two fifths of the rest but no more than the splitter's height, as a wider
    // pane would be wider than it is tall. With 900 left and a height of 600 it gets 360 and the
    // skew-T 540; with a height of 300 it gets 300 and the skew-T 600.
    const int hodograph = std::min(m_splitter->height(), rest * 2 / 5);
    // The lower limits keep the sizes positive before the window has its real size, when the rest
    // may be nothing.
    m_splitter->setSizes({width, std::max(rest - hodograph, 1), std::max(hodograph, 1)});
}

// Gives assistive tools the diagrams in words. It needs m_sounding to be set, which analyse()
// makes sure of.
void SoundingWindow::describeDiagram() {
    m_skewT->setAccessibleDescription(
        skewTDescription(*m_sounding, m_analysis, m_severe, m_parcel->currentText()));
    m_hodograph->setAccessibleDescription(hodographDescription(m_hodograph->content(), m_severe));
}

// Returns the value that can be sent and writes its Severe page counterpart to `index`. A returned
// value implies that `index` is set; without a selection or a sounding `index` is left untouched.
std::optional<double>
SoundingWindow::selectedValue(std::optional<calculators::SevereIndex>& index) const {
    const QList<QTableWidgetItem*> selected = m_indices->selectedItems();
    if (selected.isEmpty() || !m_sounding)
        return std::nullopt;
    // The row of any selected cell will do, as it is the position in the catalogue.
    const sounding::IndexEntry& entry = sounding::indexCatalogue()[size_t(selected.front()->row())];
    index = entry.severe;
    return index ? m_analysis.indices.*entry.value : std::nullopt;
}

void SoundingWindow::selectionChanged() {
    std::optional<calculators::SevereIndex> index;
    // The button is enabled by the same test that sendSelected() makes, so the two cannot disagree
    // about what can be sent.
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
    // Links are resolved first, so the check for an existing file, the question and the save all
    // concern the file that is really written.
    const QString path = writtenFile(chosen);
    // The file dialog was told not to confirm, and its name may since have gained an ending, so
    // this is the one question before a file is replaced. Declining it ends the save with nothing
    // written.
    if (QFileInfo::exists(path) &&
        !m_messages.ask(this, replaceQuestion(chosen, path), tr("Save Picture")))
        return;
    const system::Outcome<void> saved =
        saveSoundingPicture(path, {m_skewT->content(), m_hodograph->content()}, m_skewT->size(),
                            palette(), m_services.svgModuleFolders);
    if (!saved)
        complain(saved.problem);
}

void SoundingWindow::complain(const QString& text) {
    m_messages.show(this, text, tr("Analyse Sounding"));
}

} // namespace nimbrel::soundingwindow
