// SPDX-License-Identifier: MIT
#include "observations/TafTimeline.h"
#include "JsonPath.h"
#include "QtPrinting.h"
#include "observations/DerivedValues.h"
#include "observations/ReportDecoder.h"
#include "observations/ReportJson.h"

#include <gtest/gtest.h>

using namespace nimbrel::observations;

namespace {

constexpr auto VFR = FlightCategory::VFR;
constexpr auto MVFR = FlightCategory::MVFR;
constexpr auto IFR = FlightCategory::IFR;
constexpr auto LIFR = FlightCategory::LIFR;

// Six and thirty hours of FM, TEMPO and PROB30 periods.
const char* const fromPeriods =
    "TAF KXYZ 121130Z 1212/1318 24010KT P6SM FEW250 FM121800 27015G25KT 5SM BR BKN020 "
    "TEMPO 1220/1224 2SM -RA OVC008 FM130600 30010KT P6SM SKC PROB30 1310/1314 1/2SM FG VV002";
// Into the next month, a month of 30 days: the 30th is the last day written before the 1st.
const char* const nextMonth = "TAF EGLL 301700Z 3018/0124 22010KT 9999 BKN040 "
                              "BECMG 3022/0100 4000 BR BKN008 TEMPO 0106/0112 CAVOK";

// Two BECMG changes under way at once, INTER, and a PROB30 TEMPO whose sky cannot be known.
const char* const overlapping = "TAF LFPG 121100Z 1212/1318 24010KT 9999 SCT030 BECMG 1214/1218 "
                                "BKN015 BECMG 1216/1220 4000 BR INTER 1300/1304 2000 SHRA "
                                "PROB30 TEMPO 1306/1310 VV///";

struct Expected {
    const char* path;
    QString json;
};

struct Placed {
    int index;
    int from;
    int to;
    std::optional<FlightCategory> category;
};

} // namespace

