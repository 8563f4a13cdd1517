// SPDX-License-Identifier: MIT
#pragma once

#include "reference/FixedLabel.h"

#include <QStringList>

namespace nimbrel::reference {

// One column of storm names: an optional year heading over a text box.
struct NameColumn {
    FixedLabel heading; // no name when the column has no heading
    FixedLabel box;     // the caption is unused: the box shows the names
    QStringList names;
};

// A page of name lists for one basin.
struct NamePage {
    geometry::TwipsBox place;
    FixedLabel title; // no name when the page has year headings instead
    double titlePointSize;
    bool scrolls;
    QList<NameColumn> columns;
};

// The seven basins' pages, in the order of the tabs.
const QList<NamePage>& stormNamePages();

const LabelTable& saffirSimpsonTable();
const FixedLabel& saffirSimpsonExplanation();

// The text of a name box: every name followed by a carriage return and a line feed.
QString nameListText(const QStringList& names);

} // namespace nimbrel::reference
