// SPDX-License-Identifier: MIT
#include "widgets/TabStripAccessible.h"

#include "widgets/TabStrip.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace nimbrel {
namespace {

// One tab of a strip. It lives as long as the strip's own interface, which owns it.
class TabAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TabAccessible(TabStrip* strip, int index) : m_strip(strip), m_index(index) {}

    bool isValid() const override { return m_strip && m_index <= m_strip->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return m_strip ? m_strip->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_strip);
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
            return m_strip->caption(m_index);
        case QAccessible::Description:
            return m_strip->toolTip(m_index);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect tab = m_strip->tabRect(m_index);
        return {m_strip->mapToGlobal(tab.topLeft()), tab.size()};
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const bool selected = m_strip->selectedIndex() == m_index;
        state.selectable = true;
        state.selected = selected;
        state.focusable = true;
        state.focused = selected && m_strip->hasFocus();
        state.invisible = !m_strip->isVisible();
        state.disabled = !m_strip->isEnabled();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && isValid() && m_strip->isEnabled())
            m_strip->userSelects(m_index);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<TabStrip> m_strip;
    int m_index;
};

class TabStripAccessible final : public QAccessibleWidget {
public:
    explicit TabStripAccessible(TabStrip* strip)
        : QAccessibleWidget(strip, QAccessible::PageTabList) {}
    ~TabStripAccessible() override {
        for (QAccessible::Id id : std::as_const(m_tabs))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return strip()->count(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (const auto known = m_tabs.constFind(index); known != m_tabs.constEnd())
            return QAccessible::accessibleInterface(*known);
        auto* tab = new TabAccessible(strip(), index + 1);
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
        const int index = strip()->tabAt(strip()->mapFromGlobal(QPoint(x, y)));
        return index > 0 ? child(index - 1) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        return strip()->hasFocus() && strip()->selectedIndex() > 0
                   ? child(strip()->selectedIndex() - 1)
                   : nullptr;
    }

private:
    TabStrip* strip() const { return static_cast<TabStrip*>(widget()); }

    mutable QHash<int, QAccessible::Id> m_tabs; // 0-based tab index to registered interface
};

QAccessibleInterface* tabStripInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(TabStrip::staticMetaObject.className()))
        if (auto* strip = qobject_cast<TabStrip*>(object))
            return new TabStripAccessible(strip);
    return nullptr;
}

} // namespace

void installTabStripAccessibility() {
    QAccessible::installFactory(tabStripInterface);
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

} // namespace nimbrel
