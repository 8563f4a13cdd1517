// SPDX-License-Identifier: MIT
// What each kind of group means, in the words the window and the text output show.
#include "observations/GroupMeanings.h"
#include "QtPrinting.h"
#include "observations/ReportDecoder.h"

#include <gtest/gtest.h>

using namespace nimbrel::observations;

namespace {

// Checks the sentence attached to a group once a whole report has been decoded. The tests hand
// rows of report, group and sentence to expectMeanings, which decodes the report, finds the group
// by its text and compares its meaning. The sentences for derived values belong to no group, so
// the last test calls the GroupMeanings functions directly. The rows depend on no other row, but a
// group that is not found ends the run of its table.
struct Meaning {
    const char* report;
    const char* group; // as written in the report
    const char* meaning;
};

// Takes the rows by value as a braced list, so a table can be written in the call itself. The
// report is decoded anew for each row, even where several rows share one text.
void expectMeanings(std::initializer_list<Meaning> rows) {
    for (const Meaning& row : rows) {
        // The whole report is decoded, not the group alone, because the sentence can depend on
        // what stands before it: BLU after BLACKBLU is a colour state "expected next", while YLO
        // after TEMPO is just "colour state yellow".
        const Report report = decodeReport(QString::fromUtf8(row.report));
        // Finds the first group whose text matches exactly. Were the same text to occur twice in a
        // report, only its first occurrence would be checked, so a row should name a group that is
        // unique in its report.
        const auto group =
            std::find_if(report.groups.begin(), report.groups.end(), [&](const DecodedGroup& g) {
                return g.text == QString::fromUtf8(row.group);
            });
        // This has to stop the function, since the next line dereferences the iterator. ASSERT
        // returns from this helper, so the rows after a missing group are not run, while a wrong
        // sentence only fails its own row.
        ASSERT_NE(group, report.groups.end()) << row.group << " in " << row.report;
        EXPECT_EQ(group->meaning, QString::fromUtf8(row.meaning)) << row.report;
    }
}

} // namespace

// Miles are given with their metres, rounded to whole ones: 1 3/4 × 1609.344 is 2816.35, shown as
// 2816 m. Full kilometres are shortened, so 5000 reads "5 km" but 4800 stays "4800 m". The ends of
// the metre scale are not taken as measured values: 9999 reads "10 km or more" and 0000 "less than
// 50 m". Slashes, or nothing after the stroke as in M05/, read as not reported or not observed.
TEST(GroupMeanings, TheBodysGroups) {
    expectMeanings({
        {"KXYZ 041152Z 09010KT 1SM", "09010KT", "wind from 090° at 10 kt"},
        {"KXYZ 041152Z 27025G35KT", "27025G35KT", "wind from 270° at 25 kt, gusts 35 kt"},
        {"KXYZ 041152Z VRB03MPS", "VRB03MPS", "wind variable in direction at 3 m/s"},
        {"KXYZ 041152Z 00000KT", "00000KT", "calm"},
        {"KXYZ 041152Z 18010KT 150V210", "150V210", "wind direction varying between 150° and 210°"},
        {"KXYZ 041152Z 08010KT 050V120", "050V120", "wind direction varying between 050° and 120°"},
        {"KXYZ 041152Z 09010KT 1SM", "1SM", "visibility 1 statute mile (1609 m)"},
        {"KXYZ 041152Z 09010KT 2SM", "2SM", "visibility 2 statute miles (3219 m)"},
        {"KXYZ 041152Z 09010KT 1 3/4SM", "1 3/4SM", "visibility 1 3/4 statute miles (2816 m)"},
        {"EGLL 041150Z 09010KT 5000", "5000", "visibility 5 km"},
        {"EGLL 041150Z 09010KT 4800", "4800", "visibility 4800 m"},
        {"EGLL 041150Z 09010KT 9999", "9999", "visibility 10 km or more"},
        {"EGLL 041150Z 09010KT 0000", "0000", "visibility less than 50 m"},
        {"EGLL 041150Z 09010KT 3000 1200NE", "1200NE", "lowest visibility 1200 m, toward NE"},
        {"EGLL 041150Z 09010KT 0800 R27L/0600D", "R27L/0600D",
         "runway 27L: visual range 600 m, falling"},
        {"EGLL 041150Z 09010KT 0800 R27L/0600U", "R27L/0600U",
         "runway 27L: visual range 600 m, rising"},
        {"EGLL 041150Z 09010KT 0800 R27L/0600N", "R27L/0600N",
         "runway 27L: visual range 600 m, no distinct change"},
        {"KXYZ 041152Z 09010KT R29R/2200V4500FT", "R29R/2200V4500FT",
         "runway 29R: visual range varying from 2200 ft to 4500 ft"},
        {"EGLL 041150Z 09010KT 9999 BKN030TCU", "BKN030TCU",
         "broken clouds (5 to 7 oktas) at 3000 ft, towering cumulus"},
        {"EGLL 041150Z 09010KT 9999 FEW020CB", "FEW020CB",
         "few clouds (1 to 2 oktas) at 2000 ft, cumulonimbus"},
        {"EGLL 041150Z 09010KT 9999 18/17", "18/17", "temperature 18 °C, dewpoint 17 °C"},
        {"EGLL 041150Z 09010KT 9999 M05/", "M05/", "temperature -5 °C, dewpoint not reported"},
        {"ETHA 180720Z 24008KT 9999 Q1017 BLACKBLU BLU", "BLACKBLU",
         "colour state blue; airfield closed for another reason (black)"},
        {"ETHA 180720Z 24008KT 9999 Q1017 BLACKBLU BLU", "BLU", "colour state blue expected next"},
        {"ETNN 180748Z 19003KT 6000 Q1011 GRN WHT TEMPO YLO", "YLO", "colour state yellow"},
        {"ENNE 180750Z 20017KT 9999 Q0980 W07/S5", "W07/S5",
         "sea surface temperature 7 °C, state of the sea 5 of 9"},
        {"ENNE 180750Z 20017KT 9999 Q0980 W///H15", "W///H15",
         "sea surface temperature not reported, waves 1.5 m high"},
        {"RJOM 231100Z 11008KT 9999 FEW050 19/14 Q1012 WS R32", "WS R32",
         "wind shear on runway 32"},
        {"NTAA 262130Z 20008KT 9999 Q1016 WS ALL RWY", "WS ALL RWY", "wind shear on every runway"},
        {"YSNF 231130Z AUTO 08017KT 9999 // SCT022 RE//", "RE//", "recent weather not observed"},
        {"YSNF 231130Z AUTO 08017KT 9999 VCTSSH", "VCTSSH",
         "thunderstorm with showers in the vicinity"},
    });
}

