// SPDX-License-Identifier: MIT
#include "soundingwindow/SevereValueText.h"

#include "numbers/NumberFormat.h"

#include <QCoreApplication>
#include <cstring>

namespace nimbrel::soundingwindow {
namespace {

// Turns a catalogue entry into the text of its value and of its unit. severeValueText asks in turn
// whether the entry reads a wind, reads nothing itself (the storm motion's method) or reads a
// number; in each case a missing value becomes "none" without a unit. The locale shapes the
// numbers only, while the words come from the application's translations.
QString text(const char* source) {
    return QCoreApplication::translate("nimbrel::soundingwindow::SoundingWindow", source);
}

// Chooses the decimals by the unit's text, which must not be null: 6.53 °C/km shows 6.5, 1.234 in
// shows 1.23, and a unit not named here gives whole numbers.
numbers::NumberPattern patternFor(const char* unit) {
    if (std::strcmp(unit, "°C/km") == 0 || *unit == '\0')
        return numbers::NumberPattern::OneDecimal;
    if (std::strcmp(unit, "in") == 0)
        return numbers::NumberPattern::TwoDecimals;
    return numbers::NumberPattern::Whole;
}

QString none() {
    return text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow", "none"));
}

} // namespace

QString wholeOrNone(const std::optional<double>& value, const QLocale& locale) {
    return value ? numbers::formatNumber(*value, numbers::NumberPattern::Whole, locale) : none();
}

SevereValueText severeValueText(const sounding::SevereEntry& entry,
                                const sounding::SevereParameters& severe, const QLocale& locale) {
    if (entry.wind) {
        const std::optional<sounding::Wind> wind = entry.wind(severe);
        if (!wind)
            return {none(), {}};
        // A direction of 240.4 and a speed of 34.8 give "240° 35", with the speed's unit apart.
        return {
            text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow", "%1° %2"))
                .arg(numbers::formatNumber(wind->direction, numbers::NumberPattern::Whole, locale),
                     numbers::formatNumber(wind->speed, numbers::NumberPattern::Whole, locale)),
            QString::fromUtf8(entry.unit)};
    }
    // An entry with neither reader is taken for the storm motion's method, so a new entry needs
    // one of the two.
    if (!entry.number) {
        if (!severe.stormMotionMethod)
            return {none(), {}};
        return {*severe.stormMotionMethod == sounding::StormMotionMethod::Bunkers2014
                    ? text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow",
                                             "Bunkers et al. 2014"))
                    : text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SoundingWindow",
                                             "Bunkers et al. 2000")),
                {}};
    }
    const std::optional<double> value = entry.number(severe);
    if (!value)
        return {none(), {}};
    return {numbers::formatNumber(*value, patternFor(entry.unit), locale),
            QString::fromUtf8(entry.unit)};
}

} // namespace nimbrel::soundingwindow
