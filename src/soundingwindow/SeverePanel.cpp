// SPDX-License-Identifier: MIT
#include "soundingwindow/SeverePanel.h"

#include "sounding/SevereCatalogue.h"
#include "soundingwindow/NamedRowTable.h"
#include "soundingwindow/SevereValueText.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

namespace nimbrel::soundingwindow {
namespace {

// Shows a sounding's severe-weather values in two tables, the lifted parcels above and the other
// parameters below. The constructor fixes the rows and columns; setParameters then only rewrites
// the cells and fits their sizes again. The lower table takes its names and its values from the
// same run of catalogue entries, which keeps each name beside its own value. The parameters are
// read during the call and no pointer to them is kept.
constexpr Qt::Alignment rightAligned = Qt::AlignRight | Qt::AlignVCenter;

// The parameters after the parcels: the parcels' own values are in the parcels' table.
size_t firstParameter() {
    const auto& catalogue = sounding::severeCatalogue();
    // Found by key, not by a fixed index, so entries may be added before it. Without that key the
    // result is the catalogue's size, and the lower table has no rows.
    return size_t(std::find_if(catalogue.begin(), catalogue.end(),
                               [](const sounding::SevereEntry& entry) {
                                   return std::strcmp(entry.key, "mu_lpl_hpa") == 0;
                               }) -
                  catalogue.begin());
}

QStringList parameterNames() {
    QStringList names;
    const auto& catalogue = sounding::severeCatalogue();
    for (size_t i = firstParameter(); i < catalogue.size(); ++i)
        names << QCoreApplication::translate("Sounding", catalogue[i].name);
    return names;
}

using ParcelOf = const std::optional<sounding::LiftedParcel> sounding::SevereParameters::*;
// Indexed by the row of the parcels' table, so the order must be that of the row names in the
// constructor, and a row added there needs a member here.
constexpr ParcelOf parcelRows[] = {&sounding::SevereParameters::surface,
                                   &sounding::SevereParameters::mixedLayer,
                                   &sounding::SevereParameters::mostUnstable};

// In the order of the column headings in the constructor; a sixth column would need a sixth value
// here, as the column is the index.
std::array<std::optional<double>, 5> parcelValues(const sounding::LiftedParcel& parcel) {
    return {parcel.cape, parcel.cin, parcel.lclHeight, parcel.lfcHeight, parcel.elHeight};
}

void fitColumns(QTableWidget* table) {
    table->resizeColumnsToContents();
    // Fits the row heights once, then fixes them so that they cannot be dragged. This runs after
    // each fill, so they still follow new texts.
    table->verticalHeader()->resizeSections(QHeaderView::ResizeToContents);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

} // namespace

SeverePanel::SeverePanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SeverePanel"));
    m_parcels = makeNamedRowTable(
        this, "tblParcels", tr("Parcels"), tr("Parcel"),
        {tr("Surface-based"), tr("Mixed-layer (lowest 100 hPa)"),
         tr("Most-unstable (lowest 300 hPa)")},
        {tr("CAPE (J/kg)"), tr("CIN (J/kg)"), tr("LCL (m)"), tr("LFC (m)"), tr("EL (m)")});
    // With both scroll bars off, the table has to ask for room for all its cells, or some would be
    // out of reach.
    m_parcels->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_parcels->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_parcels->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_parameters = makeNamedRowTable(this, "tblSevere", tr("Severe-weather parameters"),
                                     tr("Parameter"), parameterNames(), {tr("Value"), tr("Unit")});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makeTableCaption(
        this, tr("Parcels lifted with the virtual-temperature correction; heights above ground"),
        m_parcels));
    layout->addWidget(m_parcels);
    layout->addWidget(
        makeTableCaption(this, tr("Wind, composite and column parameters"), m_parameters));
    // The stretch gives this table the spare height, while the parcels' table keeps to its
    // content.
    layout->addWidget(m_parameters, 1);
    // Comes last, as it fills both tables, which must exist by then.
    setParameters(nullptr);
}

void SeverePanel::setParameters(const sounding::SevereParameters* severe) {
    fillParcels(severe);
    fillParameters(severe);
}

void SeverePanel::fillParcels(const sounding::SevereParameters* severe) {
    for (int row = 0; row < m_parcels->rowCount(); ++row) {
        // Two kinds of absence: without a sounding this is null and the cells stay empty; with a
        // sounding that lacks the parcel it points to an empty optional, and all five cells read
        // "none".
        const std::optional<sounding::LiftedParcel>* parcel =
            severe ? &(severe->*parcelRows[row]) : nullptr;
        for (int column = 0; column < m_parcels->columnCount(); ++column) {
            QString shown;
            if (parcel)
                shown = *parcel ? wholeOrNone(parcelValues(**parcel)[size_t(column)])
                                : wholeOrNone(std::nullopt);
            setCellText(m_parcels, row, column, shown, rightAligned);
        }
    }
    fitColumns(m_parcels);
}

void SeverePanel::fillParameters(const sounding::SevereParameters* severe) {
    const auto& catalogue = sounding::severeCatalogue();
    for (int row = 0; row < m_parameters->rowCount(); ++row) {
        // The same shift as in parameterNames: were the first parameter entry 15, row 3 would show
        // entry 18.
        const sounding::SevereEntry& entry = catalogue[firstParameter() + size_t(row)];
        // Without a sounding both texts are empty, which clears what the last one left.
        const SevereValueText shown = severe ? severeValueText(entry, *severe) : SevereValueText{};
        setCellText(m_parameters, row, 0, shown.value, rightAligned);
        setCellText(m_parameters, row, 1, shown.unit);
    }
    fitColumns(m_parameters);
}

} // namespace nimbrel::soundingwindow
