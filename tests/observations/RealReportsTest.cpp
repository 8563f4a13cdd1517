// SPDX-License-Identifier: MIT
// Real reports and the standards' own examples, each decode worked by hand. Where a report came
// from:
//   california.js, washington.js, weatherinfous.js, weatherdata.js: the public feed's METARs of
//       January 2018 kept in denismakhlin/denismakhlin.github.io, weather-map/<file>
//   TAFXML.cs: the feed's TAFs of October 2019 in bnolan001/AviationWeather.NET,
//       Testing.Unit/Data/TAFXML.cs
//   taf.rst: avwx-rest/avwx-engine, docs/taf.rst
//   WMO No. 49 / ICAO Annex 3: the examples of its Appendices 3 (A3-1, A3-2) and 5 (A5-1)
//   feed sample: reports of a 2026 run over the public feeds; where only some of a report's
//       groups were kept ("..."), ordinary groups of the same station stand between them
#include "JsonPath.h"
#include "QtPrinting.h"
#include "observations/ReportDecoder.h"
#include "observations/ReportJson.h"
#include "observations/ReportSplitter.h"

#include <gtest/gtest.h>

using namespace nimbrel::observations;

namespace {

struct Expected {
    const char* path;
    const char* json;
};

struct RealReport {
    const char* source;
    const char* text;
    std::vector<Expected> expected;
};

void expectDecodes(const RealReport& report) {
    const Report decoded = decodeReport(QString::fromUtf8(report.text));
    // Every word is read, in order, as a group or as not understood.
    QStringList written;
    for (const DecodedGroup& group : decoded.groups)
        written << group.text;
    EXPECT_EQ(written.join(u' '), decoded.text) << report.source;
    const QJsonObject json = parsedObject(reportJson(decoded));
    for (const Expected& e : report.expected)
        EXPECT_EQ(jsonAt(json, e.path), QString::fromUtf8(e.json))
            << report.source << ": " << report.text << "\n  at " << e.path;
}

} // namespace

