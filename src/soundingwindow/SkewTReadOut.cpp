// SPDX-License-Identifier: MIT
#include "soundingwindow/SkewTReadOut.h"

#include "numbers/NumberFormat.h"
#include "sounding/Thermodynamics.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace nimbrel::soundingwindow {
namespace {

// Turns a pressure on the diagram into words and moves it from level to level. readOutAt()
// collects the profile's values at the pressure into a LevelReadOut, with temperatures changed
// from kelvin to °C, and readOutText() joins those that are present into one line. levelFrom()
// works on the profile's falling list of level pressures and returns one of them, which can then
// be read out in the same way. None of the functions keeps any state.
QString text(const char* source) {
    return QCoreApplication::translate("nimbrel::soundingwindow::SkewT", source);
}

// A missing temperature stays missing instead of turning into a number: 287.15 K becomes 14.0 °C,
// and nullopt stays nullopt.
std::optional<double> celsius(std::optional<double> kelvin) {
    return kelvin ? std::optional<double>(*kelvin - sounding::thermo::zeroCelsius) : std::nullopt;
}

} // namespace

// The values follow the order of the struct's fields, since they are matched by position; four of
// them share a type, so a swap would compile unnoticed.
LevelReadOut readOutAt(const sounding::Profile& profile, double pressure) {
    return {pressure,
            profile.height(pressure),
            profile.heightAboveGround(pressure),
            celsius(profile.temperature(pressure)),
            celsius(profile.dewpoint(pressure)),
            profile.wind(pressure)};
}

QString readOutText(const LevelReadOut& readOut, const QLocale& locale) {
    using numbers::NumberPattern;
    // One formatter for all the numbers, so that they share the caller's locale.
    const auto shown = [&locale](double value, NumberPattern pattern) {
        return numbers::formatNumber(value, pattern, locale);
    };
    QStringList parts{text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SkewT", "%1 hPa"))
                          .arg(shown(readOut.pressure, NumberPattern::Whole))};
    // The height above sea level is shown only together with the height above the ground; when the
    // latter is missing, neither appears.
    if (readOut.height && readOut.heightAboveGround)
        parts << text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SkewT",
                                        "%1 m (%2 m above ground)"))
                     .arg(shown(*readOut.height, NumberPattern::Whole),
                          shown(*readOut.heightAboveGround, NumberPattern::Whole));
    else if (readOut.heightAboveGround)
        parts << text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SkewT", "%1 m above ground"))
                     .arg(shown(*readOut.heightAboveGround, NumberPattern::Whole));
    if (readOut.temperature)
        parts << text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SkewT", "%1 °C"))
                     .arg(shown(*readOut.temperature, NumberPattern::OneDecimal));
    if (readOut.dewpoint)
        parts << text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SkewT", "dewpoint %1 °C"))
                     .arg(shown(*readOut.dewpoint, NumberPattern::OneDecimal));
    if (readOut.wind)
        parts << text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SkewT", "wind %1° %2 kt"))
                     .arg(shown(readOut.wind->direction, NumberPattern::Whole),
                          shown(readOut.wind->speed, NumberPattern::Whole));
    return parts.join(text(QT_TRANSLATE_NOOP("nimbrel::soundingwindow::SkewT", ", ")));
}

// Finds the nearest level strictly beyond `pressure` in the wanted direction, which is the first
// step, then counts the remaining steps by index. The profile must have at least one level, or
// there is nothing to return.
double levelFrom(const sounding::Profile& profile, double pressure, int steps) {
    const std::vector<double>& levels = profile.levelPressures(); // falling
    // A pressure read back from a pixel may miss its level by a hair.
    constexpr double hair = 1e-6;
    long index = 0;
    if (steps > 0) {
        const auto above = std::find_if(levels.begin(), levels.end(), [pressure](double level) {
            return level < pressure - hair;
        });
        // With levels 1000, 850, 700 and 500 and a mark at 775, one step finds 700 at index 2 and
        // adds 0; two steps add 1 and give 500. If no level lies above, the index passes the end
        // and is clamped to the top.
        index = long(above - levels.begin()) + steps - 1;
    } else {
        const auto below = std::find_if(levels.rbegin(), levels.rend(), [pressure](double level) {
            return level > pressure + hair;
        });
        // rend() - below is the found index plus one. From 775, level 850 at index 1 gives 2 - 1 -
        // 1 + 1 = 1 for one step down, so 850 itself. If none lies below, the index turns negative
        // and is clamped to the ground.
        index = long(levels.rend() - below) - 1 + steps + 1;
    }
    return levels[size_t(std::clamp(index, 0L, long(levels.size()) - 1))];
}

} // namespace nimbrel::soundingwindow
