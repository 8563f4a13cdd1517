// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>
#include <Qt>

class QLabel;
class QTableWidget;
class QWidget;

namespace nimbrel::soundingwindow {

// A table a user reads, not edits: each row headed by its name, so that a screen reader reads
// every cell with the name of its row and its column; whole rows are selected one at a time and
// Tab leaves the table. `rowHeading` names the column of the row names, in the table's corner.
QTableWidget* makeNamedRowTable(QWidget* parent, const char* objectName,
                                const QString& accessibleName, const QString& rowHeading,
                                const QStringList& rowNames, const QStringList& columnNames);

// The caption shown above `table`, which also names it to assistive tools as the label of the
// table: Qt's tables offer no caption of their own. `table` must be the caption's sibling.
QLabel* makeTableCaption(QWidget* parent, const QString& text, QTableWidget* table);

// Sets a cell's text, its tip (the whole text, where the column is too narrow for it) and its
// alignment.
void setCellText(QTableWidget* table, int row, int column, const QString& text,
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

} // namespace nimbrel::soundingwindow
