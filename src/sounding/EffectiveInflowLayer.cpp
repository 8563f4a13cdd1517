// SPDX-License-Identifier: MIT
#include "sounding/EffectiveInflowLayer.h"

#include <cmath>

namespace nimbrel::sounding {
namespace {

constexpr double leastCape = 100;    // J/kg
constexpr double leastCin = -250;    // J/kg
constexpr double highestBase = 4000; // m
// Levels closer than this in the logarithm of pressure are first passed over, then bisected
// where the answer changes between two that are lifted.
constexpr double candidateStep = 0.01;

// The levels with a dewpoint, and whether each one's parcel, lifted as SPC lifts it, could feed
// a storm: worked out on demand and kept.
class Candidates {
public:
    explicit Candidates(SpcParcelLifter& lifter) : m_lifter(lifter) {
        for (const double pressure : lifter.profile().levelPressures())
            if (lifter.profile().dewpoint(pressure))
                m_pressures.push_back(pressure);
        m_feeds.resize(m_pressures.size());
    }

    size_t size() const { return m_pressures.size(); }
    double pressure(size_t i) const { return m_pressures[i]; }
    double height(size_t i) const { return *m_lifter.profile().heightAboveGround(m_pressures[i]); }

    bool feedsStorm(size_t i) {
        if (!m_feeds[i]) {
            const LiftedParcel parcel =
                m_lifter.lift(*parcelAt(m_lifter.profile(), m_pressures[i]));
            m_feeds[i] = parcel.cape >= leastCape && parcel.cin >= leastCin;
        }
        return *m_feeds[i];
    }

    // The first of the levels from `from` up to `last` whose answer is `wanted`: the levels
    // lifted at least `candidateStep` apart, and bisected where the answer changes between
    // two of them.
    std::optional<size_t> first(size_t from, size_t last, bool wanted) {
        if (feedsStorm(from) == wanted)
            return from;
        size_t below = from;
        while (below < last) {
            size_t next = below + 1;
            while (next < last && std::log(m_pressures[below] / m_pressures[next]) < candidateStep)
                ++next;
            if (feedsStorm(next) == wanted) {
                while (next - below > 1) {
                    const size_t middle = below + (next - below) / 2;
                    (feedsStorm(middle) == wanted ? next : below) = middle;
                }
                return next;
            }
            below = next;
        }
        return std::nullopt;
    }

private:
    SpcParcelLifter& m_lifter;
    std::vector<double> m_pressures;
    std::vector<std::optional<bool>> m_feeds;
};

} // namespace

std::optional<EffectiveInflowLayer> effectiveInflowLayerThompson2007(SpcParcelLifter& lifter) {
    Candidates levels(lifter);
    size_t highest = 0;
    while (highest + 1 < levels.size() && levels.height(highest + 1) <= highestBase)
        ++highest;
    if (levels.size() == 0 || levels.height(0) > highestBase)
        return std::nullopt;
    const std::optional<size_t> base = levels.first(0, highest, true);
    if (!base)
        return std::nullopt;
    // The top is the last level before the first above the base that fails.
    size_t top = levels.size() - 1;
    if (*base + 1 < levels.size())
        if (const std::optional<size_t> failing = levels.first(*base + 1, top, false))
            top = *failing - 1;
    return EffectiveInflowLayer{levels.pressure(*base), levels.pressure(top), levels.height(*base),
                                levels.height(top)};
}

} // namespace nimbrel::sounding
