// SPDX-License-Identifier: MIT
#pragma once

#include "geometry/Twips.h"

#include <QList>
#include <QString>

namespace nimbrel::reference {

// One fixed label of a reference window: its name, designed place, caption and tool tip.
struct FixedLabel {
    QString name;
    geometry::TwipsBox box;
    QString caption;
    QString toolTip;
};

// A table drawn as one label per row, the columns laid out with runs of blanks.
struct LabelTable {
    FixedLabel heading;
    QList<FixedLabel> rows;
};

} // namespace nimbrel::reference
