// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

class QPainter;
class QStyleOptionTab;

namespace nimbrel::widgets {

// A tab strip that wraps its tabs into as many rows as its width needs, like a multi-row tab
// control: every tab stays visible, with no scroll arrows. The row holding the selected tab sits
// next to the page area. Indexes are 1-based.
class TabStrip : public QWidget {
    Q_OBJECT

public:
    explicit TabStrip(QWidget* parent = nullptr);

    void addTab(const QString& caption, const QString& toolTip);
    int count() const { return static_cast<int>(m_tabs.size()); }
    QString caption(int index) const { return m_tabs.at(index - 1).caption; }
    QString toolTip(int index) const { return m_tabs.at(index - 1).toolTip; }
    int selectedIndex() const { return m_selected; }

    // Selects a tab without raising `clicked`, as a program would.
    void setSelectedIndex(int index);
    // Selects a tab and raises `clicked`, as the user does: a click, a key or an assistive tool.
    void userSelects(int index);
    // Selects the tab `step` places after the selected one (before it when negative), wrapping
    // around, as the user's pick: `clicked` is raised.
    void userSteps(int step);

    int rowCount() const;
    QRect tabRect(int index) const;
    int tabAt(const QPoint& pos) const;
    // The part of the strip below the tab headers.
    QRect pageArea() const;

Q_SIGNALS:
    // The user picked a tab, with the mouse or the keyboard.
    void clicked();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Tab {
        QString caption;
        QString toolTip;
        QRect rect;
    };

    int rowOf(int index) const;
    QSize headerSize(const Tab& tab) const;
    // The rows follow the width whenever it is read, shown or not.
    void ensureLayout() const;
    void wrapIntoRows() const;
    void placeRows() const;
    int rowHeight() const;
    void drawFocusMark(QPainter& painter, const QStyleOptionTab& tab) const;

    mutable QList<Tab> m_tabs;
    mutable QList<QList<int>> m_rows; // tab indexes per row, in reading order
    mutable int m_layoutWidth = -1;
    int m_selected = 0;
};

} // namespace nimbrel::widgets
