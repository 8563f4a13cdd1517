// SPDX-License-Identifier: MIT
#pragma once

#include "geometry/Twips.h"

#include <QList>
#include <QWidget>

namespace nimbrel::widgets {
class TabStrip;
} // namespace nimbrel::widgets

namespace nimbrel::reference {

struct TabCaption {
    QString caption;
    QString toolTip;
};

// A reference window of pages under a tab strip, each page `troptabs(i)` shown by tab i, with a
// "Close" button below. The strip keeps every tab in view by wrapping them into rows; the room
// that the rows take beyond the designed single row moves the pages, the button and the bottom
// of the window down, so no page covers a tab.
class TabbedReferenceWindow : public QWidget {
    Q_OBJECT

public:
    widgets::TabStrip* tabStrip() const { return m_strip; }
    QWidget* troptabs(int index) const { return m_pages.at(index - 1); }
    int pageCount() const { return static_cast<int>(m_pages.size()); }

    // Selects tab `index` (1-based) and brings its page to the front.
    void showPage(int index);

protected:
    TabbedReferenceWindow(const QString& name, const QString& title, const QIcon& icon,
                          geometry::TwipsBox place, const QList<TabCaption>& tabs);

    // The next page, at its designed place under the tab rows.
    QWidget* addPage(geometry::TwipsBox box);

private:
    widgets::TabStrip* m_strip = nullptr;
    QList<QWidget*> m_pages;
    int m_extraRowsHeight = 0;
};

} // namespace nimbrel::reference