TEST(RealReports, UsObservationsDecodeGroupByGroup) {
    const RealReport reports[] = {
        {"california.js",
         "KFAT 111513Z 00000KT 1/8SM R29R/2200V4500FT FG VV002 06/06 A3032 RMK AO2 SFC VIS 1/4 "
         "T00610061",
         {{"kind", "null"},
          {"station", "\"KFAT\""},
          {"time", R"({"day":11,"hour":15,"minute":13})"},
          {"wind.direction", "0"},
          {"wind.speed", "0"},
          {"visibility.statute_miles", "0.125"},
          {"visibility.metres", "201"},
          {"runway_visual_range.0",
           R"({"highest":4500,"highest_qualifier":null,"lowest":2200,"lowest_qualifier":null,)"
           R"("runway":"29R","tendency":null,"text":"2200V4500FT","unit":"ft"})"},
          {"weather", R"(["FG"])"},
          {"clouds", "[]"},
          {"vertical_visibility_ft", "200"},
          {"temperature_c", "6"},
          {"dewpoint_c", "6"},
          {"altimeter_inhg", "30.32"},
          {"altimeter_hpa", "1026.8"},
          {"remarks.temperature_c", "6.1"},
          {"remarks.dewpoint_c", "6.1"},
          {"remarks.station_type", "\"AO2\""},
          {"remarks.text", "\"AO2 SFC VIS 1/4 T00610061\""},
          {"derived.relative_humidity_pct", "100"},
          {"derived.dewpoint_depression_c", "0"},
          {"derived.wind_chill_f", "null"},
          {"derived.flight_category", "\"LIFR\""},
          {"unparsed", "[]"}}},
        {"california.js",
         "KHAF 111515Z AUTO 00000KT 1 3/4SM BR OVC003 10/09 A3028 RMK AO2",
         {{"modifiers", R"(["AUTO"])"},
          {"visibility.statute_miles", "1.75"},
          {"visibility.metres", "2816"},
          {"clouds", R"([{"cover":"OVC","height_ft":300,"type":null}])"},
          {"derived.relative_humidity_pct", "93.5"},
          {"derived.dewpoint_depression_c", "1"},
          {"derived.flight_category", "\"LIFR\""}}},
        // A temperature group the station could not fill: it is listed, and the rest is read.
        {"california.js",
         "K9L2 111458Z AUTO 00000KT 10SM SCT240 M A3026 RMK AO2 SLPNO 53020 FZRANO $",
         {{"unparsed", R"(["M"])"},
          {"temperature_c", "null"},
          {"altimeter_inhg", "30.26"},
          {"remarks.sea_level_pressure_hpa", "null"},
          {"remarks.pressure_tendency", R"({"change_hpa":2,"characteristic":3})"},
          {"derived.relative_humidity_pct", "null"},
          {"derived.flight_category", "\"VFR\""}}},
        {"california.js",
         "KBAB 111458Z AUTO 00000KT 10SM BKN110 07/06 A3029 RMK AO2 SLP261 T00690060 53018 $",
         {{"remarks.sea_level_pressure_hpa", "1026.1"},
          {"remarks.temperature_c", "6.9"},
          {"remarks.dewpoint_c", "6"},
          {"altimeter_hpa", "1025.7"},
          {"derived.relative_humidity_pct", "94"},
          {"derived.dewpoint_depression_c", "0.9"},
          {"derived.flight_category", "\"VFR\""}}},
        {"california.js",
         "KCEC 111456Z AUTO 16018G24KT 5SM HZ FEW016 OVC023 13/10 A3015 RMK AO2 PK WND "
         "17026/1441 RAE49 SLP211 P0000 60001 T01280100 58011",
         {{"wind.gust", "24"},
          {"wind.gust_kt", "24"},
          {"remarks.peak_wind", R"({"direction":170,"hour":14,"minute":41,"speed_kt":26})"},
          {"remarks.precipitation_1h_in", "0"},
          {"remarks.precipitation_6h_in", "0.01"},
          {"remarks.pressure_tendency", R"({"change_hpa":-1.1,"characteristic":8})"},
          {"remarks.sea_level_pressure_hpa", "1021.1"},
          {"derived.relative_humidity_pct", "83.1"},
          {"derived.wind_chill_f", "null"},
          {"derived.flight_category", "\"MVFR\""}}},
        {"california.js",
         "KF70 111455Z AUTO 00000KT M1/4SM OVC002 07/07 A3020 RMK AO1",
         {{"visibility", R"({"cavok":false,"metres":402,"minimum_direction":null,)"
                         R"("minimum_metres":null,"qualifier":"less","statute_miles":0.25})"},
          {"remarks.station_type", "\"AO1\""},
          {"derived.flight_category", "\"LIFR\""}}},
        {"washington.js",
         "K1YT 111516Z AUTO 20003KT 10SM -RA OVC023 01/M01 A2992 RMK AO2 CIG 023V036 SLPNO $",
         {{"weather", R"(["-RA"])"},
          {"dewpoint_c", "-1"},
          {"derived.wind_chill_f", "30.8"},
          {"derived.wind_chill_c", "-0.7"},
          {"derived.heat_index_c", "null"},
          {"derived.relative_humidity_pct", "86.5"},
          {"derived.flight_category", "\"MVFR\""},
          {"unparsed", "[]"}}},
        {"washington.js",
         "KGEG 111453Z 07004KT 1/4SM R21/P6000FT -SN BR SCT004 OVC008 00/00 A2997 RMK AO2 SFC "
         "VIS 1 SLP168 P0002 60005 T00000000 56007",
         {{"runway_visual_range.0.lowest", "6000"},
          {"runway_visual_range.0.lowest_qualifier", "\"more\""},
          {"weather", R"(["-SN","BR"])"},
          {"remarks.precipitation_1h_in", "0.02"},
          {"remarks.pressure_tendency.change_hpa", "-0.7"},
          {"derived.wind_chill_f", "27.5"},
          {"derived.wind_chill_c", "-2.5"},
          {"derived.flight_category", "\"LIFR\""}}},
        {"weatherinfous.js",
         "PAKU 092245Z 19007KT 10SM R06/P6000FT FEW170 M30/M32 A3016",
         {{"temperature_c", "-30"},
          {"dewpoint_c", "-32"},
          {"derived.relative_humidity_pct", "82.5"},
          {"derived.wind_chill_f", "-41"},
          {"derived.wind_chill_c", "-40.5"}, // from the unrounded -40.9 °F
          {"derived.flight_category", "\"VFR\""}}},
        {"weatherinfous.js",
         "KALM 092235Z AUTO 20006KT 10SM VCTS CLR 20/00 A2997 RMK AO2 LTG DSNT SE AND S",
         {{"weather", R"(["VCTS"])"},
          {"clouds", R"([{"cover":"CLR","height_ft":null,"type":null}])"},
          {"derived.relative_humidity_pct", "26.2"},
          {"remarks.text", "\"AO2 LTG DSNT SE AND S\""}}},
        // No temperature group at all: nothing follows from it, nothing is made up.
        {"weatherinfous.js",
         "KMDJ 092235Z AUTO 02018KT M1/4SM FZFG OVC003 A3002 RMK A01",
         {{"weather", R"(["FZFG"])"},
          {"temperature_c", "null"},
          {"derived.relative_humidity_pct", "null"},
          {"derived.dewpoint_depression_c", "null"},
          {"derived.wind_chill_f", "null"},
          {"unparsed", "[]"}}},
    };
    for (const RealReport& report : reports)
        expectDecodes(report);
}

