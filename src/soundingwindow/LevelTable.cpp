// SPDX-License-Identifier: MIT
#include "soundingwindow/LevelTable.h"

#include "numbers/NumberFormat.h"
#include "soundingwindow/NamedRowTable.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableWidget>

namespace nimbrel::soundingwindow {
namespace {

// Builds the table of a sounding's levels and refills it on demand. makeLevelTable() sets five
// columns and no rows; fillLevelTable() then sizes the table and writes cells by column index, so
// its indexes must follow the order of the headings. The pressure is no cell but the heading of
// its row. A null sounding leaves the table without rows.
QString text(const char* source) {
    return QCoreApplication::translate("nimbrel::soundingwindow::SoundingWindow", source);
}

// An absent value gives empty text, so it cannot be mistaken for a reported 0.
QString shown(const std::optional<double>& value, numbers::NumberPattern pattern) {
    return value ? numbers::formatNumber(*value, pattern) : QString();
}

} // namespace

QTableWidget* makeLevelTable(QWidget* parent) {
    QTableWidget* table = makeNamedRowTable(
        parent, "tblLevels",
        text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow", "Levels")),
        text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow", "Pressure")), {},
        {text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow", "Height (m)")),
         text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow", "Temperature (°C)")),
         text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow", "Dewpoint (°C)")),
         text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow", "Wind from (°)")),
         text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow", "Wind speed (kt)"))});
    // The pressures' column, and the corner above it, as wide as a pressure before a sounding
    // fills it.
    table->verticalHeader()->setMinimumWidth(
        table->fontMetrics().horizontalAdvance(QStringLiteral("1000.0 hPa")) + 12);
    // updateGeometries() is a protected slot, so it is called by name. It lays the headers out
    // again with the new minimum width.
    QMetaObject::invokeMethod(table, "updateGeometries");
    table->setAccessibleDescription(text(QT_TRANSLATE_NOOP(
        "nimbrel::soundingwindow::SoundingWindow", "The levels as the sounding reports them")));
    return table;
}

void fillLevelTable(QTableWidget* table, const sounding::Sounding* sounding) {
    using numbers::NumberPattern;
    // Must outlive the reference below. It lets a null sounding take the same path as one without
    // levels.
    const std::vector<sounding::SoundingLevel> none;
    const std::vector<sounding::SoundingLevel>& levels = sounding ? sounding->levels : none;
    // Comes before the loop, because a cell can be set only in a row that exists. A shorter
    // sounding drops the surplus rows here.
    table->setRowCount(int(levels.size()));
    QStringList pressures;
    constexpr Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    for (int row = 0; row < table->rowCount(); ++row) {
        const sounding::SoundingLevel& level = levels[size_t(row)];
        pressures << text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow", "%1 hPa"))
                         .arg(numbers::formatNumber(level.pressure, NumberPattern::OneDecimal));
        setCellText(table, row, 0, shown(level.height, NumberPattern::Whole), right);
        setCellText(table, row, 1, shown(level.temperature, NumberPattern::OneDecimal), right);
        setCellText(table, row, 2, shown(level.dewpoint, NumberPattern::OneDecimal), right);
        setCellText(table, row, 3, shown(level.windDirection, NumberPattern::Whole), right);
        setCellText(table, row, 4, shown(level.windSpeed, NumberPattern::Whole), right);
    }
    // Labels are matched to rows by position, and the loop added one per row in order.
    table->setVerticalHeaderLabels(pressures);
    // Follows the filling, since the widths are measured from the new texts.
    table->resizeColumnsToContents();
}

} // namespace nimbrel::soundingwindow
