// SPDX-License-Identifier: MIT
#include "soundingwindow/HodographContent.h"

#include "sounding/Profile.h"

#include <algorithm>

namespace nimbrel::soundingwindow {
namespace {

// Turns a sounding into the wind trace of a hodograph and splits that trace by height band.
// hodographContent() collects winds at strictly rising heights and ends them at 12 km;
// traceByBand() needs that order, because between() divides by the height difference of two
// neighbours. The interpolation works on wind components, so a wind turning through north needs no
// special case.
constexpr double traceTop = hodographBandDepth * hodographBands;

sounding::WindVector between(const HodographPoint& a, const HodographPoint& b, double height) {
    const double f = (height - a.height) / (b.height - a.height);
    return {a.wind.u + f * (b.wind.u - a.wind.u), a.wind.v + f * (b.wind.v - a.wind.v)};
}

// A height on a bound belongs to the band above: 3000 m gives 1. The clamp keeps the top of the
// trace, 12000 / 3000 = 4, in the last band, 3.
int bandOf(double height) {
    return std::clamp(int(height / hodographBandDepth), 0, hodographBands - 1);
}

} // namespace

HodographContent hodographContent(const sounding::Sounding& sounding,
                                  const sounding::SevereParameters& severe) {
    HodographContent content{{}, severe.stormRight, severe.stormLeft, severe.meanWind06};
    // With fewer than two levels that report a temperature no profile is built: the motions are
    // returned with an empty trace.
    if (std::count_if(sounding.levels.begin(), sounding.levels.end(),
                      [](const sounding::SoundingLevel& l) { return l.temperature.has_value(); }) <
        2)
        return content;
    const sounding::Profile profile(sounding.levels);
    std::vector<HodographPoint>& trace = content.trace;
    for (const sounding::SoundingLevel& level : sounding.levels) {
        if (!level.windDirection || !level.windSpeed)
            continue;
        const std::optional<double> height = profile.heightAboveGround(level.pressure);
        if (!height || (!trace.empty() && *height <= trace.back().height))
            continue;
        const HodographPoint point{*height,
                                   sounding::vectorOf({*level.windDirection, *level.windSpeed})};
        // The first wind above the top only helps to interpolate the end point: between 11000 m
        // and 13000 m, f is 0.5 at 12000 m. A trace that already ends at the top gets no second
        // point there.
        if (point.height > traceTop) {
            if (!trace.empty() && trace.back().height < traceTop)
                trace.push_back({traceTop, between(trace.back(), point, traceTop)});
            break;
        }
        trace.push_back(point);
    }
    return content;
}

std::array<std::vector<sounding::WindVector>, hodographBands>
traceByBand(const std::vector<HodographPoint>& trace) {
    std::array<std::vector<sounding::WindVector>, hodographBands> bands;
    for (size_t i = 0; i < trace.size(); ++i) {
        const HodographPoint& point = trace[i];
        if (i > 0) {
            const HodographPoint& below = trace[i - 1];
            // One step may cross several bounds: from 2000 m to 7000 m the loop runs for bands 0
            // and 1 and cuts at 3000 m and 6000 m.
            for (int band = bandOf(below.height); band < bandOf(point.height); ++band) {
                const sounding::WindVector cut =
                    between(below, point, (band + 1) * hodographBandDepth);
                bands[size_t(band)].push_back(cut);
                bands[size_t(band) + 1].push_back(cut);
            }
        }
        std::vector<sounding::WindVector>& band = bands[size_t(bandOf(point.height))];
        // A point on a bound is the cut itself: the band above starts there already.
        if (band.empty() || band.back().u != point.wind.u || band.back().v != point.wind.v)
            band.push_back(point.wind);
    }
    return bands;
}

} // namespace nimbrel::soundingwindow