TEST(GroupMeanings, PeriodsAndTheirTimes) {
    // One forecast serves the first eight rows, so that each kind of period and both temperature
    // groups are met in the surroundings of a full TAF. The adjoining string pieces are joined by
    // the compiler, which is why each but the last ends in a space.
    const char* taf = "TAF KXYZ 241130Z 2412/2518 18010KT P6SM SKC TEMPO 2412/2418 3SM BR "
                      "FM242100 20012KT P6SM BECMG 2500/2502 22015KT PROB30 2506/2509 1SM "
                      "TSRA INTER 2510/2512 4SM SHRA TX25/2418Z TN10/2511Z";
    // A change word and its times are one group, so a row has to name both, as in "TEMPO
    // 2412/2418". In the layers, 610304 splits into 6 for icing, 1 for the kind, 030 for a base of
    // 3000 ft and 4 for a thickness of 4000 ft; 510003 is read the same way, with 5 for turbulence
    // and a base of 0 ft. A trend's times have no day, so its sentences give hours and minutes
    // alone.
    expectMeanings({
        {taf, "2412/2518", "valid from day 24, 12:00 UTC to day 25, 18:00 UTC"},
        {taf, "TEMPO 2412/2418", "temporarily, from day 24, 12:00 UTC to day 24, 18:00 UTC"},
        {taf, "FM242100", "from day 24, 21:00 UTC on, conditions change to"},
        {taf, "BECMG 2500/2502", "becoming, from day 25, 00:00 UTC to day 25, 02:00 UTC"},
        {taf, "PROB30 2506/2509",
         "possibly (probability 30 %), from day 25, 06:00 UTC to day 25, 09:00 UTC"},
        {taf, "INTER 2510/2512",
         "intermittently, for less than 30 minutes each time, from day 25, 10:00 UTC to day 25, "
         "12:00 UTC"},
        {taf, "TX25/2418Z", "highest temperature 25 °C at day 24, 18:00 UTC"},
        {taf, "TN10/2511Z", "lowest temperature 10 °C at day 25, 11:00 UTC"},
        {"EGLL 241150Z 09010KT 9999 Q1012 BECMG FM1300 BKN010", "BECMG FM1300",
         "becoming, from 13:00 UTC"},
        {"EGLL 241150Z 09010KT 9999 Q1012 TEMPO TL1300 BKN010", "TEMPO TL1300",
         "temporarily, until 13:00 UTC"},
        {"EGLL 241150Z 09010KT 9999 Q1012 BECMG AT1300 BKN010", "BECMG AT1300",
         "becoming, at 13:00 UTC"},
        {"EGLL 241150Z 09010KT 9999 Q1012 NOSIG", "NOSIG",
         "no significant change expected in the next two hours"},
        {"TNCC 262100Z 08008KT 9999 Q1008 PROB30 TEMPO 7000 SHRA", "PROB30 TEMPO",
         "temporarily (probability 30 %)"},
        {"TAF PASY 132330Z 1323/1504 35025G35KT 9999 SCT020 610304 510003 QNH2906INS", "610304",
         "light mixed icing from 3000 ft, 4000 ft thick"},
        {"TAF PASY 132330Z 1323/1504 35025G35KT 9999 SCT020 610304 510003 QNH2906INS", "510003",
         "light turbulence from 0 ft, 3000 ft thick"},
        {"TAF PASY 132330Z 1323/1504 35025G35KT 9999 SCT020 610304 510003 QNH2906INS", "QNH2906INS",
         "lowest altimeter setting 29.06 inHg"},
        {"TAF KHPN 200931Z 2010/2106 16005KT 6SM BR AMD NOT SKED", "AMD NOT SKED",
         "amendments not scheduled"},
        {"TAF PAGS 010539Z 0106/0206 01008KT P6SM AMD LTD TO CLD VIS AND WIND",
         "AMD LTD TO CLD VIS AND WIND", "amendments limited to the elements named"},
        {"TAF KMUI 042359Z 0423/0601 18012KT 9999 LAST NO AMDS AFT 0500 NEXT 0511",
         "LAST NO AMDS AFT 0500 NEXT 0511",
         "no amendments after the time named, until the next forecast"},
        {"TAF PAED 010010Z 0100/0121 VRB04KT 0400 SN AMD 0051", "AMD 0051", "amended at 00:51 UTC"},
        {"TAF CYSN 191338Z 1914/2002 24008KT P6SM RMK NXT FCST BY 192000Z", "NXT FCST BY 192000Z",
         "next forecast by day 19, 20:00 UTC"},
        {"TAF CYSN 191338Z 1914/2002 24008KT P6SM NXT FCST BY", "NXT FCST BY",
         "next forecast by the time named"},
    });
}

