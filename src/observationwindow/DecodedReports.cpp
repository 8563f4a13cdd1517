// SPDX-License-Identifier: MIT
#include "observationwindow/DecodedReports.h"

#include "observations/GroupMeanings.h"
#include "observations/ReportDecoder.h"
#include "observations/ReportText.h"
#include "observationwindow/DecodeObservation.h"

namespace nimbrel::observationwindow {
namespace {

// A row's internal id: 0 for a report; for a row under report r, 2 (r + 1) for a group or the
// Derived row, one more for a line under Derived.
constexpr quintptr groupId(int report) {
    // Report 0 gives 2 and report 3 gives 8, so 0 stays free for the report rows themselves, and
    // the odd number after each id stays free for the lines under that report's Derived row.
    return 2 * (quintptr(report) + 1);
}

// Halving drops the odd bit, so a group and a line under Derived lead back to the same report: 8 /
// 2 - 1 and 9 / 2 - 1 are both 3. An id of 0 would give -1, so callers test for a report row
// first.
constexpr int reportOfId(quintptr id) {
    return int(id / 2) - 1;
}

constexpr bool isDerivedLine(quintptr id) {
    return id % 2 == 1;
}

// How a screen reader reads a row from its first cell: what the row is, then what it says.
QString readAloud(const QString& name, const QString& meaning) {
    return DecodeObservation::tr("%1, %2").arg(name, meaning);
}

// An unknown shape has no reason to show. For the other failures the decoder's own text is
// appended as the reason.
QString meaningOf(const observations::DecodedGroup& group) {
    if (group.understood())
        return group.meaning;
    // The meaning says why where the shape was right but the values cannot be.
    return group.notUnderstood == observations::NotUnderstood::UnknownShape
               ? DecodeObservation::tr("Not understood")
               : DecodeObservation::tr("Not understood: %1").arg(group.meaning);
}

// Used to measure the Group column. A quantity added to the enumeration must be added here and to
// derivedName(), or its name is left out of the width.
constexpr observations::DerivedQuantity derivedQuantities[]{
    observations::DerivedQuantity::Basis,
    observations::DerivedQuantity::RelativeHumidity,
    observations::DerivedQuantity::DewpointDepression,
    observations::DerivedQuantity::WindChill,
    observations::DerivedQuantity::HeatIndex,
    observations::DerivedQuantity::FlightCategory,
    observations::DerivedQuantity::Altimeter,
};

} // namespace

QFont reportFont() {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    // Where the named family is not installed, the hint makes Qt look for another typewriter face.
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

DecodedReports::DecodedReports(stations::StationTableOnDemand& stations, QObject* parent)
    : QAbstractItemModel(parent), m_stations(stations), m_fixed(reportFont()) {}

// Both the first decode and the later ones come through here with the same options. That keeps the
// group count stored in an Entry true for a report decoded again; with other options the rows
// could stop matching the groups.
observations::Report DecodedReports::decoded(const observations::RawReport& raw) const {
    return observations::decodeReport(raw.text, {true, raw.bulletin, m_stations.table()});
}

// The reference returned belongs to the cache, so use it before many more reports are decoded. The
// new report stays out of rowCount() until publish() is called.
const observations::Report& DecodedReports::append(const observations::RawReport& raw) {
    observations::Report report = decoded(raw);
    // The group count and whether anything is derived are stored here, so that rowCount() can
    // answer for a report without decoding it again. The entry has to be filled before the report
    // is moved into the cache below.
    Entry entry{raw, report.kind, int(report.groups.size()),
                !observations::derivedValueLines(report).isEmpty()};
    m_entries.append(std::move(entry));
    return cached(int(m_entries.size() - 1), std::move(report));
}

void DecodedReports::publish() {
    // Without new entries the range below would end before it begins. With 3 rows published and 5
    // entries, rows 3 to 4 are announced.
    if (m_published == m_entries.size())
        return;
    // The rows were held back from the views until now; they learn of them all at once.
    const qsizetype first = m_published;
    m_published = m_entries.size();
    beginInsertRows({}, int(first), int(m_published - 1));
    endInsertRows();
}

void DecodedReports::clear() {
    beginResetModel();
    m_entries.clear();
    m_published = 0;
    // Both caches are keyed by report number, so anything left in them would answer for the next
    // text's reports of the same numbers.
    m_decoded.clear();
    m_derivedLines.clear();
    endResetModel();
}

// Hands the report to the cache, which owns it from then on. Each insertion costs 1 against a
// limit of 64, so the new object is never refused and the pointer is still good after the
// insertion. Later insertions can evict and delete it, which ends the life of the reference
// returned.
const observations::Report& DecodedReports::cached(int report, observations::Report decoded) const {
    auto* kept = new observations::Report(std::move(decoded));
    m_decoded.insert(report, kept);
    return *kept;
}

// A cached report is returned as it is and counts as recently used; one already evicted is decoded
// again from its stored text. The index must lie below reportCount(), as it is not checked here.
const observations::Report& DecodedReports::report(qsizetype index) const {
    if (const observations::Report* kept = m_decoded.object(int(index)))
        return *kept;
    return cached(int(index), decoded(m_entries[index].raw));
}

// The Derived row comes right after the groups: with 7 groups, numbered 0 to 6, it is row 7. Its
// id is the same as the groups' ids, and the row number alone tells it apart.
QModelIndex DecodedReports::derivedRow(int report) const {
    const Entry& entry = m_entries[report];
    return entry.derived ? createIndex(entry.groups, 0, groupId(report)) : QModelIndex();
}

int DecodedReports::reportOf(const QModelIndex& index) {
    if (!index.isValid())
        return -1;
    // For a report row the row number is the report number; for rows deeper in the tree the number
    // has to come from the id.
    return index.internalId() == 0 ? index.row() : reportOfId(index.internalId());
}

// No dataChanged is emitted, so rows already drawn keep their old colour until the view repaints
// them.
void DecodedReports::setNotUnderstoodColour(const QColor& colour) {
    m_notUnderstood = colour;
}

QString DecodedReports::derivedName(observations::DerivedQuantity quantity) {
    switch (quantity) {
    case observations::DerivedQuantity::Basis:
        return DecodeObservation::tr("basis");
    case observations::DerivedQuantity::RelativeHumidity:
        return DecodeObservation::tr("relative humidity");
    case observations::DerivedQuantity::DewpointDepression:
        return DecodeObservation::tr("dewpoint depression");
    case observations::DerivedQuantity::WindChill:
        return DecodeObservation::tr("wind chill");
    case observations::DerivedQuantity::HeatIndex:
        return DecodeObservation::tr("heat index");
    case observations::DerivedQuantity::FlightCategory:
        return DecodeObservation::tr("flight category");
    case observations::DerivedQuantity::Altimeter:
        break;
    }
    return DecodeObservation::tr("altimeter");
}

int DecodedReports::widestDerivedName(const QFontMetrics& metrics) {
    int widest = 0;
    for (const observations::DerivedQuantity quantity : derivedQuantities)
        widest = std::max(widest, metrics.horizontalAdvance(derivedName(quantity)));
    return widest;
}

QModelIndex DecodedReports::index(int row, int column, const QModelIndex& parent) const {
    // rowCount() answers 0 for a parent that cannot have children, so this test also refuses
    // indexes under a plain group or under a line of Derived. The branches below can rely on a
    // parent that has the row.
    if (row < 0 || column < 0 || column > 1 || row >= rowCount(parent))
        return {};
    if (!parent.isValid())
        return createIndex(row, column, quintptr(0));
    if (parent.internalId() == 0)
        return createIndex(row, column, groupId(parent.row()));
    // The parent is a Derived row here, with an even id; one more marks its lines, so 8 gives 9.
    return createIndex(row, column, parent.internalId() + 1);
}

// The parent is worked out from the id alone. For report 3 with 7 groups, id 8 leads to report row
// 3, and id 9 leads to row 7 with id 8, the Derived row. Both are given in column 0, since
// rowCount() allows children only there.
QModelIndex DecodedReports::parent(const QModelIndex& child) const {
    if (!child.isValid() || child.internalId() == 0)
        return {};
    const int report = reportOfId(child.internalId());
    if (!isDerivedLine(child.internalId()))
        return createIndex(report, 0, quintptr(0));
    return createIndex(m_entries[report].groups, 0, groupId(report));
}

int DecodedReports::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid())
        return int(m_published);
    if (parent.column() != 0 || isDerivedLine(parent.internalId()))
        return 0;
    if (parent.internalId() == 0) {
        // Uses the stored counts, so laying out the reports needs no decoding.
        const Entry& entry = m_entries[parent.row()];
        return entry.groups + (entry.derived ? 1 : 0);
    }
    const int report = reportOfId(parent.internalId());
    // Groups and the Derived row share an id, so the row number decides: only the row just past
    // the last group has lines below it.
    if (parent.row() != m_entries[report].groups)
        return 0;
    // Counting these lines may decode the report again if it has left the cache.
    return int(derivedLinesOf(report).size());
}

