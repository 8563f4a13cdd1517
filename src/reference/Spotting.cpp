// SPDX-License-Identifier: MIT
#include "reference/Spotting.h"

#include "desktop/Placement.h"
#include "reference/FixedLabels.h"
#include "reference/SpottingTexts.h"

namespace nimbrel::reference {
namespace {

constexpr geometry::TwipsBox pageBox{120, 480, 7695, 5355};

void fillTablePage(QWidget* page, const LabelTable& table) {
    makeCentredLabel(page, table.heading, underlined(desktop::arialFont(9, desktop::Bold)));
    makeFixedLabels(page, table.rows, desktop::arialFont(9));
}

} // namespace

Spotting::Spotting(const QIcon& icon)
    : TabbedReferenceWindow(QStringLiteral("Spotting"), tr("Spotting Reference"), icon,
                            {3315, 2250, 7905, 6300},
                            {{tr("Wind Measurement"), tr("Wind Measurement")},
                             {tr("Hail Measurement"), tr("Hail Measurement")}}) {
    fillTablePage(addPage(pageBox), beaufortTable());
    fillTablePage(addPage(pageBox), hailTable());
    showPage(1);
}

} // namespace nimbrel::reference
