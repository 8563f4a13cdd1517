// SPDX-License-Identifier: MIT
// What the skew-T and the hodograph tell a reader who cannot see them.
#include "QtPrinting.h"

#include "sounding/SoundingReader.h"
#include "soundingwindow/DiagramDescriptions.h"

#include <gtest/gtest.h>

using namespace nimbrel::sounding;
using namespace nimbrel::soundingwindow;

namespace {

// Pins the English text given for a skew-T and a hodograph, word for word, against one stored
// sounding. Norman reads that sounding and runs both analyses as it is constructed, so `sounding`
// must stay declared before the two members whose initialisers use it. Each test builds its own
// Norman and can alter it without affecting the others.
struct Norman {
    Sounding sounding =
        readSoundingFile(QStringLiteral(SOUNDING_DATA_DIR "/OUN_1999050400.html")).value.value();
    SoundingAnalysis analysis = analyseSounding(sounding);
    SevereParameters severe = analyseSevere(sounding);
};

TEST(DiagramDescriptions, SkewTNamesItsParcelsAndLevels) {
    const Norman norman;
    // The mixed layer has two CAPE figures in this text: 2257 J/kg for the parcel lifted and 2352
    // J/kg with the virtual-temperature correction.
    EXPECT_EQ(skewTDescription(norman.sounding, norman.analysis, norman.severe,
                               QStringLiteral("mixed layer"), QLocale(QLocale::English)),
              QStringLiteral("Temperature and dewpoint from 959 to 251 hPa. The path of the parcel "
                             "lifted, mixed layer: CAPE 2257 J/kg, CIN -119 J/kg, LCL 896 hPa, LFC "
                             "714 hPa, no equilibrium level. With the virtual-temperature "
                             "correction: surface-based CAPE 2629 J/kg, mixed-layer CAPE 2352 "
                             "J/kg, most-unstable CAPE 2629 J/kg."));
}

TEST(DiagramDescriptions, HodographNamesItsWindsAndMarks) {
    const Norman norman;
    EXPECT_EQ(hodographDescription(hodographContent(norman.sounding, norman.severe), norman.severe,
                                   QLocale(QLocale::English)),
              QStringLiteral("Winds from the ground to 9.7 km: 160° 18 kt at the ground, 194° 38 "
                             "kt at 1 km, 220° 37 kt at 3 km, 235° 42 kt at 6 km, 245° 39 kt at 9 "
                             "km. 0–6 km shear 42 kt. Marked: right mover 218° 22 kt, left mover "
                             "202° 50 kt, 0–6 km mean wind 211° 36 kt. Storm-relative helicity "
                             "213 m²/s² over 0–1 km, 300 m²/s² over 0–3 km."));
    // Empty content gives this one sentence, although `severe` still holds the motions and
    // helicity named above.
    EXPECT_EQ(hodographDescription({}, norman.severe),
              QStringLiteral("The sounding has too few winds for a hodograph."));
}

// A parcel that is nowhere buoyant has no levels to name beyond its condensation level.
TEST(DiagramDescriptions, ACappedParcel) {
    Norman norman;
    norman.analysis.indices.freeConvectionPressure.reset();
    // The analysis as computed has no equilibrium level, so one is set here to show that it goes
    // unnamed without free convection.
    norman.analysis.indices.equilibriumPressure = 300;
    // The full stop and space end the expected text, so an equilibrium level added after it would
    // fail the match.
    EXPECT_TRUE(skewTDescription(norman.sounding, norman.analysis, norman.severe,
                                 QStringLiteral("surface"), QLocale(QLocale::English))
                    .contains(QStringLiteral("LCL 896 hPa, no level of free convection. ")));
}

} // namespace