int DecodedReports::columnCount(const QModelIndex&) const {
    return 2;
}

QVariant DecodedReports::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const quintptr id = index.internalId();
    // The id alone tells the three levels apart: 0 is a report, odd is a line under Derived, and
    // any other is a group or the Derived row.
    if (id == 0)
        return reportData(index.row(), index.column(), role);
    if (isDerivedLine(id))
        return derivedData(reportOfId(id), index.row(), index.column(), role);
    return groupData(reportOfId(id), index.row(), index.column(), role);
}

QVariant DecodedReports::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == 0 ? DecodeObservation::tr("Group") : DecodeObservation::tr("Meaning");
}

QVariant DecodedReports::reportData(int report, int column, int role) const {
    // The kind and the text both come from the entry, so drawing a report row never decodes it.
    const Entry& entry = m_entries[report];
    if (column == 1 && role == Qt::FontRole)
        return m_fixed;
    if (column == 1 && (role == Qt::DisplayRole || role == Qt::ToolTipRole))
        return entry.raw.text;
    if (column != 0)
        return {};
    const QString kind = entry.kind ? observations::GroupMeanings::kindName(*entry.kind)
                                    : DecodeObservation::tr("Report");
    if (role == Qt::DisplayRole)
        return kind;
    if (role == Qt::AccessibleTextRole)
        return readAloud(kind, entry.raw.text);
    return {};
}