TEST(TafTimeline, PlacesEachPeriodAndGivesWhatHoldsWhileItApplies) {
    const struct {
        const char* taf;
        int length;
        std::vector<Placed> periods;
    } cases[] = {
        {fromPeriods,
         1800,
         {{0, 0, 360, VFR},
          {1, 360, 1080, MVFR},
          {2, 480, 720, IFR},
          {3, 1080, 1800, VFR},
          {4, 1320, 1560, LIFR}}},
        {nextMonth, 1800, {{0, 0, 1800, VFR}, {1, 240, 360, IFR}, {2, 720, 1080, VFR}}},
        {overlapping,
         1800,
         {{0, 0, 1800, VFR},
          {1, 120, 360, MVFR},
          {2, 240, 480, IFR},
          {3, 720, 960, IFR},
          {4, 1080, 1320, std::nullopt}}},
        {"TAF EGLL 301700Z 3018/0124 22010KT 9999 BKN040", 1800, {{0, 0, 1800, VFR}}},
        {"TAF EGLL 311700Z 3118/0124 22010KT 9999 BKN040 TEMPO 0100/0106 BKN012",
         1800,
         {{0, 0, 1800, VFR}, {1, 360, 720, MVFR}}},
        // The 31st written before the turn: the month has 31 days.
        {"TAF KXYZ 302300Z 3023/0105 24010KT P6SM SKC TEMPO 3106/3112 3SM BR",
         1800,
         {{0, 0, 1800, VFR}, {1, 420, 780, MVFR}}},
        {"TAF KXYZ 302300Z 3023/0105 24010KT P6SM SKC TEMPO 3122/0102 3SM BR",
         1800,
         {{0, 0, 1800, VFR}, {1, 1380, 1620, MVFR}}},
        // CAVOK taken apart: no cloud below 5000 ft still holds under the TEMPO's visibility.
        {"TAF LEMD 121100Z 1212/1318 VRB03KT CAVOK TEMPO 1214/1218 4000 TSRA",
         1800,
         {{0, 0, 1800, VFR}, {1, 120, 360, IFR}}},
        // A BECMG's change carries into the periods after its window.
        {"TAF EDDF 121100Z 1212/1318 24010KT 9999 BKN040 BECMG 1214/1216 BKN008 "
         "TEMPO 1218/1222 6000",
         1800,
         {{0, 0, 1800, VFR}, {1, 120, 240, IFR}, {2, 360, 600, IFR}}},
        // An FM period forecasts everything anew: what it leaves out is not known.
        {"TAF KXYZ 121130Z 1212/1318 24010KT P6SM BKN008 FM121800 27010KT P6SM",
         1800,
         {{0, 0, 360, IFR}, {1, 360, 1800, std::nullopt}}},
        // A group of the period that cannot be read could change its category.
        {"TAF KXYZ 121130Z 1212/1318 24010KT 9999 SCT030 TEMPO 1214/1218 30O0 SCT020",
         1800,
         {{0, 0, 1800, VFR}, {1, 120, 360, std::nullopt}}},
        // The older forms: hours without days, counted on from the validity's start.
        {"TAF KXYZ 121130Z 121812 24010KT P6SM SKC TEMPO 0206 3SM BR",
         1080,
         {{0, 0, 1080, VFR}, {1, 480, 720, MVFR}}},
        {"TAF KXYZ 120530Z 120606 24010KT P6SM SKC", 1440, {{0, 0, 1440, VFR}}},
        {"TAF KXYZ 121130Z 121812 24010KT P6SM SKC TEMPO 1822 3SM BR",
         1080,
         {{0, 0, 1080, VFR}, {1, 0, 240, MVFR}}},
        // Of two changes begun together, the one written first does not hold the other's.
        {"TAF EDDF 121100Z 1212/1318 24010KT 9999 SCT030 BECMG 1214/1216 BKN015 "
         "BECMG 1214/1216 BKN005",
         1800,
         {{0, 0, 1800, VFR}, {1, 120, 240, MVFR}, {2, 120, 240, IFR}}},
        // A period written past the validity ends with it.
        {"TAF KXYZ 121130Z 1212/1312 24010KT P6SM SKC TEMPO 1308/1316 3SM BR",
         1440,
         {{0, 0, 1440, VFR}, {1, 1200, 1440, MVFR}}},
    };
    for (const auto& c : cases) {
        const Report report = decodeReport(QString::fromUtf8(c.taf));
        const auto timeline = tafTimeline(report);
        ASSERT_TRUE(timeline) << c.taf;
        EXPECT_EQ(timeline->validFrom, *report.validFrom) << c.taf;
        EXPECT_EQ(timeline->lengthMinutes, c.length) << c.taf;
        ASSERT_EQ(timeline->periods.size(), qsizetype(c.periods.size())) << c.taf;
        for (qsizetype i = 0; i < timeline->periods.size(); ++i) {
            const TimelinePeriod& got = timeline->periods[i];
            const Placed& want = c.periods[size_t(i)];
            EXPECT_EQ(got.index, want.index) << c.taf;
            EXPECT_EQ(got.fromMinute, want.from) << c.taf << " period " << i;
            EXPECT_EQ(got.toMinute, want.to) << c.taf << " period " << i;
            EXPECT_EQ(got.category, want.category) << c.taf << " period " << i;
            const ForecastPeriod& period = report.periods[want.index];
            EXPECT_EQ(got.kind, period.kind) << c.taf;
            EXPECT_EQ(got.probability, period.probability) << c.taf;
            EXPECT_EQ(got.prevailing, period.kind == PeriodKind::Base ||
                                          period.kind == PeriodKind::From ||
                                          period.kind == PeriodKind::Becoming)
                << c.taf;
        }
        const auto categories = periodCategories(report);
        for (const Placed& want : c.periods)
            EXPECT_EQ(categories[want.index], want.category) << c.taf;
    }
}

