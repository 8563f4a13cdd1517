// SPDX-License-Identifier: MIT
#include "widgets/TabStripAccessible.h"

#include "widgets/AccessibleRoles.h"
#include "widgets/TabStrip.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QTabBar>

namespace nimbrel::widgets {
namespace {

// What the interfaces read of a row of tabs, with 1-based indexes; 0 is no tab.
template <typename Row> struct Tabs;

template <> struct Tabs<TabStrip> {
    static int count(const TabStrip* row) { return row->count(); }
    static QString caption(const TabStrip* row, int index) { return row->caption(index); }
    static QString toolTip(const TabStrip* row, int index) { return row->toolTip(index); }
    static QRect rect(const TabStrip* row, int index) { return row->tabRect(index); }
    static int selected(const TabStrip* row) { return row->selectedIndex(); }
    static int at(const TabStrip* row, QPoint pos) { return row->tabAt(pos); }
    static void select(TabStrip* row, int index) { row->userSelects(index); }
};

template <> struct Tabs<QTabBar> {
    static int count(const QTabBar* row) { return row->count(); }
    static QString caption(const QTabBar* row, int index) {
        return withoutAccessKey(row->tabText(index - 1));
    }
    static QString toolTip(const QTabBar* row, int index) { return row->tabToolTip(index - 1); }
    static QRect rect(const QTabBar* row, int index) { return row->tabRect(index - 1); }
    static int selected(const QTabBar* row) { return row->currentIndex() + 1; }
    static int at(const QTabBar* row, QPoint pos) { return row->tabAt(pos) + 1; }
    static void select(QTabBar* row, int index) { row->setCurrentIndex(index - 1); }
};

// One tab of a row. It lives as long as the row's own interface, which owns it.
template <typename Row>
class TabAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TabAccessible(Row* row, int index) : m_row(row), m_index(index) {}

    bool isValid() const override { return m_row && m_index <= Tabs<Row>::count(m_row); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_row ? m_row->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_row);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!isValid())
            return {};
        switch (t) {
        case QAccessible::Name:
            return Tabs<Row>::caption(m_row, m_index);
        case QAccessible::Description:
            return Tabs<Row>::toolTip(m_row, m_index);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect tab = Tabs<Row>::rect(m_row, m_index);
        return {m_row->mapToGlobal(tab.topLeft()), tab.size()};
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const bool selected = Tabs<Row>::selected(m_row) == m_index;
        state.selectable = true;
        state.selected = selected;
        state.focusable = true;
        state.focused = selected && m_row->hasFocus();
        state.invisible = !m_row->isVisible();
        state.disabled = !m_row->isEnabled();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && isValid() && m_row->isEnabled())
            Tabs<Row>::select(m_row, m_index);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<Row> m_row;
    int m_index;
};

template <typename Row> class TabRowAccessible final : public QAccessibleWidget {
public:
    explicit TabRowAccessible(Row* row) : QAccessibleWidget(row, QAccessible::PageTabList) {}
    ~TabRowAccessible() override {
        for (QAccessible::Id id : std::as_const(m_tabs))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return Tabs<Row>::count(row()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (const auto known = m_tabs.constFind(index); known != m_tabs.constEnd())
            return QAccessible::accessibleInterface(*known);
        auto* tab = new TabAccessible<Row>(row(), index + 1);
        m_tabs.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (auto it = m_tabs.constBegin(); it != m_tabs.constEnd(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const int index = Tabs<Row>::at(row(), row()->mapFromGlobal(QPoint(x, y)));
        return index > 0 ? child(index - 1) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const int selected = Tabs<Row>::selected(row());
        return row()->hasFocus() && selected > 0 ? child(selected - 1) : nullptr;
    }

private:
    Row* row() const { return static_cast<Row*>(widget()); }

    mutable QHash<int, QAccessible::Id> m_tabs; // 0-based tab index to registered interface
};

template <typename Row>
QAccessibleInterface* rowInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(Row::staticMetaObject.className()))
        if (auto* row = qobject_cast<Row*>(object))
            return new TabRowAccessible<Row>(row);
    return nullptr;
}

} // namespace

void installTabStripAccessibility() {
    QAccessible::installFactory(rowInterface<TabStrip>);
    QAccessible::installFactory(rowInterface<QTabBar>);
}

void notifyTabSelected(TabStrip* strip, int index, AccessibleUpdate update) {
    if (!update)
        update = QAccessible::updateAccessibility;
    if (strip->hasFocus()) {
        QAccessibleEvent focus(strip, QAccessible::Focus);
        focus.setChild(index - 1);
        update(&focus);
    }
    QAccessibleEvent selection(strip, QAccessible::Selection);
    selection.setChild(index - 1);
    update(&selection);
}

} // namespace nimbrel::widgets