QVariant DecodedReports::groupData(int report, int row, int column, int role) const {
    // Must come before the lookup below, as this row number is one past the end of the report's
    // groups.
    if (row == m_entries[report].groups) {
        const QString name = DecodeObservation::tr("Derived");
        const QString meaning = DecodeObservation::tr("What follows from the report");
        if (role == Qt::AccessibleTextRole && column == 0)
            return readAloud(name, meaning);
        if (role != Qt::DisplayRole)
            return {};
        return column == 0 ? name : meaning;
    }
    const observations::DecodedGroup& group = this->report(report).groups[row];
    switch (role) {
    case Qt::DisplayRole:
        return column == 0 ? group.text : meaningOf(group);
    case Qt::AccessibleTextRole:
        return column == 0 ? QVariant(readAloud(group.text, meaningOf(group))) : QVariant();
    case Qt::ToolTipRole:
        return column == 0 ? QVariant(group.text) : QVariant();
    case Qt::FontRole:
        return column == 0 ? QVariant(m_fixed) : QVariant();
    case Qt::ForegroundRole:
        // Until a valid colour has been set, groups not understood are drawn in the view's own
        // colour.
        return group.understood() || !m_notUnderstood.isValid() ? QVariant()
                                                                : QVariant(m_notUnderstood);
    case notUnderstoodRole:
        return !group.understood();
    default:
        return {};
    }
}

QVariant DecodedReports::derivedData(int report, int row, int column, int role) const {
    const QList<observations::DerivedLine>& lines = derivedLinesOf(report);
    if (row >= lines.size())
        return {};
    const observations::DerivedLine& line = lines[row];
    if (role == Qt::DisplayRole)
        return column == 0 ? derivedName(line.quantity) : line.text;
    if (role == Qt::AccessibleTextRole && column == 0)
        return readAloud(derivedName(line.quantity), line.text);
    return {};
}

// Kept apart from the decoded reports, so the lines can outlive the report they were worked out
// from. The cache owns the list, and the reference lasts until the list is evicted or clear() is
// called.
const QList<observations::DerivedLine>& DecodedReports::derivedLinesOf(int report) const {
    if (const QList<observations::DerivedLine>* lines = m_derivedLines.object(report))
        return *lines;
    auto* lines =
        new QList<observations::DerivedLine>(observations::derivedValueLines(this->report(report)));
    m_derivedLines.insert(report, lines);
    return *lines;
}

} // namespace nimbrel::observationwindow
