// SPDX-License-Identifier: MIT
#include "observations/WeatherSpells.h"

#include "observations/ReportGroups.h"

#include <QRegularExpression>

namespace nimbrel::observations {

// Checks the whole group against one pattern, then cuts it into spells and each spell into its
// times: RAB12E46RAB56E57 gives two RA spells of two times each. One unreadable weather or
// impossible time rejects the entire group.
std::optional<QList<WeatherSpell>> readWeatherSpells(QStringView group) {
    // The weather's letters end where a B or an E with two or four digits begins.
    static const QRegularExpression whole(
        QStringLiteral("^(?:[A-Z+-]+?(?:[BE](?:\\d{4}|\\d{2}))+)+$"));
    // This search is unanchored and would skip stray characters, so it relies on the whole match
    // made first.
    static const QRegularExpression spell(
        QStringLiteral("([A-Z+-]+?)((?:[BE](?:\\d{4}|\\d{2}))+)"));
    static const QRegularExpression time(QStringLiteral("([BE])(\\d{2})(\\d{2})?"));
    if (!whole.match(group).hasMatch())
        return std::nullopt;
    QList<WeatherSpell> spells;
    for (const QRegularExpressionMatch& s : spell.globalMatch(group)) {
        const auto weather = readWeather(s.capturedView(1));
        if (!weather)
            return std::nullopt;
        WeatherSpell read{*weather, {}};
        for (const QRegularExpressionMatch& t : time.globalMatch(s.capturedView(2))) {
            const int first = *number(t.capturedView(2));
            const auto second = t.hasCaptured(3) ? number(t.capturedView(3)) : std::nullopt;
            // Four digits are hour and minute, two are a minute alone: B24 passes as minute 24,
            // while B2400 fails on its hour.
            if ((second ? *second : first) > 59 || (second && first > 23))
                return std::nullopt;
            read.times.append({t.capturedView(1) == u"B",
                               second ? std::optional(first) : std::nullopt,
                               second ? *second : first});
        }
        spells.append(read);
    }
    return spells;
}

} // namespace nimbrel::observations
