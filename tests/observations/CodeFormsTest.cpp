// SPDX-License-Identifier: MIT
// The variants of the code forms that the real reports of RealReportsTest do not show, each in a
// short report built for the test from the forms of WMO No. 306 (FM 15, FM 16, FM 51) and FMH-1:
// these are no real observations.
#include "JsonPath.h"
#include "QtPrinting.h"
#include "observations/ReportDecoder.h"
#include "observations/ReportJson.h"
#include "observations/ReportText.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace nimbrel::observations;

namespace {

QString decodedAt(const char* report, const char* path) {
    return jsonAt(parsedObject(reportJson(decodeReport(QString::fromUtf8(report)))),
                  QString::fromUtf8(path));
}

} // namespace

TEST(CodeForms, EachVariantDecodes) {
    const struct {
        const char* report;
        const char* path;
        const char* json;
    } cases[] = {
        // Type word, modifiers before the wind, "=" ending, folded, lower case.
        {"METAR COR KXYZ 031200Z AUTO 18010KT 9999 FEW020 10/05 Q1013=", "modifiers",
         R"(["COR","AUTO"])"},
        {"metar kxyz 031200z 18010kt 9999 few020 10/05 q1013", "station", "\"KXYZ\""},
        {"KXYZ 031200Z NIL", "modifiers", R"(["NIL"])"},
        {"KXYZ 031200Z NIL", "kind", "null"},
        {"TAF AMD KXYZ 031130Z 0312/0418 18010KT P6SM SKC", "modifiers", R"(["AMD"])"},
        // The first type word is the report's; a station is letters and digits only.
        {"METAR TAF KXYZ 031200Z 18010KT", "kind", "\"METAR\""},
        {"KX-Y 031200Z 18010KT", "station", "null"},
        // Times that cannot be are absent; 24 is no time of an observation, but begins or ends a
        // period, as some offices write it (TEMPO 0924/1018).
        {"KXYZ 351200Z 18010KT", "time", "null"},
        {"KXYZ 032500Z 18010KT", "time", "null"},
        {"KXYZ 032400Z 18010KT", "time", "null"},
        {"KXYZ 031260Z 18010KT", "unparsed", R"(["031260Z"])"},
        {"KXYZ 031260Z 18010KT", "wind.speed", "10"},
        {"TAF KXYZ 031130Z 0312/0324 18010KT", "valid.to", R"({"day":3,"hour":24,"minute":0})"},
        {"TAF KXYZ 031130Z 0324/0412 18010KT", "valid.from", R"({"day":3,"hour":24,"minute":0})"},
        {"TAF KXYZ 031130Z 0325/0412 18010KT", "valid",
         R"({"from":null,"to":{"day":4,"hour":12,"minute":0}})"},
        {"TAF KXYZ 031130Z 0325/0412 18010KT", "unparsed", R"(["0325/0412"])"},
        // Wind in KT, MPS and KMH, variable, ranges, gusts of three digits.
        {"KXYZ 031200Z 27015KMH", "wind.speed_kt", "8.1"},
        {"KXYZ 031200Z VRB02KT", "wind.variable", "true"},
        {"KXYZ 031200Z 27015G105KT", "wind.gust", "105"},
        {"KXYZ 031200Z 27015KT 240V300", "wind.from", "240"},
        {"KXYZ 031200Z 27015KT 240V300", "wind.to", "300"},
        {"KXYZ 031200Z 27015KT 240V300", "wind.variable", "false"},
        // Visibility in metres and in statute miles.
        {"KXYZ 031200Z 0000", "visibility.qualifier", "\"less\""},
        {"KXYZ 031200Z 0100NDV", "visibility.metres", "100"},
        {"KXYZ 031200Z 1/16SM", "visibility.metres", "101"},
        {"KXYZ 031200Z 2 1/2SM", "visibility.statute_miles", "2.5"},
        {"KXYZ 031200Z 3000 1500N", "visibility.minimum_direction", "\"N\""},
        // Runway visual range with its variations and tendencies.
        {"KXYZ 031200Z R24/M0050V0200D", "runway_visual_range.0.lowest_qualifier", "\"less\""},
        {"KXYZ 031200Z R24/M0050V0200D", "runway_visual_range.0.highest", "200"},
        {"KXYZ 031200Z R24/M0050V0200D", "runway_visual_range.0.tendency", "\"down\""},
        {"KXYZ 031200Z R06L/P1500N", "runway_visual_range.0.tendency", "\"no change\""},
        {"KXYZ 031200Z R06L/P1500N", "runway_visual_range.0.runway", "\"06L\""},
        // Weather: intensity, vicinity, descriptors, several phenomena, a blank after "+".
        {"KXYZ 031200Z +TSRAGS -VCTSSN -FZUP", "weather", R"(["+TSRAGS","-VCTSSN","-FZUP"])"},
        {"KXYZ 031200Z + TSRA BR", "weather", R"(["+TSRA","BR"])"},
        {"KXYZ 031200Z RA RETSRA", "weather", R"(["RA"])"},
        // Clouds: CB and TCU, heights not observed, vertical visibility.
        {"KXYZ 031200Z BKN///TCU", "clouds", R"([{"cover":"BKN","height_ft":null,"type":"TCU"}])"},
        {"KXYZ 031200Z VV///", "vertical_visibility_ft", "null"},
        {"KXYZ 031200Z VV///", "derived.flight_category", "null"},
        // An automatic station's vertical visibility with its cloud type not observed.
        {"KXYZ 031200Z 1/4SM FG VV001///", "vertical_visibility_ft", "100"},
        {"KXYZ 031200Z 1/4SM FG VV001///", "unparsed", "[]"},
        {"KXYZ 031200Z 1/4SM FG VV//////", "vertical_visibility_ft", "null"},
        {"KXYZ 031200Z 1/4SM FG VV//////", "unparsed", "[]"},
        {"KXYZ 031200Z VV0010//", "unparsed", R"(["VV0010//"])"},
        // Present weather not observed is no weather.
        {"KXYZ 031200Z // BR", "weather", R"(["BR"])"},
        // CAVOK is VFR even with the cloud an automatic station could not observe; under a mile
        // of visibility is LIFR whatever the cloud.
        {"KXYZ 031200Z AUTO 07004KT CAVOK ////// 10/09", "derived.flight_category", "\"VFR\""},
        {"KXYZ 031200Z AUTO 07004KT M0400 ////// 10/09", "visibility.metres", "400"},
        {"KXYZ 031200Z AUTO 07004KT M0400 ////// 10/09", "visibility.qualifier", "\"less\""},
        {"KXYZ 031200Z AUTO 07004KT M0400 ////// 10/09", "derived.flight_category", "\"LIFR\""},
        {"KXYZ 031200Z AUTO 07004KT P0800 FEW100 10/09", "visibility.qualifier", "\"more\""},
        {"KXYZ 031200Z 1/4SM FEW100 SCT200", "derived.flight_category", "\"LIFR\""},
        {"KXYZ 031200Z 1/4SM //////", "derived.flight_category", "\"LIFR\""},
        // Temperatures below zero, a missing dewpoint, altimeter both ways.
        {"KXYZ 031200Z M58/", "temperature_c", "-58"},
        {"KXYZ 031200Z M58/", "dewpoint_c", "null"},
        {"KXYZ 031200Z A2992", "altimeter_hpa", "1013.2"},
        {"KXYZ 031200Z Q1013", "altimeter_inhg", "29.91"},
        {"KXYZ 031200Z Q////", "altimeter_hpa", "null"},
        {"KXYZ 031200Z Q1002 QNH2960INS", "altimeter_inhg", "29.6"},
        {"KXYZ 031200Z Q1002 QNH2960INS", "unparsed", "[]"},
        {"KXYZ 031200Z QNH1002INS", "altimeter_hpa", "1002"},
        {"KXYZ 031200Z QNH29600INS", "unparsed", R"(["QNH29600INS"])"},
        // Remarks carrying numbers.
        {"KXYZ 031200Z RMK 401001015", "remarks.max_temperature_24h_c", "10"},
        {"KXYZ 031200Z RMK 401001015", "remarks.min_temperature_24h_c", "-1.5"},
        {"KXYZ 031200Z RMK 70125 6////", "remarks.precipitation_24h_in", "1.25"},
        {"KXYZ 031200Z RMK 70125 6////", "remarks.precipitation_6h_in", "null"},
        {"KXYZ 031200Z RMK SLP982", "remarks.sea_level_pressure_hpa", "998.2"},
        {"KXYZ 031200Z RMK PK WND 28045/15", "remarks.peak_wind",
         R"({"direction":280,"hour":null,"minute":15,"speed_kt":45})"},
        // The older TAF forms and PROB without TEMPO.
        {"TAF KXYZ 031130Z 031212 18010KT FM1800 20015KT TEMPO 1316 3SM", "periods.1.from",
         R"({"day":null,"hour":18,"minute":0})"},
        {"TAF KXYZ 031130Z 031212 18010KT FM1800 20015KT TEMPO 1316 3SM", "periods.2.to",
         R"({"day":null,"hour":16,"minute":0})"},
        {"TAF KXYZ 031130Z 0312/0412 18010KT FM031800 20015KT", "periods.1.wind.speed", "15"},
        {"TAF KXYZ 031130Z 0312/0412 18010KT PROB40 0318/0320 TSRA", "periods.1.kind", "\"PROB\""},
        {"TAF KXYZ 031130Z 0312/0412 18010KT PROB30 4000 TSRA", "periods.1.visibility.metres",
         "4000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodedAt(c.report, c.path), QString::fromUtf8(c.json))
            << c.report << "  at " << c.path;
}

// Whatever the input, every word is accounted for: read as a group or listed as not understood.
TEST(CodeForms, OddReportsDecodeWhatTheyCanAndListTheRest) {
    const Report report = decodeReport(u"KXYZ 031200Z 18010KT ZZZ 9999 12345678 FEW020 @@ 10/05");
    EXPECT_EQ(report.unparsed, QStringList({"ZZZ", "12345678", "@@"}));
    EXPECT_EQ(report.observed.visibility->metres, 10000);
    EXPECT_EQ(report.temperatureC, 10);
    QStringList written;
    for (const DecodedGroup& group : report.groups)
        written << group.text;
    EXPECT_EQ(written.join(u' '), report.text);
    EXPECT_TRUE(decodeReport(u"").groups.isEmpty());
    EXPECT_EQ(decodeReport(u"= KXYZ").text, "");
}

TEST(CodeForms, PlainTextListsGroupsTheUnreadAndTheFormulas) {
    const QStringList lines = reportLines(
        decodeReport(u"KXYZ 031200Z 18010KT ZZZ 10SM OVC020 M05/M10 A2992 RMK AO2 T10501100"));
    const QString text = lines.join(u'\n');
    EXPECT_EQ(lines.first(),
              "KXYZ 031200Z 18010KT ZZZ 10SM OVC020 M05/M10 A2992 RMK AO2 T10501100");
    EXPECT_TRUE(text.contains("  18010KT    wind from 180° at 10 kt")) << qPrintable(text);
    EXPECT_TRUE(text.contains("  ZZZ        not understood")) << qPrintable(text);
    EXPECT_TRUE(text.contains("Not understood: ZZZ")) << qPrintable(text);
    EXPECT_TRUE(text.contains("to the tenth in the remarks")) << qPrintable(text);
    EXPECT_TRUE(text.contains("NWS 2001 formula")) << qPrintable(text);
    EXPECT_TRUE(text.contains("the Humidity page's formula")) << qPrintable(text);
    EXPECT_TRUE(text.contains("flight category MVFR")) << qPrintable(text);
    const QString unobserved = reportLines(decodeReport(u"KXYZ 031200Z // VV001///")).join(u'\n');
    EXPECT_TRUE(unobserved.contains("//        present weather not observed"))
        << qPrintable(unobserved);
    EXPECT_TRUE(unobserved.contains(
        "VV001///  sky obscured, vertical visibility 100 ft, cloud type not observed"))
        << qPrintable(unobserved);
    EXPECT_TRUE(text.contains("altimeter 1013.2 hPa = 29.92 inHg")) << qPrintable(text);
}

// A group is printed as written, even one that looks like a placeholder of the text around it.
TEST(CodeForms, PlainTextShowsOddGroupsAsWritten) {
    const QStringList lines = reportLines(decodeReport(u"KXYZ 031200Z %2 18010KT %1 RMK %2"));
    EXPECT_EQ(lines.mid(3, 3),
              QStringList({"  %2       not understood", "  18010KT  wind from 180° at 10 kt",
                           "  %1       not understood"}));
    EXPECT_EQ(lines.mid(7),
              QStringList({"  %2       remark, as written", "  Not understood: %2 %1"}));
}

// Groups of real feeds whose values cannot all be true: each is listed as implausible, and neither
// it nor a value derived from it is given. A QNH in hPa written after an A is taken as hPa.
TEST(CodeForms, ImplausibleValuesAreKeptNowhere) {
    const struct {
        const char* report;
        const char* path;
        const char* json;
    } cases[] = {
        {"KXYZ 031200Z A1013", "altimeter_hpa", "1013"},
        {"KXYZ 031200Z A1013", "altimeter_inhg", "29.91"},
        {"KXYZ 031200Z A1013", "implausible", "[]"},
        {"KXYZ 031200Z Q2992", "altimeter_inhg", "29.92"},
        {"KXYZ 031200Z Q0000", "altimeter_hpa", "null"},
        {"KXYZ 031200Z Q0000", "altimeter_inhg", "null"},
        {"KXYZ 031200Z Q0000", "implausible", R"(["Q0000"])"},
        {"KXYZ 031200Z A0000", "altimeter_inhg", "null"},
        {"KXYZ 031200Z A0000", "unparsed", "[]"},
        {"KXYZ 031200Z A3400", "implausible", R"(["A3400"])"},
        {"KXYZ 031200Z Q1091", "implausible", R"(["Q1091"])"},
        {"KXYZ 031200Z Q0850", "altimeter_hpa", "850"},
        {"KXYZ 031200Z A2500", "altimeter_inhg", "25"},
        {"KXYZ 031200Z 27025G10KT", "wind", "null"},
        {"KXYZ 031200Z 27025G10KT", "implausible", R"(["27025G10KT"])"},
        {"KXYZ 031200Z 27025G25KT", "wind.gust", "25"},
        {"KXYZ 031200Z 27025G10KT M10/M30", "derived.wind_chill_f", "null"},
        {"KXYZ 031200Z 27025G30KT M10/M30", "derived.wind_chill_f", "-6.5"},
        {"KXYZ 031200Z R24/1000V0500", "runway_visual_range", "[]"},
        {"KXYZ 031200Z R24/1000V0500", "implausible", R"(["R24/1000V0500"])"},
        {"KXYZ 031200Z R24/1000V1000", "runway_visual_range.0.highest", "1000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodedAt(c.report, c.path), QString::fromUtf8(c.json))
            << c.report << "  at " << c.path;
    const QString text = reportLines(decodeReport(u"KXYZ 031200Z Q0000 A1013")).join(u'\n');
    EXPECT_TRUE(text.contains("QNH 1013 hPa, written after an A as if in inHg"))
        << qPrintable(text);
    EXPECT_TRUE(text.contains("altimeter 1013 hPa = 29.91 inHg")) << qPrintable(text);
    EXPECT_TRUE(text.contains(QRegularExpression("Q0000 +implausible values, not used")))
        << qPrintable(text);
}

// The state of a runway, in the forms real feeds carry.
TEST(CodeForms, RunwayStates) {
    const struct {
        const char* group;
        const char* json;
    } cases[] = {
        {"R24/290050", R"({"braking_action":null,"cleared":false,"closed":false,)"
                       R"("deposit":"wet","depth_mm":0,"extent_pct":100,"friction":0.5,)"
                       R"("friction_unreliable":false,"runway":"24"})"},
        {"R33/CLRD60", R"({"braking_action":null,"cleared":true,"closed":false,"deposit":null,)"
                       R"("depth_mm":null,"extent_pct":null,"friction":0.6,)"
                       R"("friction_unreliable":false,"runway":"33"})"},
        {"R88/CLRD//", R"({"braking_action":null,"cleared":true,"closed":false,"deposit":null,)"
                       R"("depth_mm":null,"extent_pct":null,"friction":null,)"
                       R"("friction_unreliable":false,"runway":"88"})"},
        {"74551295", R"({"braking_action":"good","cleared":false,"closed":false,)"
                     R"("deposit":"wet snow","depth_mm":12,"extent_pct":50,"friction":null,)"
                     R"("friction_unreliable":false,"runway":"24R"})"},
        {"R06L/819899", R"({"braking_action":null,"cleared":false,"closed":false,)"
                        R"("deposit":"compacted snow","depth_mm":400,"extent_pct":10,)"
                        R"("friction":null,"friction_unreliable":true,"runway":"06L"})"},
    };
    const auto stateOf = [](const char* group, const char* path) {
        const QByteArray report = QByteArray("KXYZ 031200Z ").append(group);
        return decodedAt(report.constData(), path);
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stateOf(c.group, "runway_state.0"), QString::fromUtf8(c.json)) << c.group;
        EXPECT_EQ(stateOf(c.group, "unparsed"), "[]") << c.group;
    }
    // Codes outside their tables are no runway state.
    for (const char* group : {"R24/230050", "R24/299100", "R24/290096", "12345678", "R24/CLRD9"})
        EXPECT_EQ(stateOf(group, "runway_state"), "[]") << group;
    const QString text =
        reportLines(decodeReport(u"KXYZ 031200Z R24/290050 R88/CLRD// R99/////99")).join(u'\n');
    EXPECT_TRUE(text.contains("runway 24: wet or water patches, up to 100 % of it covered, less "
                              "than 1 mm deep, friction coefficient 0.50"))
        << qPrintable(text);
    EXPECT_TRUE(text.contains("every runway: contamination ceased")) << qPrintable(text);
    EXPECT_TRUE(text.contains("runway state as last reported: friction unreliable"))
        << qPrintable(text);
}
