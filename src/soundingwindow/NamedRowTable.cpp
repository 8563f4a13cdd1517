// SPDX-License-Identifier: MIT
#include "soundingwindow/NamedRowTable.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace nimbrel::soundingwindow {

// Builds read-only tables whose rows are named in the vertical header, with helpers for a caption
// and for cell texts. makeNamedRowTable() fixes the row height from the font and lets one whole
// row be selected at a time. Tab moves on to the next widget instead of walking the cells. Row
// names may be empty at first, as long as the caller adds rows before it calls setCellText().
QTableWidget* makeNamedRowTable(QWidget* parent, const char* objectName,
                                const QString& accessibleName, const QString& rowHeading,
                                const QStringList& rowNames, const QStringList& columnNames) {
    auto* table = new QTableWidget(int(rowNames.size()), int(columnNames.size()), parent);
    table->setObjectName(QString::fromLatin1(objectName));
    table->setAccessibleName(accessibleName);
    table->setHorizontalHeaderLabels(columnNames);
    table->setVerticalHeaderLabels(rowNames);
    table->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    table->setCornerButtonEnabled(false);
    // The corner is a button of the table's own, which selects nothing here.
    for (QAbstractButton* corner : table->findChildren<QAbstractButton*>())
        corner->setAccessibleName(rowHeading);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    return table;
}

// The text also becomes the table's accessible description, replacing one set earlier. As its
// buddy, the table takes the focus when a mnemonic in the caption is pressed.
QLabel* makeTableCaption(QWidget* parent, const QString& text, QTableWidget* table) {
    auto* caption = new QLabel(text, parent);
    caption->setWordWrap(true);
    caption->setBuddy(table);
    table->setAccessibleDescription(text);
    return caption;
}

void setCellText(QTableWidget* table, int row, int column, const QString& text,
                 Qt::Alignment alignment) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    // The tooltip shows the whole text when the column is too narrow for it.
    item->setToolTip(text);
    item->setTextAlignment(alignment);
    // The table takes ownership and deletes the item that was in the cell, so filling it again
    // leaves nothing behind.
    table->setItem(row, column, item);
}

} // namespace nimbrel::soundingwindow
