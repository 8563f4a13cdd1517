// SPDX-License-Identifier: MIT
#include "observationwindow/CategoryBadge.h"

#include "observations/GroupMeanings.h"
#include "observationwindow/CategoryColours.h"

#include <QPainter>

namespace nimbrel::observationwindow {

CategoryBadge::CategoryBadge(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("lblFlightCategory"));
    setAccessibleDescription(tr("Flight category"));
    setAlignment(Qt::AlignCenter);
    QFont bold = font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.5);
    setFont(bold);
    setMargin(fontMetrics().height() / 3);
    setVisible(false);
}

void CategoryBadge::setCategory(std::optional<observations::FlightCategory> category) {
    m_category = category;
    setText(category ? observations::GroupMeanings::categoryName(*category) : QString());
    setAccessibleName(text());
    setToolTip(category ? observations::GroupMeanings::flightCategory(*category) : QString());
    setVisible(category.has_value());
}

// The colours come from the palette as it is, light or dark; the label's own text colour is
// left alone so that the palette says which it is.
void CategoryBadge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const CategoryColours colours = categoryColours(m_category, palette());
    painter.fillRect(rect(), colours.fill);
    painter.setPen(colours.text);
    painter.drawText(contentsRect(), Qt::AlignCenter, text());
}

} // namespace nimbrel::observationwindow