TEST(GroupMeanings, TheRemarks) {
    // The figures are in tenths with the sign as a digit of its own: T01280100 is 0 128 and 0 100,
    // so 12.8 and 10.0 °C, and 21001 is a lowest temperature of -0.1 °C, the 1 after the 2 meaning
    // minus. SLP982 leaves out the leading figures and reads 998.2 hPa. RAB12E46 has minutes only,
    // so its sentence writes :12 and :46, whereas TSB0012E0115 in a later row has hours too.
    const char* us = "KXYZ 111456Z AUTO 16018G24KT 5SM HZ 13/10 A3015 RMK AO2 PK WND 17026/1441 "
                     "RAB12E46 SLP982 P0000 60001 T01280100 58011 10142 21001 401120084 $";
    // P0000 must read as a trace and not as 0 in. Places are passed on as written, such as OHD or
    // DSNT NE-E, and a remark without a sentence of its own, here SFC VIS 1/4, falls back to
    // "remark, as written".
    expectMeanings({
        {us, "AO2", "automatic station with a precipitation discriminator"},
        {us, "PK WND 17026/1441", "peak wind from 170° at 26 kt, at 14:41"},
        {us, "RAB12E46", "rain began at :12, ended at :46"},
        {us, "SLP982", "sea-level pressure 998.2 hPa"},
        {us, "P0000", "precipitation of the last 1 hours: a trace"},
        {us, "60001", "precipitation of the last 6 hours: 0.01 in"},
        {us, "T01280100", "temperature 12.8 °C, dewpoint 10.0 °C, to the tenth"},
        {us, "58011",
         "pressure over the last 3 hours: steady or rising, then falling, change "
         "-1.1 hPa"},
        {us, "10142", "highest temperature of the last 6 hours: 14.2 °C"},
        {us, "21001", "lowest temperature of the last 6 hours: -0.1 °C"},
        {us, "401120084", "highest temperature of the last 24 hours: 11.2 °C, lowest: 8.4 °C"},
        {us, "$", "the station needs maintenance"},
        {"KXYZ 111456Z AUTO 16018KT RMK AO1 SLPNO TSB0012E0115", "TSB0012E0115",
         "thunderstorm began at 00:12, ended at 01:15"},
        {"KXYZ 111456Z AUTO 16018KT RMK AO1 SLPNO", "SLPNO", "sea-level pressure not available"},
        {"KXYZ 111456Z AUTO 16018KT RMK AO1 FRQ LTGICCCCG OHD", "FRQ LTGICCCCG OHD",
         "frequent lightning (in cloud, cloud to cloud, cloud to ground): OHD"},
        {"KXYZ 111456Z AUTO 16018KT RMK AO1 CONS LTGCGCA DSNT NE-E", "CONS LTGCGCA DSNT NE-E",
         "continuous lightning (cloud to ground, cloud to air): DSNT NE-E"},
        {"KXYZ 111456Z AUTO 16018KT RMK AO1 OCNL LTG", "OCNL LTG", "occasional lightning"},
        {"KXYZ 111456Z AUTO 16018KT RMK AO2 CIG 004V008", "CIG 004V008",
         "ceiling varying between 400 ft and 800 ft"},
        {"KXYZ 111456Z AUTO 16018KT RMK AO2 VIS 1V5", "VIS 1V5",
         "visibility varying between 1 statute mile and 5 statute miles"},
        {"KXYZ 111456Z AUTO 16018KT RMK AO2 PRESRR", "PRESRR", "pressure rising rapidly"},
        {"KXYZ 111456Z AUTO 16018KT RMK AO2 PRESFR", "PRESFR", "pressure falling rapidly"},
        {"KXYZ 111456Z AUTO 16018KT RMK AO2 RVRNO", "RVRNO", "runway visual range missing"},
        {"KXYZ 111456Z AUTO 16018KT RMK AO2 PWINO", "PWINO",
         "present weather sensor not operating"},
        {"KXYZ 111456Z AUTO 16018KT RMK AO2 PNO", "PNO", "precipitation gauge not operating"},
        {"KXYZ 111456Z AUTO 16018KT RMK AO2 FZRANO", "FZRANO",
         "freezing rain sensor not operating"},
        {"KXYZ 111456Z AUTO 16018KT RMK AO2 TSNO", "TSNO", "lightning detector not operating"},
        {"KXYZ 111456Z AUTO 16018KT RMK AO2 VISNO RWY06", "VISNO RWY06",
         "visibility at the second location not available (RWY06)"},
        {"KXYZ 111456Z AUTO 16018KT RMK AO2 CHINO S", "CHINO S",
         "ceiling at the second location not available (S)"},
        {"CYWK 262115Z 24014G21KT 4SM RMK SF5SC3 SLP090 DENSITY ALT 2000FT", "DENSITY ALT 2000FT",
         "density altitude 2000 ft"},
        {"CYWK 262115Z 24014G21KT 4SM RMK SF5SC3 SLP090", "SF5SC3",
         "cloud layers, lowest first: stratus fractus 5 oktas, stratocumulus 3 oktas"},
        {"CYZV 201518Z 15008KT 2SM -SN RMK SN2SC6 CF1", "SN2SC6",
         "cloud layers, lowest first: hidden by snow 2 oktas, stratocumulus 6 oktas"},
        {"CYZV 201518Z 15008KT 2SM -SN RMK SN2SC6 CF1", "CF1",
         "cloud layers, lowest first: cumulus fractus 1 okta"},
        {"KXYZ 111456Z AUTO 16018KT RMK AO2 SFC VIS 1/4", "SFC VIS 1/4", "remark, as written"},
    });
}

