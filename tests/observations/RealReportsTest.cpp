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
          {"trends", R"([{"at":null,"clouds":[],"from":null,"kind":"NOSIG","probability":null,)"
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
        // Military icing and turbulence groups are not read; the rest is.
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
          {"unparsed", R"(["650104","530804"])"}}},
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
