// SPDX-License-Identifier: MIT
#pragma once

#include "sounding/Profile.h"

#include <optional>
#include <vector>

namespace nimbrel::sounding {

// A wind as components (knots), pointing where the air moves to.
struct WindVector {
    double u = 0;
    double v = 0;
};

WindVector vectorOf(const Wind& wind);
Wind windOf(const WindVector& vector); // direction from, speed in knots

// The winds of a sounding against height above the ground, interpolated linearly in height
// between the levels that report one, as SPC's sounding library takes them.
class WindProfile {
public:
    WindProfile(const std::vector<SoundingLevel>& levels, const Profile& profile);

    bool empty() const { return m_heights.empty(); }
    double top() const { return m_heights.back(); }
    std::optional<WindVector> at(double metres) const;

    // The wind at the top of the layer less the wind at its bottom.
    std::optional<WindVector> bulkShear(double bottom, double top) const;
    // The mean wind of a layer sampled every hPa, each sample counting alike or, `weighted`, by
    // its pressure.
    std::optional<WindVector> meanWind(double bottom, double top, bool weighted) const;
    // Storm-relative helicity (m²/s²) of the layer for a storm moving at `storm`:
    // −∫ k · (V − C) × dV/dz dz, summed over the levels in the layer and its two ends.
    std::optional<double> stormRelativeHelicity(double bottom, double top,
                                                const WindVector& storm) const;

private:
    // The wind between levels i - 1 and i, the first level at or above `metres`.
    WindVector between(size_t i, double metres) const;

    const Profile& m_profile;
    std::vector<double> m_heights; // m above the ground, rising
    std::vector<WindVector> m_winds;
};

} // namespace nimbrel::sounding