TEST(GroupMeanings, DerivedValuesSayTheirFormula) {
    // Humidity is shown in whole per cent, so 83.1 becomes 83.
    EXPECT_EQ(GroupMeanings::relativeHumidity(83.1),
              "relative humidity 83 % (Magnus–Tetens, the Humidity page's formula)");
    EXPECT_EQ(GroupMeanings::dewpointDepression(0.9),
              "dewpoint depression 0.9 °C (temperature minus dewpoint)");
    // A whole number loses its decimal here: 3 is shown as 3, not as 3.0.
    EXPECT_EQ(GroupMeanings::dewpointDepression(3), "dewpoint depression 3 °C (temperature minus "
                                                    "dewpoint)");
    // Both units are passed in, Celsius first, and both keep one decimal even when it is zero: 90
    // is shown as 90.0.
    EXPECT_EQ(GroupMeanings::heatIndex(32.2, 90),
              "heat index 32.2 °C, 90.0 °F (NWS algorithm: Rothfusz regression with its "
              "adjustments)");
    EXPECT_EQ(GroupMeanings::windChill(-5, 23.1), "wind chill -5.0 °C, 23.1 °F (NWS 2001 formula)");
    EXPECT_EQ(GroupMeanings::altimeterBoth(1013.2, 29.92), "altimeter 1013.2 hPa = 29.92 inHg");
    // Hectopascals are shown without a decimal when they are whole, inches with two.
    EXPECT_EQ(GroupMeanings::altimeterBoth(1013, 29.91), "altimeter 1013 hPa = 29.91 inHg");
    EXPECT_EQ(GroupMeanings::flightCategory(FlightCategory::IFR),
              "flight category IFR (FAA bounds of ceiling and visibility)");
}
