// SPDX-License-Identifier: MIT
#include "observationwindow/TimelineAccessible.h"

#include "observationwindow/TafTimelineView.h"
#include "observationwindow/TimelineTexts.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace nimbrel::observationwindow {
namespace {

// A null view and a view without a timeline both count as zero rows, so a row checked against this
// count can be looked up without testing for either.
int periodCount(const TafTimelineView* view) {
    return view && view->timeline() ? int(view->timeline()->periods.size()) : 0;
}

// The end is excluded: a period from 0 to 60 holds minute 59 but not 60, so of two periods that
// meet at 60 only the later one holds it. The row must be below periodCount(), since neither the
// timeline nor the index is tested here.
bool holds(const TafTimelineView* view, int row, int minute) {
    const observations::TimelinePeriod& period = view->timeline()->periods[row];
    return period.fromMinute <= minute && minute < period.toMinute;
}

bool holdsCursor(const TafTimelineView* view, int row) {
    return holds(view, row, view->cursorMinute());
}

// One cell. It lives as long as the table's own interface, which owns it.
class CellAccessible final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CellAccessible(TafTimelineView* view, int row, int column)
        : m_view(view), m_row(row), m_column(column) {}

    // The cell stores a row number, not a period. It turns invalid when a new timeline has too few
    // rows or the view is gone, and otherwise describes whatever period now stands in that row.
    bool isValid() const override { return m_row < periodCount(m_view); }
    // A cell has no QObject of its own; events reach it through the view and a child index, as in
    // timelineCursorMoved().
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return table(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!isValid() || t != QAccessible::Name)
            return {};
        return TimelineTexts::cell(m_view->report(), m_view->timeline()->periods[m_row], m_column);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid())
            return {};
        // All five cells of a row report the band of the whole period, moved from widget to screen
        // coordinates.
        const QRect band = m_view->bandRect(m_row);
        return {m_view->mapToGlobal(band.topLeft()), band.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        // This test has to come before isVisible(), which would otherwise be called through a null
        // view.
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.selected = isSelected();
        state.readOnly = true;
        state.invisible = !m_view->isVisible();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return isValid() && holdsCursor(m_view, m_row); }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override {
        return QAccessible::queryAccessibleInterface(m_view);
    }

private:
    // Clears itself when the view is destroyed, which isValid() then sees as zero rows.
    QPointer<TafTimelineView> m_view;
    int m_row;
    int m_column;
};

// Presents the view as a table. Row count, selection and rectangles are read from the view at each
// call, so a new report needs no rebuilding here; only the cells already handed out are kept, in
// m_cells.
class TableAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TableAccessible(TafTimelineView* view) : QAccessibleWidget(view, QAccessible::Table) {}
    ~TableAccessible() override {
        // Deleting through the id also removes the cell from Qt's registry, so a cell must not be
        // deleted anywhere else.
        for (QAccessible::Id id : std::as_const(m_cells))
            QAccessible::deleteAccessibleInterface(id);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Children are numbered row by row: with five columns, index 7 is row 1, column 2.
        return cellAt(index / columnCount(), index % columnCount());
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Only cells that cellAt() has handed out can be found. Cells from a longer timeline stay
        // in the hash, so the key is checked too: key 17 gives -1 once three rows, or 15 children,
        // remain.
        for (auto it = m_cells.constBegin(); it != m_cells.constEnd(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key() < childCount() ? it.key() : -1;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The point arrives in screen coordinates, while bandRect() answers in the widget's. A hit
        // gives the row's first cell, as its other cells share the same band.
        const QPoint pos = view()->mapFromGlobal(QPoint(x, y));
        for (int row = 0; row < rowCount(); ++row)
            if (view()->bandRect(row).contains(pos))
                return cellAt(row, 0);
        return nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return nullptr;
        const int index = row * columnCount() + column;
        // A known cell is reused even after the report changes, because the same key stands for
        // the same row and column as long as the column count is constant.
        if (const auto known = m_cells.constFind(index); known != m_cells.constEnd())
            return QAccessible::accessibleInterface(*known);
        auto* cell = new CellAccessible(view(), row, column);
        m_cells.insert(index, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    int selectedCellCount() const override { return selectedRowCount() * columnCount(); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        for (int row : selectedRows())
            for (int column = 0; column < columnCount(); ++column)
                cells << cellAt(row, column);
        return cells;
    }
    QString columnDescription(int column) const override {
        return TimelineTexts::columnHeader(column);
    }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    int columnCount() const override { return TimelineTexts::columnCount; }
    int rowCount() const override { return periodCount(view()); }
    QList<int> selectedColumns() const override { return {}; }
    // Several rows can be selected at once, since a period lying over a prevailing one may hold
    // the same minute.
    QList<int> selectedRows() const override {
        QList<int> rows;
        for (int row = 0; row < rowCount(); ++row)
            if (holdsCursor(view(), row))
                rows << row;
        return rows;
    }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override {
        return row >= 0 && row < rowCount() && holdsCursor(view(), row);
    }
    // The rows follow the cursor; an assistive tool moves it by selecting a row.
    bool selectRow(int row) override {
        if (row < 0 || row >= rowCount())
            return false;
        // The period's first minute is used because its last, toMinute, already lies outside it by
        // the rule in holds(). Other periods that hold this minute count as selected too.
        view()->setCursorMinute(view()->timeline()->periods[row].fromMinute);
        return true;
    }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // The cast holds because the constructor takes nothing but a TafTimelineView.
    TafTimelineView* view() const { return static_cast<TafTimelineView*>(widget()); }

    // Mutable because cellAt() is const yet adds each cell when it is first asked for.
    mutable QHash<int, QAccessible::Id> m_cells; // row * columns + column to registered cell
};

QAccessibleInterface* timelineInterface(const QString& className, QObject* object) {
    // Returning null for other classes leaves the query to Qt's remaining factories.
    if (className == QLatin1String(TafTimelineView::staticMetaObject.className()))
        if (auto* view = qobject_cast<TafTimelineView*>(object))
            return new TableAccessible(view);
    return nullptr;
}

} // namespace

void installTimelineAccessibility() {
    QAccessible::installFactory(timelineInterface);
}

void timelineChanged(TafTimelineView* view) {
    // A reset covers a change in the number of rows as well as in their texts.
    QAccessibleTableModelChangeEvent reset(view, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
}

// Call this after the view has taken its new minute and while it still shows the timeline that
// `fromMinute` belongs to, since both minutes are tested against the present periods.
void timelineCursorMoved(TafTimelineView* view, int fromMinute, widgets::AccessibleUpdate update) {
    if (!update)
        update = QAccessible::updateAccessibility;
    for (int row = 0; row < periodCount(view); ++row) {
        // Moving from 50 to 70 over periods 0 to 60, 60 to 120 and 0 to 120 reports the first two
        // and skips the third, which holds both minutes.
        if (holds(view, row, fromMinute) == holdsCursor(view, row))
            continue;
        for (int column = 0; column < TimelineTexts::columnCount; ++column) {
            QAccessibleEvent selection(view, QAccessible::Selection);
            // This numbering must match TableAccessible::child(), or the event would name the
            // wrong cell.
            selection.setChild(row * TimelineTexts::columnCount + column);
            update(&selection);
        }
    }
}

} // namespace nimbrel::observationwindow
