// SPDX-License-Identifier: MIT
// What the skew-T reads out at a level, and how the keyboard's mark steps through the levels.
#include "soundingwindow/SkewTReadOut.h"
#include "sounding/SoundingReader.h"

#include <gtest/gtest.h>

using namespace nimbrel::sounding;
using namespace nimbrel::soundingwindow;

namespace {

Profile norman() {
    return Profile(readSoundingFile(QStringLiteral(SOUNDING_DATA_DIR "/OUN_1999050400.html"))
                       .value.value()
                       .levels);
}

TEST(SkewTReadOut, ALevelAsTheSoundingGivesIt) {
    const Profile profile = norman();
    const QLocale english(QLocale::English), german(QLocale::German);
    EXPECT_EQ(readOutText(readOutAt(profile, 959), english),
              QStringLiteral("959 hPa, 345 m (0 m above ground), 22.2 °C, dewpoint 19.0 °C, "
                             "wind 160° 18 kt"));
    EXPECT_EQ(readOutText(readOutAt(profile, 925), german),
              QStringLiteral("925 hPa, 671 m (326 m above ground), 19,8 °C, dewpoint 17,1 °C, "
                             "wind 165° 38 kt"));
    // Between levels each value is interpolated: 931.3 hPa reports 20.2 °C, 925 hPa 19.8 °C.
    const LevelReadOut between = readOutAt(profile, 928);
    EXPECT_GT(*between.temperature, 19.8);
    EXPECT_LT(*between.temperature, 20.2);
    EXPECT_GT(*between.heightAboveGround, 265);
    EXPECT_LT(*between.heightAboveGround, 326);
}

TEST(SkewTReadOut, WhatTheSoundingLacksIsLeftOut) {
    Sounding sounding;
    sounding.levels = {{1000, std::nullopt, 20, std::nullopt, std::nullopt, std::nullopt},
                       {500, std::nullopt, -20, -30, std::nullopt, std::nullopt}};
    const Profile profile(sounding.levels);
    EXPECT_EQ(readOutText(readOutAt(profile, 1000), QLocale(QLocale::English)),
              QStringLiteral("1000 hPa, 0 m above ground, 20.0 °C"));
}

TEST(SkewTReadOut, StepsThroughTheLevels) {
    const Profile profile = norman();
    const struct {
        double from;
        int steps;
        double to;
    } cases[] = {
        {959, 1, 931.3},
        {959, -1, 959},
        {945, 1, 931.3},
        {945, -1, 959},
        {931.3, 1, 925},
        {931.3, -1, 959},
        {959, 3, 899.3},
        {50, 1, profile.topPressure()},
        {1100, 1, 959},
        {1100, -5, 959},
        {profile.topPressure(), 1, profile.topPressure()},
        // A pressure read back from a pixel, a hair off its level, counts as that level.
        {925.0000001, 1, 899.3},
        {924.9999999, -1, 931.3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(levelFrom(profile, c.from, c.steps), c.to) << c.from << " " << c.steps;
}

} // namespace