TEST(TafTimeline, NoTimelineWithoutAValidityThatCanBePlaced) {
    for (const char* text :
         {"METAR KXYZ 121151Z 24010KT 10SM SKC 20/10 A3000", "TAF KXYZ 121130Z 24010KT P6SM SKC",
          "TAF KXYZ 121130Z 1218/1218 24010KT P6SM SKC"}) {
        const Report report = decodeReport(QString::fromUtf8(text));
        EXPECT_FALSE(tafTimeline(report)) << text;
        EXPECT_FALSE(forecastAt(report, {12, 18, 0})) << text;
    }
    // A period that cannot be placed has no category; without a timeline the base forecast's
    // still follows from its own groups.
    EXPECT_EQ(periodCategories(decodeReport(u"TAF MRPV 141700Z 1418/1518 11006KT CAVOK "
                                            u"PROB40 3000 TSRA FEW015CB")),
              (QList<std::optional<FlightCategory>>{VFR, std::nullopt}));
    EXPECT_EQ(periodCategories(decodeReport(u"TAF KXYZ 121130Z 1218/1218 24010KT P6SM SKC")),
              (QList<std::optional<FlightCategory>>{VFR}));
}

TEST(TafTimeline, ForecastAtNamesThePeriodsInForceAndTheWorstOfThem) {
    const struct {
        const char* taf;
        DayTime at;
        std::optional<QList<int>> inForce; // none: outside the validity
        std::optional<FlightCategory> category;
    } cases[] = {
        {fromPeriods, {12, 12, 0}, QList<int>{0}, VFR},
        {fromPeriods, {12, 17, 59}, QList<int>{0}, VFR},
        {fromPeriods, {12, 18, 0}, QList<int>{1}, MVFR},
        {fromPeriods, {12, 21, 0}, QList<int>{1, 2}, IFR},
        {fromPeriods, {13, 0, 0}, QList<int>{1}, MVFR},
        {fromPeriods, {13, 11, 0}, QList<int>{3, 4}, LIFR},
        {fromPeriods, {13, 17, 59}, QList<int>{3}, VFR},
        {fromPeriods, {13, 18, 0}, std::nullopt, std::nullopt},
        {fromPeriods, {12, 11, 59}, std::nullopt, std::nullopt},
        // The BECMG under way comes first; until its change is done the worse of before and
        // after holds, and after it the change stays without the BECMG in force.
        {nextMonth, {30, 23, 0}, QList<int>{1, 0}, IFR},
        {nextMonth, {1, 3, 0}, QList<int>{0}, IFR},
        {nextMonth, {1, 7, 0}, QList<int>{0, 2}, IFR},
        {nextMonth, {1, 23, 59}, QList<int>{0}, IFR},
        {nextMonth, {30, 18, 0}, QList<int>{0}, VFR},
        {nextMonth, {2, 0, 0}, std::nullopt, std::nullopt},
        // The 31st is not in a month whose 1st follows the 30th; the 29th is a month on.
        {nextMonth, {31, 6, 0}, std::nullopt, std::nullopt},
        {nextMonth, {29, 20, 0}, std::nullopt, std::nullopt},
        // The later change under way prevails; before them both the base forecast held.
        {overlapping, {12, 17, 0}, QList<int>{2, 0, 1}, IFR},
        {overlapping, {12, 15, 0}, QList<int>{1, 0}, MVFR},
        {overlapping, {13, 1, 0}, QList<int>{0, 3}, IFR},
        // A change done when the next one begins is part of what held before that one.
        {"TAF EDDF 121100Z 1212/1318 24010KT 9999 SCT030 BECMG 1214/1216 BKN008 "
         "BECMG 1216/1218 BKN030",
         {12, 16, 0},
         QList<int>{2, 0},
         IFR},
        // An FM period begun during a BECMG's window prevails over it and ends its change.
        {"TAF EDDF 121100Z 1212/1318 24010KT 9999 SCT030 BECMG 1216/1220 BKN008 "
         "FM121800 27010KT 9999 BKN030",
         {12, 19, 0},
         QList<int>{2, 1},
         MVFR},
        // An improvement under way: what held before it still may.
        {"TAF EDDF 121100Z 1212/1318 24010KT 9999 BKN008 BECMG 1214/1216 SCT030",
         {12, 15, 0},
         QList<int>{1, 0},
         IFR},
        {"TAF EDDF 121100Z 1212/1318 24010KT 9999 BKN008 BECMG 1214/1216 SCT030",
         {12, 16, 0},
         QList<int>{0},
         VFR},
        // An FM time that cannot be leaves the base forecast and the FM period unplaced.
        {"TAF KXYZ 121130Z 1212/1318 24010KT P6SM SKC FM129900 27010KT TEMPO 1214/1218 3SM BR",
         {12, 15, 0},
         QList<int>{2},
         std::nullopt},
        // A period in force whose category cannot be known leaves the worst unknown.
        {overlapping, {13, 8, 0}, QList<int>{0, 4}, std::nullopt},
        {"TAF KXYZ 121130Z 1212/1318 24010KT 9999 SCT030 TEMPO 1214/1218 30O0 SCT020",
         {12, 15, 0},
         QList<int>{0, 1},
         std::nullopt},
        {"TAF KXYZ 121130Z 1212/1318 24010KT 9999 SCT030 TEMPO 1214/1218 30O0 SCT020",
         {12, 19, 0},
         QList<int>{0},
         VFR},
    };
    for (const auto& c : cases) {
        const Report report = decodeReport(QString::fromUtf8(c.taf));
        const auto at = forecastAt(report, c.at);
        const std::string where = std::string(c.taf) + " at " + std::to_string(*c.at.day) + " " +
                                  std::to_string(c.at.hour) + ":" + std::to_string(c.at.minute);
        ASSERT_EQ(at.has_value(), c.inForce.has_value()) << where;
        if (!at)
            continue;
        EXPECT_EQ(at->time, c.at) << where;
        EXPECT_EQ(at->inForce, *c.inForce) << where;
        EXPECT_EQ(at->category, c.category) << where;
    }
}

