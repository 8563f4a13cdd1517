// SPDX-License-Identifier: MIT
// How the window writes the severe-weather parameters: rounded as a forecaster reads them.
#include "soundingwindow/SevereValueText.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace nimbrel::sounding;
using namespace nimbrel::soundingwindow;

namespace {

// A key that the catalogue lacks is reported as a test failure with its name. The first entry is
// still returned, because the function must give back a reference, so the caller goes on and may
// report a second, misleading mismatch.
const SevereEntry& entryOf(const char* key) {
    for (const SevereEntry& entry : severeCatalogue())
        if (std::strcmp(entry.key, key) == 0)
            return entry;
    ADD_FAILURE() << key;
    return severeCatalogue().front();
}

TEST(SevereValueText, RoundedByWhatTheyMeasure) {
    // Fields not set here stay empty: effective_shear_kt and storm_motion_right must then read
    // "none" with no unit beside it.
    SevereParameters severe;
    severe.shear06 = 41.51;
    // A tie: the expected text is -12, so a formatter that rounds halves away from zero, to -13,
    // fails here.
    severe.srh01 = -12.5;
    severe.meanWind06 = Wind{211.4, 35.93};
    severe.stormMotionMethod = StormMotionMethod::Bunkers2014;
    severe.stpFixed = 2.66;
    // Rounds to zero at one decimal, and must be written 0.0 without a minus sign.
    severe.scp = -0.04;
    severe.precipitableWater = 1.034;
    severe.lapseRate700500 = 8.36;
    severe.freezingLevel = 3465.25;
    const struct {
        const char* key;
        QString english, german, unit;
    } cases[] = {
        {"shear_0_6km_kt", "42", "42", "kt"},
        {"srh_0_1km", "-12", "-12", "m²/s²"},
        {"mean_wind_0_6km", "211° 36", "211° 36", "kt"},
        {"storm_motion_method", "Bunkers et al. 2014", "Bunkers et al. 2014", ""},
        {"stp_fixed", "2.7", "2,7", ""},
        {"scp", "0.0", "0,0", ""},
        {"precipitable_water_in", "1.03", "1,03", "in"},
        {"lapse_rate_700_500", "8.4", "8,4", "°C/km"},
        {"freezing_level_m_agl", "3465", "3465", "m"},
        {"effective_shear_kt", "none", "none", ""},
        {"storm_motion_right", "none", "none", ""},
    };
    for (const auto& c : cases) {
        const SevereValueText english =
            severeValueText(entryOf(c.key), severe, QLocale(QLocale::English));
        EXPECT_EQ(english.value, c.english) << c.key;
        EXPECT_EQ(english.unit, c.unit) << c.key;
        EXPECT_EQ(severeValueText(entryOf(c.key), severe, QLocale(QLocale::German)).value, c.german)
            << c.key;
    }
    severe.stormMotionMethod = StormMotionMethod::Bunkers2000;
    // No locale is passed here; the English and German rows above already expect the same name for
    // a method.
    EXPECT_EQ(severeValueText(entryOf("storm_motion_method"), severe).value,
              QStringLiteral("Bunkers et al. 2000"));
    EXPECT_EQ(wholeOrNone(-43.34, QLocale(QLocale::English)), QStringLiteral("-43"));
    EXPECT_EQ(wholeOrNone(std::nullopt), QStringLiteral("none"));
}

} // namespace
