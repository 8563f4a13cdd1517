// SPDX-License-Identifier: MIT
#pragma once

#include "reference/FixedLabel.h"

#include <QStringList>

namespace nimbrel::reference {

// One code table of the NGM MOS window, shown in a message box of its own title.
struct CodeTable {
    QString item;
    QString title;
    QStringList lines;
};

// The sample bulletin, one label per line, top to bottom.
const QList<FixedLabel>& ngmMosSampleLines();

// The code tables in the order of the drop-down list.
const QList<CodeTable>& ngmMosCodeTables();

// The table whose item is exactly `text`, letter case included; none for any other text.
const CodeTable* findCodeTable(const QString& text);

// The message text: every line followed by a line feed except the last.
QString codeTableMessage(const CodeTable& table);

} // namespace nimbrel::reference