TEST(RealReports, InternationalObservationsAndTrends) {
    const RealReport reports[] = {
        {"weatherdata.js",
         "YSRI 092130Z AUTO 23004KT 7000 // OVC019 OVC027 18/18 Q1019",
         {{"visibility.metres", "7000"},
          // "//": no weather, not observed.
          {"weather", "[]"},
          {"altimeter_hpa", "1019"},
          {"altimeter_inhg", "30.09"},
          {"derived.relative_humidity_pct", "100"},
          {"derived.flight_category", "\"MVFR\""}}},
        {"weatherdata.js",
         "YBAS 092100Z AUTO /////KT 9999 // NCD 27/13 Q1011 RF00.0////./",
         {{"wind", R"({"direction":null,"from":null,"gust":null,"gust_kt":null,"speed":null,)"
                   R"("speed_kt":null,"to":null,"unit":"KT","variable":false})"},
          {"visibility.metres", "10000"},
          {"visibility.qualifier", "\"more\""},
          {"clouds", R"([{"cover":"NCD","height_ft":null,"type":null}])"},
          {"unparsed", R"(["RF00.0////./"])"},
          {"derived.flight_category", "\"VFR\""}}},
        // Visibility, weather and clouds not observed: no flight category can be given.
        {"weatherdata.js",
         "YLEC 092118Z AUTO 10020G30KT //// // ////// 26/04 Q1012",
         {{"wind.gust", "30"},
          {"visibility.metres", "null"},
          {"clouds", R"([{"cover":null,"height_ft":null,"type":null}])"},
          {"derived.flight_category", "null"},
          {"unparsed", "[]"}}},
        {"weatherdata.js",
         "YPAD 092100Z 22001KT CAVOK 18/09 Q1015 NOSIG",
         {{"visibility.cavok", "true"},
          {"visibility.metres", "10000"},
          {"trends",
           R"([{"altimeter_inhg":null,"at":null,"clouds":[],"from":null,"hazards":[],"kind":"NOSIG",)"
           R"("probability":null,)"
           R"("to":null,"vertical_visibility_ft":null,"visibility":null,"weather":[],)"
           R"("wind":null,"wind_shear":null}])"},
          {"derived.flight_category", "\"VFR\""}}},
        // The heat index where the NWS algorithm takes its regression, and a humid one.
        {"weatherdata.js",
         "YCCY 092100Z AUTO 00000KT //// // ////// 31/18 Q1009",
         {{"derived.relative_humidity_pct", "46"},
          {"derived.heat_index_f", "89.4"},
          {"derived.heat_index_c", "31.9"},
          {"derived.wind_chill_c", "null"}}},
        {"weatherdata.js",
         "YHID 092100Z AUTO 07007KT //// // ////// 29/26 Q1007",
         {{"derived.relative_humidity_pct", "83.9"},
          {"derived.heat_index_f", "96.1"},
          {"derived.heat_index_c", "35.6"}}},
        {"WMO No. 49 / ICAO Annex 3, Example A3-1",
         "METAR YUDO 221630Z 24004MPS 0600 R12/1000U DZ FG SCT010 OVC020 17/16 Q1018 BECMG "
         "TL1700 0800 FG BECMG AT1800 9999 NSW",
         {{"kind", "\"METAR\""},
          {"wind.speed", "4"},
          {"wind.unit", "\"MPS\""},
          {"wind.speed_kt", "7.8"},
          {"visibility.metres", "600"},
          {"runway_visual_range.0.tendency", "\"up\""},
          {"runway_visual_range.0.lowest", "1000"},
          {"runway_visual_range.0.unit", "\"m\""},
          {"weather", R"(["DZ","FG"])"},
          {"trends.0.kind", "\"BECMG\""},
          {"trends.0.to", R"({"day":null,"hour":17,"minute":0})"},
          {"trends.0.visibility.metres", "800"},
          {"trends.0.weather", R"(["FG"])"},
          {"trends.1.at", R"({"day":null,"hour":18,"minute":0})"},
          {"trends.1.weather", R"(["NSW"])"},
          {"derived.relative_humidity_pct", "93.8"},
          {"unparsed", "[]"}}},
        {"WMO No. 49 / ICAO Annex 3, Example A3-2",
         "SPECI YUDO 151115Z 05025G37KT 3000 1200NE +TSRA BKN005CB 25/22 Q1008 TEMPO TL1200 0600 "
         "BECMG AT1200 8000 NSW NSC",
         {{"kind", "\"SPECI\""},
          {"wind.gust", "37"},
          {"visibility.metres", "3000"},
          {"visibility.minimum_metres", "1200"},
          {"visibility.minimum_direction", "\"NE\""},
          {"weather", R"(["+TSRA"])"},
          {"clouds", R"([{"cover":"BKN","height_ft":500,"type":"CB"}])"},
          {"trends.0.kind", "\"TEMPO\""},
          {"trends.0.visibility.metres", "600"},
          {"trends.1.clouds", R"([{"cover":"NSC","height_ft":null,"type":null}])"},
          {"derived.relative_humidity_pct", "83.5"},
          {"derived.flight_category", "\"IFR\""},
          {"unparsed", "[]"}}},
    };
    for (const RealReport& report : reports)
        expectDecodes(report);
}

TEST(RealReports, ForecastsDecodeEveryChangeGroup) {
    const RealReport reports[] = {
        {"WMO No. 49 / ICAO Annex 3, Example A5-1",
         "TAF YUDO 151800Z 1600/1618 13005MPS 9000 BKN020 BECMG 1606/1608 SCT015CB BKN020 TEMPO "
         "1608/1612 17006G12MPS 1000 TSRA SCT010CB BKN020 FM161230 15004MPS 9999 BKN020",
         {{"kind", "\"TAF\""},
          {"issued", R"({"day":15,"hour":18,"minute":0})"},
          {"valid",
           R"({"from":{"day":16,"hour":0,"minute":0},"to":{"day":16,"hour":18,"minute":0}})"},
          {"periods.0.kind", "\"BASE\""},
          {"periods.0.to", R"({"day":16,"hour":12,"minute":30})"},
          {"periods.0.wind.speed_kt", "9.7"},
          {"periods.1.kind", "\"BECMG\""},
          {"periods.1.from", R"({"day":16,"hour":6,"minute":0})"},
          {"periods.1.clouds.0.type", "\"CB\""},
          {"periods.2.kind", "\"TEMPO\""},
          {"periods.2.wind.gust", "12"},
          {"periods.2.wind.gust_kt", "23.3"},
          {"periods.2.weather", R"(["TSRA"])"},
          {"periods.3.kind", "\"FM\""},
          {"periods.3.from", R"({"day":16,"hour":12,"minute":30})"},
          {"periods.3.to", R"({"day":16,"hour":18,"minute":0})"},
          {"periods.4", "missing"},
          {"wind", "null"},
          {"derived.flight_category", "null"},
          {"unparsed", "[]"}}},
        // No type word: the validity period makes it a TAF. Wind shear in the FM periods.
        {"TAFXML.cs",
         "KPHL 262320Z 2700/2806 11008KT P6SM SCT040 BKN100 FM270800 10010KT P6SM BKN020 OVC040 "
         "FM271000 10012G20KT 5SM -RA BR OVC010 WS020/16040KT FM271300 15014G24KT 3SM +RA BR "
         "OVC008 WS020/19045KT FM271700 20010G18KT 5SM -RA BR OVC015 FM271900 24011KT P6SM SCT050",
         {{"kind", "\"TAF\""},
          {"periods.0.visibility.statute_miles", "6"},
          {"periods.0.visibility.qualifier", "\"more\""},
          {"periods.0.visibility.metres", "9656"},
          {"periods.0.to", R"({"day":27,"hour":8,"minute":0})"},
          {"periods.2.wind_shear",
           R"({"height_ft":2000,"wind":{"direction":160,"from":null,"gust":null,"gust_kt":null,)"
           R"("speed":40,"speed_kt":40,"to":null,"unit":"KT","variable":false}})"},
          {"periods.3.weather", R"(["+RA","BR"])"},
          {"periods.5.kind", "\"FM\""},
          {"periods.5.to", R"({"day":28,"hour":6,"minute":0})"},
          {"periods.6", "missing"},
          {"unparsed", "[]"}}},
        // Icing and turbulence layers belong to their period; the next forecast's time is kept.
        {"taf.rst",
         "TAF ZYHB 082300Z 0823/0911 VRB03KT 9999 SCT018 BKN120 TX14/0907Z TN04/0921Z FM090100 "
         "09015KT 9999 -SHRA WS020/13045KT SCT018 BKN120 BECMG 0904/0906 34008KT PROB30 TEMPO "
         "0906/0911 7000 -RA SCT020 650104 530804 RMK FCST BASED ON AUTO OBS. NXT FCST BY 090600Z",
         {{"periods.0.wind.variable", "true"},
          {"periods.0.wind.direction", "null"},
          {"temperatures",
           R"([{"at":{"day":9,"hour":7,"minute":0},"kind":"max","temperature_c":14},)"
           R"({"at":{"day":9,"hour":21,"minute":0},"kind":"min","temperature_c":4}])"},
          {"periods.3.kind", "\"TEMPO\""},
          {"periods.3.probability", "30"},
          {"periods.3.to", R"({"day":9,"hour":11,"minute":0})"},
          {"periods.3.weather", R"(["-RA"])"},
          {"remarks.text", "\"FCST BASED ON AUTO OBS. NXT FCST BY 090600Z\""},
          {"periods.3.hazards",
           R"([{"base_ft":1000,"figure":5,"hazard":"icing","thickness_ft":4000},)"
           R"({"base_ft":8000,"figure":3,"hazard":"turbulence","thickness_ft":4000}])"},
          {"next_forecast", R"({"day":9,"hour":6,"minute":0})"},
          {"unparsed", "[]"}}},
    };
    for (const RealReport& report : reports)
        expectDecodes(report);
}

// A value of the body is never replaced by a later group, nor by a trend's.
TEST(RealReports, LaterGroupsAndTrendsLeaveTheObservationAlone) {
    const RealReport reports[] = {
        {"feed sample",
         "ETSI 230020Z AUTO 07004KT 0100 // ////// 10/09 Q1019 ///",
         {{"temperature_c", "10"}, {"dewpoint_c", "9"}, {"unparsed", R"(["///"])"}}},
        {"feed sample",
         "METAR YBBN 041130Z 15010KT 9999 FEW030 24/18 Q1012 FM1130 16011KT 9999 SCT030 INTER "
         "1130/1300 16020G30KT 3000 SHRA BKN012",
         {{"wind.speed", "10"},
          {"wind.gust", "null"},
          {"wind.direction", "150"},
          {"visibility.metres", "10000"},
          {"clouds", R"([{"cover":"FEW","height_ft":3000,"type":null}])"},
          {"weather", "[]"},
          {"trends.0.kind", "\"FM\""},
          {"trends.0.from", R"({"day":null,"hour":11,"minute":30})"},
          {"trends.0.wind.speed", "11"},
          {"trends.1.kind", "\"INTER\""},
          {"trends.1.from", R"({"day":null,"hour":11,"minute":30})"},
          {"trends.1.to", R"({"day":null,"hour":13,"minute":0})"},
          {"trends.1.wind.gust", "30"},
          {"trends.1.weather", R"(["SHRA"])"},
          {"unparsed", "[]"}}},
        {"feed sample",
         "TAF YBBN 240505Z 2406/2512 16010KT 9999 SCT030 FM242100 14012KT 9999 -SHRA SCT020 "
         "BKN035 INTER 2406/2415 3000 SHRA BKN012",
         {{"periods.1.kind", "\"FM\""},
          {"periods.1.weather", R"(["-SHRA"])"},
          {"periods.1.clouds", R"([{"cover":"SCT","height_ft":2000,"type":null},)"
                               R"({"cover":"BKN","height_ft":3500,"type":null}])"},
          {"periods.1.to", R"({"day":25,"hour":12,"minute":0})"},
          {"periods.2.kind", "\"INTER\""},
          {"periods.2.from", R"({"day":24,"hour":6,"minute":0})"},
          {"periods.2.to", R"({"day":24,"hour":15,"minute":0})"},
          {"periods.2.visibility.metres", "3000"},
          {"periods.2.weather", R"(["SHRA"])"},
          {"periods.2.clouds", R"([{"cover":"BKN","height_ft":1200,"type":null}])"},
          {"unparsed", "[]"}}},
    };
    for (const RealReport& report : reports)
        expectDecodes(report);
}

// Real feeds' groups beyond the core code: old-format forecast times, the notes a forecast ends
// with, a military forecast's icing, turbulence and per-period altimeter, colour states, the sea,
// wind shear on a runway, the remarks written in words and an automatic station's flags.
//   metars.cache.csv: the aviation-weather service's METAR cache files kept in
//       larryknaebel2/luasamples (2023), HoodedPitohui/HackGT-2022-HelicopterModel (2022),
//       EmmanuelBoidot/etms-visualization (2015), toeknee919/WEAX-NETWORK (2014) and
//       TylerFerrara45/meteo473-sp26-group9 (2026)
//   TAF*.txt: akrherz/pyIEM, data/product_examples/TAF/
//   KMUI_TAF_XML.xml: bnolan001/AviationWeather.NET, Testing.Unit/Data/
TEST(RealReports, WhatFeedsAddToTheCodeIsRead) {
    const RealReport reports[] = {
        {"TAFAGS.txt",
         "TAF PAGS 010539Z 010606 01008KT P6SM BKN100 OVC150 WS015/08035KT TEMPO 0812 04010G18KT "
         "SCT040 BKN080 FM1200 03012G21KT P6SM SCT010 BKN020 OVC040 WS020/12050KT FM0300 "
         "14015G25KT P6SM VCSH SCT020 BKN040 BKN060 AMD LTD TO CLD VIS AND WIND",
         {{"valid.from", R"({"day":1,"hour":6,"minute":0})"},
          {"valid.to", R"({"day":null,"hour":6,"minute":0})"},
          {"periods.1.from", R"({"day":null,"hour":8,"minute":0})"},
          {"periods.1.to", R"({"day":null,"hour":12,"minute":0})"},
          {"periods.2.from", R"({"day":null,"hour":12,"minute":0})"},
          {"unparsed", "[]"}}},
        {"TAFHPN.txt",
         "TAF AMD KHPN 200931Z 2010/2106 16005KT 6SM BR VCSH SCT008 OVC010 FM210400 32017G27KT "
         "P6SM SCT035 SCT100 AMD NOT SKED",
         {{"periods.1.clouds.1.height_ft", "10000"}, {"unparsed", "[]"}}},
        {"KMUI_TAF_XML.xml",
         "TAF AMD KMUI 042359Z 0423/0601 18012KT 9999 FEW140 QNH3022INS BECMG 0503/0504 VRB06KT "
         "9999 FEW180 510052 QNH3018INS BECMG 0519/0520 27008KT 9999 SCT035 BKN080 620808 "
         "QNH3016INS TX14/0519Z TN03/0512Z LAST NO AMDS AFT 0500 NEXT 0511",
         {{"altimeter_inhg", "30.22"},
          {"periods.0.altimeter_inhg", "30.22"},
          {"periods.1.altimeter_inhg", "30.18"},
          {"periods.1.hazards",
           R"([{"base_ft":500,"figure":1,"hazard":"turbulence","thickness_ft":2000}])"},
          {"periods.2.altimeter_inhg", "30.16"},
          {"periods.2.hazards",
           R"([{"base_ft":8000,"figure":2,"hazard":"icing","thickness_ft":8000}])"},
          {"unparsed", "[]"}}},
        {"TAF_amd.txt",
         "TAF PAED AMD 010021 VRB04KT 0400 SN SCT015 BKN025 620258 QNH2960INS BECMG 0405 03008KT "
         "4800 -SN BR SCT007 BKN015 OVC025 620159 QNH2955INS TX05/20Z AMD 0051",
         {{"kind", "\"TAF\""},
          {"modifiers", R"(["AMD"])"},
          {"valid.from", R"({"day":1,"hour":0,"minute":0})"},
          {"valid.to", R"({"day":null,"hour":21,"minute":0})"},
          {"periods.1.altimeter_inhg", "29.55"},
          {"temperatures.0.at", R"({"day":null,"hour":20,"minute":0})"},
          {"unparsed", "[]"}}},
        {"metars.cache.csv 2023",
         "ETHA 180720Z 24008KT 9999 BKN030 SCT050 07/04 Q1017 BLACKBLU BLU TEMPO GRN",
         {{"colour", "\"BLACKBLU\""}, {"unparsed", "[]"}}},
        {"metars.cache.csv 2023",
         "ENQA 180750Z AUTO 23032KT 9999NDV FEW016/// SCT050/// 07/04 Q0985 W05/S5",
         {{"sea", R"({"state":5,"temperature_c":5,"wave_height_dm":null})"}, {"unparsed", "[]"}}},
        {"metars.cache.csv 2022",
         "RCTP 231130Z 04018KT 9000 -RA FEW012 BKN018 BKN025 23/20 Q1018 WS R05R NOSIG RMK A3006",
         {{"wind_shear_runways", R"(["05R"])"}, {"trends.0.kind", "\"NOSIG\""}}},
        {"metars.cache.csv 2022",
         "LFOZ 231130Z AUTO 17011KT 140V200 9999 ///TCU 21/14 Q1006",
         {{"clouds", R"([{"cover":null,"height_ft":null,"type":"TCU"}])"}, {"unparsed", "[]"}}},
        {"metars.cache.csv 2015",
         "TNCC 262100Z 08008KT 9999 FEW018 29/25 Q1008 PROB30 TEMPO 7000 SHRA BKN015",
         {{"trends.0.kind", "\"TEMPO\""},
          {"trends.0.probability", "30"},
          {"trends.0.visibility.metres", "7000"},
          {"unparsed", "[]"}}},
        {"metars.cache.csv 2023",
         "KSPL 180735Z AUTO 06009KT 3SM OVC045 21/20 A3001 RMK AO1 LTG DSNT SW",
         {{"remarks.lightning", R"([{"frequency":null,"kinds":[],"where":"DSNT SW"}])"}}},
        {"metars.cache.csv 2023",
         "KRND 180753Z AUTO 05004KT 2 1/2SM R14L/3500FT BR OVC003 14/13 A3006 RMK AO2 VIS "
         "2 1/2V3",
         {{"remarks.variable_visibility_sm", R"({"highest":3,"lowest":2.5})"}}},
        {"metars.cache.csv 2022",
         "KLSF 231125Z AUTO 00000KT 1 1/8SM R33/6000FT BR CLR 04/03 M RMK AO2 VIS 7/8V2 3/4 SLPNO "
         "CHINO RWY15 $",
         {{"remarks.variable_visibility_sm", R"({"highest":2.75,"lowest":0.875})"},
          {"remarks.missing", R"([{"location":"RWY15","sensor":"CHINO"}])"},
          {"remarks.maintenance", "true"}}},
        {"metars.cache.csv 2023",
         "KSRC 180756Z AUTO 04005KT 7SM -RA OVC005 02/02 A3027 RMK AO2 CIG 004V008 SLP258 P0006 "
         "T00220017 FZRANO TSNO",
         {{"remarks.variable_ceiling_ft", R"({"highest":800,"lowest":400})"},
          {"remarks.missing", R"([{"location":null,"sensor":"FZRANO"},)"
                              R"({"location":null,"sensor":"TSNO"}])"},
          {"remarks.maintenance", "false"}}},
        {"metars.cache.csv 2015",
         "KNFW 262052Z 35003KT 10SM SCT065 BKN250 33/12 A3009 RMK AO2 SLP171 T03280122 56026 "
         "VISNO N PWINO PNO RVRNO $",
         {{"remarks.missing",
           R"([{"location":"N","sensor":"VISNO"},{"location":null,"sensor":"PWINO"},)"
           R"({"location":null,"sensor":"PNO"},{"location":null,"sensor":"RVRNO"}])"}}},
        {"metars.cache.csv 2023",
         "CYYG 180745Z 06014G22KT 3SM +RA BR BKN005 OVC012 02/02 A2950 RMK SF5NS3 PRESFR SLP993",
         {{"remarks.pressure_change", "\"PRESFR\""},
          {"remarks.cloud_layers", R"([{"oktas":5,"type":"SF"},{"oktas":3,"type":"NS"}])"}}},
        {"metars.cache.csv 2015",
         "CYWK 262115Z 24014G21KT 4SM -SHRA BR BKN015 OVC021 12/11 A2975 RMK SF5SC3 SLP090 DENSITY "
         "ALT 2000FT",
         {{"remarks.density_altitude_ft", "2000"}}},
        {"metars.cache.csv 2026",
         "SPECI CYZV 201518Z 15008KT 2SM -SN OVC005 M04/M05 A2988 RMK SN2SC6 VIS S HYR SLP124",
         {{"remarks.cloud_layers", R"([{"oktas":2,"type":"SN"},{"oktas":6,"type":"SC"}])"}}},
        // A T group of the temperature alone; one that contradicts the body is used nowhere.
        {"metars.cache.csv 2023",
         "KXNA 180753Z AUTO 11005KT 10SM OVC025 03/ A3014 RMK AO2 SLP212 T0028 $",
         {{"remarks.temperature_c", "2.8"}, {"remarks.dewpoint_c", "null"}, {"unparsed", "[]"}}},
        {"metars.cache.csv 2022",
         "ETOU 231055Z 13005KT 9999 BKN110 OVC130 15/12 A2993 RMK AO2A SLP138 T01451272 $",
         {{"implausible", R"(["T01451272"])"},
          {"remarks.temperature_c", "null"},
          {"remarks.dewpoint_c", "null"},
          {"derived.dewpoint_depression_c", "3"}}},
        {"metars.cache.csv 2026",
         "SPECI CYBW 201519Z AUTO 15006KT 1SM R35/2800V4000FT/ -RA BR VV002 00/00 A2978 RMK VIS "
         "VRB 1/4-2 1/2 ICE PAST HR PRESFR SLP131",
         {{"runway_visual_range.0.highest", "4000"},
          {"runway_visual_range.0.tendency", "null"},
          {"unparsed", "[]"}}},
    };
    for (const RealReport& report : reports)
        expectDecodes(report);
}

// A bulletin of TAFs in the older form: a station and its ddhhhh validity without an issue time,
// and change groups of hours alone.
TEST(RealReports, OlderFormForecastsOfABulletin) {
    const QString bulletin =
        QStringLiteral("FTUK42 EGRR 011100\nTAF\n"
                       "EGDG 011206 04012KT 9999 FEW015 BKN040 TEMPO 1220 SCT018\n"
                       "     PROB30 TEMPO 0006 7000 HZ SCT010=\n"
                       "EGXE TAF 011221 02009KT 9999 SCT025 BKN035 TEMPO 1221\n"
                       "SCT020 PROB30 TEMPO 1921 5000 -RADZ SCT010=\n");
    const QList<RawReport> raw = splitReports(bulletin);
    ASSERT_EQ(raw.size(), 2);
    for (const RawReport& r : raw) {
        DecodeOptions options;
        options.bulletin = r.bulletin;
        const Report report = decodeReport(r.text, options);
        EXPECT_EQ(report.kind, ReportKind::Taf) << qPrintable(r.text);
        EXPECT_TRUE(report.unparsed.isEmpty()) << qPrintable(report.unparsed.join(u" "));
        ASSERT_GE(report.periods.size(), 3) << qPrintable(r.text);
        EXPECT_EQ(report.validFrom, (DayTime{1, 12, 0})) << qPrintable(r.text);
        EXPECT_EQ(report.periods[1].kind, PeriodKind::Temporary);
        EXPECT_EQ(report.periods[2].probability, 30);
    }
    const Report egdg = decodeReport(raw[0].text, {true, raw[0].bulletin});
    EXPECT_EQ(egdg.validTo, (DayTime{std::nullopt, 6, 0}));
    EXPECT_EQ(egdg.periods[2].from, (DayTime{std::nullopt, 0, 0}));
    EXPECT_EQ(egdg.periods[2].to, (DayTime{std::nullopt, 6, 0}));
}
