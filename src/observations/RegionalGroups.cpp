// SPDX-License-Identifier: MIT
#include "observations/RegionalGroups.h"

#include "observations/ReportCodes.h"
#include "observations/ReportGroups.h"

namespace nimbrel::observations {

// Reads one word of a report body as a colour state, a sea surface or a layer of icing or
// turbulence. The three readers share no state; each cuts its word at fixed places or markers,
// checks the pieces and returns none at the first that does not fit. Where slashes may stand for a
// missing figure, the member is left unset.
std::optional<Colour> readColour(QStringView group) {
    const bool black = group.startsWith(u"BLACK");
    const auto state = colourStateOf(black ? group.sliced(5) : group);
    if (!state)
        return std::nullopt;
    return Colour{*state, black};
}

std::optional<SeaSurface> readSeaSurface(QStringView group) {
    // W19/S3 has its mark at 4, so the temperature is the two characters 19 and the figure is 3.
    const qsizetype mark = std::max(group.lastIndexOf(u'S'), group.lastIndexOf(u'H'));
    if (!group.startsWith(u'W') || mark < 3 || group[mark - 1] != u'/')
        return std::nullopt;
    const QStringView temperature = group.sliced(1, mark - 2);
    const QStringView figure = group.sliced(mark + 1);
    const bool state = group[mark] == u'S';
    if (figure.isEmpty() || figure.size() > (state ? 1 : 3) ||
        (!number(figure) && !allSlashes(figure)))
        return std::nullopt;
    SeaSurface sea;
    (state ? sea.state : sea.waveHeightDm) = number(figure);
    const bool minus = temperature.startsWith(u'M');
    const QStringView degrees = minus ? temperature.sliced(1) : temperature;
    if (degrees.size() != 2)
        return std::nullopt;
    // W///S4 leaves the temperature unset, but slashes after an M refuse the word.
    if (const auto value = number(degrees))
        sea.temperatureC = minus ? -*value : *value;
    else if (minus || !allSlashes(degrees))
        return std::nullopt;
    return sea;
}

std::optional<HazardLayer> readHazardLayer(QStringView group) {
    if (group.size() != 6 || (group[0] != u'5' && group[0] != u'6'))
        return std::nullopt;
    const bool turbulence = group[0] == u'5';
    const bool extreme = turbulence && group[1] == u'X';
    // X counts as 10 and only turbulence may carry it: 5X0002 gives figure 10, base 0 ft and 2000
    // ft thick.
    const auto figure = extreme ? std::optional(10) : number(group.sliced(1, 1));
    const auto base = number(group.sliced(2, 3));
    const auto thickness = number(group.sliced(5));
    if (!figure || !base || !thickness)
        return std::nullopt;
    return HazardLayer{turbulence ? LayerHazard::Turbulence : LayerHazard::Icing, *figure,
                       *base * 100, *thickness * 1000};
}

} // namespace nimbrel::observations