TEST(TafTimeline, ForecastAtGivesThePrevailingConditionsWithTheChangesBegun) {
    const Report report = decodeReport(QString::fromUtf8(nextMonth));
    const auto during = forecastAt(report, {30, 23, 0});
    ASSERT_TRUE(during);
    EXPECT_EQ(during->conditions.visibility->metres, 4000);
    EXPECT_EQ(during->conditions.wind->direction, 220);
    ASSERT_EQ(during->conditions.clouds.size(), 1);
    EXPECT_EQ(during->conditions.clouds[0].heightFt, 800);
    const auto before = forecastAt(report, {30, 21, 0});
    EXPECT_EQ(before->conditions.visibility->metres, 10000);
    EXPECT_EQ(before->conditions.clouds[0].heightFt, 4000);
}

TEST(TafTimeline, ChangesOverPrevailingConditions) {
    const Report base = decodeReport(u"TAF KXYZ 121130Z 1212/1318 24010KT 9999 -RA BKN010 "
                                     u"BECMG 1214/1216 CAVOK TEMPO 1218/1220 SCT020 "
                                     u"TEMPO 1220/1222 VV002");
    const Conditions& prevailing = base.periods[0].conditions;
    // CAVOK clears the sky and the weather.
    const Conditions cavok = overlaid(base.periods[1].conditions, prevailing);
    EXPECT_TRUE(cavok.visibility->cavok);
    EXPECT_TRUE(cavok.clouds.isEmpty());
    EXPECT_TRUE(cavok.weather.isEmpty());
    EXPECT_EQ(cavok.wind->direction, 240);
    // A sky named anew replaces clouds and vertical visibility both; the weather goes on.
    const Conditions layer = overlaid(base.periods[2].conditions, prevailing);
    ASSERT_EQ(layer.clouds.size(), 1);
    EXPECT_EQ(layer.clouds[0].cover, CloudCover::Scattered);
    EXPECT_EQ(layer.weather.size(), 1);
    const Conditions obscured = overlaid(base.periods[3].conditions, layer);
    EXPECT_TRUE(obscured.clouds.isEmpty());
    EXPECT_EQ(obscured.verticalVisibility->feet, 200);
    EXPECT_FALSE(overlaid(base.periods[1].conditions, obscured).verticalVisibility);
    // Over CAVOK, a cloud layer leaves its visibility and takes its "no weather".
    const Conditions overCavok = overlaid(base.periods[2].conditions, cavok);
    EXPECT_FALSE(overCavok.visibility->cavok);
    EXPECT_EQ(overCavok.visibility->metres, 10000);
    EXPECT_EQ(overCavok.visibility->bound, Bound::More);
    EXPECT_EQ(flightCategory(overCavok), VFR);
}

