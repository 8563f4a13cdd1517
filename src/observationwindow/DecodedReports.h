// SPDX-License-Identifier: MIT
#pragma once

#include "observations/ReportSplitter.h"
#include "observations/ReportText.h"
#include "observations/ReportValues.h"
#include "stations/StationTable.h"

#include <QAbstractItemModel>
#include <QCache>
#include <QColor>
#include <QFont>

namespace nimbrel::observationwindow {

// The fixed-pitch font reports and groups are shown in.
QFont reportFont();

// The decoded reports as a tree: each report, under it its groups and what they mean, and what
// follows from it under "Derived", each line named by what it gives. A screen reader reads the
// first cell of a row with the second: a group with its meaning. Only each report's text is kept; a
// report is decoded again when its groups are asked for, a few kept at a time, so a paste of many
// megabytes takes little more memory than its text.
class DecodedReports : public QAbstractItemModel {
    Q_OBJECT

public:
    static constexpr int notUnderstoodRole = Qt::UserRole + 1;

    // The reports' stations are named from `stations`, read on the first decode.
    explicit DecodedReports(stations::StationTableOnDemand& stations, QObject* parent = nullptr);

    // Decodes `raw` and adds it; returns it decoded.
    const observations::Report& append(const observations::RawReport& raw);
    // Makes the rows of the reports appended since the last call known to the views.
    void publish();
    void clear();

    qsizetype reportCount() const { return m_entries.size(); }
    const observations::Report& report(qsizetype index) const;
    // The Derived row of a report, or none where nothing follows from it.
    QModelIndex derivedRow(int report) const;
    // The report a row belongs to.
    static int reportOf(const QModelIndex& index);

    void setNotUnderstoodColour(const QColor& colour);

    // The Group column's name of a line under Derived.
    static QString derivedName(observations::DerivedQuantity quantity);
    // The width the longest of those names takes.
    static int widestDerivedName(const QFontMetrics& metrics);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Entry {
        observations::RawReport raw;
        std::optional<observations::ReportKind> kind;
        int groups = 0;
        bool derived = false; // whether anything follows from it
    };

    QVariant reportData(int report, int column, int role) const;
    QVariant groupData(int report, int row, int column, int role) const;
    QVariant derivedData(int report, int row, int column, int role) const;
    const observations::Report& cached(int report, observations::Report decoded) const;
    const QList<observations::DerivedLine>& derivedLinesOf(int report) const;

    observations::Report decoded(const observations::RawReport& raw) const;

    stations::StationTableOnDemand& m_stations;
    QList<Entry> m_entries;
    qsizetype m_published = 0;
    mutable QCache<int, observations::Report> m_decoded{64};
    mutable QCache<int, QList<observations::DerivedLine>> m_derivedLines{64};
    QFont m_fixed;
    QColor m_notUnderstood;
};

} // namespace nimbrel::observationwindow
