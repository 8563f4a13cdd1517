// SPDX-License-Identifier: MIT
#include "widgets/TabStrip.h"

#include "widgets/PaletteShades.h"
#include "widgets/TabStripAccessible.h"

#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QToolTip>
#include <algorithm>

namespace nimbrel::widgets {

TabStrip::TabStrip(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    installTabStripAccessibility();
}

void TabStrip::addTab(const QString& caption, const QString& toolTip) {
    m_tabs.append({caption, toolTip, {}});
    if (m_selected == 0)
        m_selected = 1;
    m_layoutWidth = -1;
    updateGeometry();
    update();
}

int TabStrip::rowCount() const {
    ensureLayout();
    return static_cast<int>(m_rows.size());
}

QRect TabStrip::tabRect(int index) const {
    ensureLayout();
    return m_tabs.at(index - 1).rect;
}

void TabStrip::setSelectedIndex(int index) {
    if (index < 1 || index > count() || index == m_selected)
        return;
    m_selected = index;
    m_layoutWidth = -1;
    update();
    notifyTabSelected(this, index);
}

int TabStrip::tabAt(const QPoint& pos) const {
    for (int i = 1; i <= count(); ++i)
        if (tabRect(i).contains(pos))
            return i;
    return 0;
}

QRect TabStrip::pageArea() const {
    const int top = rowCount() * rowHeight();
    return {0, top, width(), height() - top};
}

void TabStrip::userSteps(int step) {
    if (count() == 0)
        return;
    userSelects(((m_selected - 1 + step) % count() + count()) % count() + 1);
}

void TabStrip::userSelects(int index) {
    if (index < 1 || index > count())
        return;
    setSelectedIndex(index);
    Q_EMIT clicked();
}

int TabStrip::rowOf(int index) const {
    for (int row = 0; row < static_cast<int>(m_rows.size()); ++row)
        if (m_rows[row].contains(index))
            return row;
    return 0;
}

QSize TabStrip::headerSize(const Tab& tab) const {
    QStyleOptionTab option;
    option.initFrom(this);
    option.shape = QTabBar::RoundedNorth;
    option.text = tab.caption;
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, tab.caption);
    const int hframe = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this);
    const int vframe = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this);
    const QSize contents(text.width() + hframe, text.height() + vframe);
    return style()->sizeFromContents(QStyle::CT_TabBarTab, &option, contents, this);
}

int TabStrip::rowHeight() const {
    int height = 0;
    for (const Tab& tab : m_tabs)
        height = std::max(height, headerSize(tab).height());
    return height;
}

void TabStrip::ensureLayout() const {
    if (m_layoutWidth == width())
        return;
    m_layoutWidth = width();
    wrapIntoRows();
    placeRows();
}

void TabStrip::wrapIntoRows() const {
    m_rows.clear();
    int used = 0;
    for (int i = 1; i <= count(); ++i) {
        const int width = headerSize(m_tabs[i - 1]).width();
        if (m_rows.isEmpty() || (used + width > this->width() && !m_rows.last().isEmpty())) {
            m_rows.append(QList<int>());
            used = 0;
        }
        m_rows.last().append(i);
        used += width;
    }
}

// Rows are stretched to the full width; the selected tab's row moves to the bottom, next to the
// page, and the rows that were below it move up in their order.
void TabStrip::placeRows() const {
    const int height = rowHeight();
    const int selectedRow = rowOf(m_selected);
    const int rows = static_cast<int>(m_rows.size());
    for (int row = 0; row < rows; ++row) {
        const int shown = (row - selectedRow - 1 + 2 * rows) % rows;
        const QList<int>& members = m_rows[row];
        int natural = 0;
        for (int index : members)
            natural += headerSize(m_tabs[index - 1]).width();
        const int extra = std::max(0, width() - natural);
        int x = 0;
        for (qsizetype k = 0; k < members.size(); ++k) {
            Tab& tab = m_tabs[members[k] - 1];
            int w = headerSize(tab).width() + extra / static_cast<int>(members.size());
            if (k == members.size() - 1)
                w = std::max(w, width() - x);
            tab.rect = QRect(x, shown * height, w, height);
            x += w;
        }
    }
}

bool TabStrip::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int index = tabAt(help->pos());
        if (index > 0)
            QToolTip::showText(help->globalPos(), toolTip(index), this, tabRect(index));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void TabStrip::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = pageArea();
    frame.shape = QTabBar::RoundedNorth;
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);

    const QPoint cursor = mapFromGlobal(QCursor::pos());
    for (int i = 1; i <= count(); ++i) {
        QStyleOptionTab option;
        option.initFrom(this);
        option.shape = QTabBar::RoundedNorth;
        option.rect = tabRect(i);
        option.text = caption(i);
        option.position = QStyleOptionTab::Middle;
        option.state.setFlag(QStyle::State_Selected, i == m_selected);
        // The strip draws its own focus mark, below.
        option.state.setFlag(QStyle::State_HasFocus, false);
        option.state.setFlag(QStyle::State_MouseOver, underMouse() && tabRect(i).contains(cursor));
        // Some styles fill far below a selected tab, trusting a tab bar's own edge to clip it;
        // here the page area lies below, so only the seam with the page may be painted over.
        painter.setClipRect(option.rect.adjusted(0, 0, 0, 2));
        painter.drawControl(QStyle::CE_TabBarTab, option);
        if (i == m_selected && hasFocus())
            drawFocusMark(painter, option);
    }
}

// Styles draw their own focus mark faintly, or only after certain keys: the strip draws one of
// its own inside the focused tab, in the highlight colour or a shade of it that stands out enough
// from the tab as the style paints it there, on a light palette or a dark one.
void TabStrip::drawFocusMark(QPainter& painter, const QStyleOptionTab& tab) const {
    const QRect mark = tab.rect.adjusted(3, 3, -4, -3);
    const qreal ratio = devicePixelRatioF();
    QImage painted(tab.rect.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    painted.setDevicePixelRatio(ratio);
    painted.fill(palette().color(backgroundRole()));
    {
        QPainter tabPainter(&painted);
        tabPainter.translate(-tab.rect.topLeft());
        style()->drawControl(QStyle::CE_TabBarTab, &tab, &tabPainter, this);
    }
    // Each side of the mark is measured apart, as a style may shade the tab from top to bottom.
    const QRect ring = mark.translated(-tab.rect.topLeft()).adjusted(-1, -1, 1, 1);
    const QRect sides[] = {{ring.left(), ring.top(), ring.width(), 3},
                           {ring.left(), ring.bottom() - 2, ring.width(), 3},
                           {ring.left(), ring.top(), 3, ring.height()},
                           {ring.right() - 2, ring.top(), 3, ring.height()}};
    QList<QColor> besideMark;
    for (const QRect& side : sides)
        besideMark.append(mostPaintedColour(
            painted.copy(QRectF(side.topLeft() * ratio, side.size() * ratio).toRect())));
    const QColor colour =
        shadeWithContrast(palette().color(QPalette::Highlight), besideMark, focusMarkContrast);
    painter.save();
    painter.setPen(QPen(colour, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(mark);
    painter.restore();
}

void TabStrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        userSelects(tabAt(event->position().toPoint()));
}

void TabStrip::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
        userSteps(-1);
        break;
    case Qt::Key_Right:
        userSteps(1);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TabStrip::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_layoutWidth = -1;
    QWidget::changeEvent(event);
}

} // namespace nimbrel::widgets
