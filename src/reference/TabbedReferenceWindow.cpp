// SPDX-License-Identifier: MIT
#include "reference/TabbedReferenceWindow.h"

#include "desktop/Placement.h"
#include "widgets/PageKeys.h"
#include "widgets/ReferenceWindowFrame.h"
#include "widgets/RoomForText.h"
#include "widgets/TabStrip.h"

#include <QIcon>
#include <QPushButton>
#include <algorithm>

namespace nimbrel::reference {
namespace {

constexpr geometry::TwipsBox stripBox{60, 60, 7815, 5835};
constexpr geometry::TwipsBox closeBox{7080, 5940, 795, 315};
// The pages were designed to begin this far below the strip's top edge: one row of tabs.
constexpr int designedRowsHeight = 420;

} // namespace

TabbedReferenceWindow::TabbedReferenceWindow(const QString& name, const QString& title,
                                             const QIcon& icon, geometry::TwipsBox place,
                                             const QList<TabCaption>& tabs) {
    widgets::setUpReferenceWindow(this, name, title, icon, place);
    m_strip = new widgets::TabStrip(this);
    m_strip->setObjectName(QStringLiteral("TabStrip1"));
    m_strip->setAccessibleName(tr("Pages"));
    m_strip->setFont(desktop::arialFont(8.25));
    desktop::placeTwips(m_strip, stripBox.left, stripBox.top, stripBox.width, stripBox.height);
    for (const TabCaption& tab : tabs)
        m_strip->addTab(tab.caption, tab.toolTip);
    connect(m_strip, &widgets::TabStrip::clicked, this,
            [this] { showPage(m_strip->selectedIndex()); });
    widgets::addPageKeys(this, m_strip);

    m_extraRowsHeight =
        std::max(0, m_strip->pageArea().top() - geometry::twipsToPixels(designedRowsHeight));
    m_strip->resize(m_strip->width(), m_strip->height() + m_extraRowsHeight);
    QPushButton* close = widgets::makeCloseButton(this, QStringLiteral("Command1"), closeBox);
    close->move(close->x(), close->y() + m_extraRowsHeight);
    resize(width(), height() + m_extraRowsHeight);
    // The pages' tables are English in every language; the Close button's caption is not.
    widgets::makeRoomForText(this);
}

QWidget* TabbedReferenceWindow::addPage(geometry::TwipsBox box) {
    auto* page = new QWidget(this);
    m_pages.append(page);
    page->setObjectName(QStringLiteral("troptabs(%1)").arg(m_pages.size()));
    page->setAccessibleName(m_strip->caption(pageCount()));
    desktop::placeTwips(page, box.left, box.top, box.width, box.height);
    page->move(page->x(), page->y() + m_extraRowsHeight);
    return page;
}

void TabbedReferenceWindow::showPage(int index) {
    m_strip->setSelectedIndex(index);
    for (int i = 1; i <= pageCount(); ++i)
        troptabs(i)->setVisible(i == index);
    troptabs(index)->raise();
}

} // namespace nimbrel::reference