TEST(TafTimeline, MinutesAndTimesOfTheValidity) {
    const Report report = decodeReport(QString::fromUtf8(nextMonth));
    const struct {
        DayTime time;
        std::optional<int> minute;
    } cases[] = {
        {{30, 18, 0}, 0},    {{30, 17, 0}, -60},         {{1, 0, 0}, 360},
        {{1, 24, 0}, 1800},  {{31, 0, 0}, std::nullopt}, {{std::nullopt, 2, 30}, 510},
        {{29, 0, 0}, 40680},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(timelineMinute(report, c.time), c.minute) << c.time.hour;
        if (c.minute && *c.minute >= 0 && *c.minute < 1800 && c.time.day) {
            EXPECT_EQ(timelineTime(report, *c.minute), c.time);
        }
    }
    EXPECT_EQ(timelineTime(report, 420), (DayTime{1, 1, 0}));
}

TEST(TafTimeline, JsonGivesEachPeriodItsCategoryAndTheForecastAtATime) {
    const Report taf = decodeReport(QString::fromUtf8(fromPeriods));
    const QJsonObject plain = parsedObject(reportJson(taf));
    EXPECT_EQ(jsonAt(plain, "forecast_at"), "missing");
    const char* const categories[] = {"\"VFR\"", "\"MVFR\"", "\"IFR\"", "\"VFR\"", "\"LIFR\""};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(jsonAt(plain, QStringLiteral("periods.%1.flight_category").arg(i)),
                  categories[i]);
    const struct {
        const char* text;
        DayTime at;
        std::vector<Expected> expected;
    } cases[] = {
        {fromPeriods,
         {12, 21, 0},
         {{"forecast_at.time", R"({"day":12,"hour":21,"minute":0})"},
          {"forecast_at.within_validity", "true"},
          {"forecast_at.in_force", "[1,2]"},
          {"forecast_at.flight_category", "\"IFR\""},
          {"forecast_at.conditions.wind.gust", "25"},
          {"forecast_at.conditions.clouds", R"([{"cover":"BKN","height_ft":2000,"type":null}])"},
          {"forecast_at.conditions.weather", R"(["BR"])"}}},
        {fromPeriods,
         {14, 0, 0},
         {{"forecast_at.within_validity", "false"},
          {"forecast_at.in_force", "[]"},
          {"forecast_at.conditions", "null"},
          {"forecast_at.flight_category", "null"}}},
        {"TAF KXYZ 121130Z 24010KT P6SM SKC",
         {12, 18, 0},
         {{"forecast_at.within_validity", "null"}, {"periods", "[]"}}},
        // A METAR's trend has no flight category, and a METAR no forecast for a time.
        {"METAR EGLL 121150Z 24010KT 9999 SCT030 12/08 Q1013 TEMPO 3000 RA",
         {12, 12, 0},
         {{"forecast_at", "missing"},
          {"trends.0.kind", "\"TEMPO\""},
          {"trends.0.flight_category", "missing"}}},
    };
    for (const auto& c : cases) {
        const QJsonObject json =
            parsedObject(reportJson(decodeReport(QString::fromUtf8(c.text)), c.at));
        for (const Expected& e : c.expected)
            EXPECT_EQ(jsonAt(json, e.path), e.json) << c.text << " at " << e.path;
    }
}
