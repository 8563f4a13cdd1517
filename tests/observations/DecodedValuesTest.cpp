// SPDX-License-Identifier: MIT
// The decoded values themselves, not their JSON: short reports built for the test from the forms
// of WMO No. 306 (FM 15, FM 16, FM 51) and FMH-1, and two of the real reports of RealReportsTest
// (denismakhlin/denismakhlin.github.io, weather-map/california.js; WMO No. 49, Example A3-1).
#include "JsonPath.h"
#include "QtPrinting.h"
#include "observations/GroupMeanings.h"
#include "observations/ReportCodes.h"
#include "observations/ReportDecoder.h"
#include "observations/ReportGroups.h"
#include "observations/ReportJson.h"
#include "observations/WeatherCodes.h"
#include "stations/StationTable.h"

#include <functional>
#include <gtest/gtest.h>

using namespace nimbrel::observations;

namespace {

// One row of a table-driven test: the report text, which also serves as the failure label, and the
// checks to run on its decoded form.
struct Case {
    const char* report;
    std::function<void(const Report&)> expect;
};

// Decodes each row with the default options and hands the result to the row's own checks. An
// ASSERT inside a row's lambda returns from that lambda only, so the rows after it still run.
void expectEach(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        // The checks sit in lambdas shared by one loop, so the trace is what ties a failure to its
        // report.
        SCOPED_TRACE(c.report);
        // The decoded Report is a temporary that lives until the call returns. A check may hold
        // references into it, as the wind case does, but must not keep them afterwards.
        c.expect(decodeReport(QString::fromUtf8(c.report)));
    }
}

using Descriptors = std::vector<WeatherDescriptor>;
using Phenomena = std::vector<Phenomenon>;

} // namespace

// Covers the start of a report: kind, station, time, modifiers, wind and visibility. Several cases
// hold nothing but the group under test, so they also show that a report may stop early and still
// be decoded.
TEST(DecodedValues, HeadingWindAndVisibility) {
    expectEach({
        {"METAR COR KXYZ 031200Z AUTO 18010KT",
         [](const Report& r) {
             EXPECT_EQ(r.kind, ReportKind::Metar);
             EXPECT_EQ(r.station, "KXYZ");
             EXPECT_EQ(r.time, (DayTime{3, 12, 0}));
             // The list is compared in order, so modifiers must come out as the report gives them:
             // COR stands before the station and AUTO after the time, yet both land in the same
             // list.
             EXPECT_EQ(r.modifiers, QList({Modifier::Corrected, Modifier::Automatic}));
         }},
        {"KXYZ 031200Z NIL RTD",
         [](const Report& r) {
             // With no leading METAR, SPECI or TAF word the kind stays unset; the decoder does not
             // fall back to a default kind.
             EXPECT_FALSE(r.kind);
             EXPECT_EQ(r.modifiers, QList({Modifier::Missing, Modifier::Delayed}));
         }},
        {"KXYZ 031200Z 27015G25KMH 240V300",
         [](const Report& r) {
             const Wind& w = *r.observed.wind;
             EXPECT_EQ(w.unit, SpeedUnit::KilometresPerHour);
             EXPECT_EQ(w.direction, 270);
             EXPECT_EQ(w.speed, 15);
             EXPECT_EQ(w.gust, 25);
             // 15 km/h divided by 1.852 is 8.099, kept to one decimal as 8.1. The comparison is
             // exact, so the decoder has to round and not only convert.
             EXPECT_EQ(w.speedKt, 8.1);
             EXPECT_EQ(w.from, 240);
             EXPECT_EQ(w.to, 300);
             EXPECT_FALSE(w.variable);
         }},
        {"KXYZ 031200Z VRB04MPS",
         [](const Report& r) {
             EXPECT_EQ(r.observed.wind->unit, SpeedUnit::MetresPerSecond);
             EXPECT_TRUE(r.observed.wind->variable);
             // VRB sets the flag and leaves the direction empty, so a caller cannot mistake it for
             // a wind from 0 degrees.
             EXPECT_FALSE(r.observed.wind->direction);
             // 4 m/s times 1.94384 is 7.775, which rounds to 7.8.
             EXPECT_EQ(r.observed.wind->speedKt, 7.8);
         }},
        {"KXYZ 031200Z 3000 1500NW",
         [](const Report& r) {
             EXPECT_EQ(r.observed.visibility->metres, 3000);
             EXPECT_EQ(r.observed.visibility->minimumMetres, 1500);
             EXPECT_EQ(r.observed.visibility->minimumDirection, CompassPoint::NorthWest);
         }},
        // The lowest visibility without a direction, below the prevailing only.
        {"KXYZ 031200Z 0550 0250",
         [](const Report& r) {
             EXPECT_EQ(r.observed.visibility->metres, 550);
             EXPECT_EQ(r.observed.visibility->minimumMetres, 250);
             EXPECT_FALSE(r.observed.visibility->minimumDirection);
             EXPECT_TRUE(r.unparsed.isEmpty());
         }},
        {"KXYZ 031200Z 0550 0800 1500 2000W",
         [](const Report& r) {
             // 0800 is not below the prevailing 550 m, so it cannot be the minimum, and neither
             // can 1500 or 2000W, even though the last has a direction. All three stay unparsed,
             // in report order.
             EXPECT_FALSE(r.observed.visibility->minimumMetres);
             EXPECT_EQ(r.unparsed, QStringList({"0800", "1500", "2000W"}));
         }},
        {"KXYZ 031200Z 0550 0250 0200",
         [](const Report& r) {
             // The first accepted minimum stands: 0200 is lower still but does not replace 0250.
             EXPECT_EQ(r.observed.visibility->minimumMetres, 250);
             EXPECT_EQ(r.unparsed, QStringList{"0200"});
         }},
        {"KXYZ 031200Z 2 1/2SM",
         [](const Report& r) {
             // The two words 2 and 1/2SM are read as one group: 2 + 0.5 = 2.5 miles. At 1609.344 m
             // to the mile that is 4023.36, stored as the whole number 4023.
             EXPECT_EQ(r.observed.visibility->statuteMiles, 2.5);
             EXPECT_EQ(r.observed.visibility->metres, 4023);
             EXPECT_FALSE(r.observed.visibility->bound);
         }},
        // Only whole miles before a fraction make one group with it.
        {"KXYZ 031200Z 3SM 1/2SM",
         [](const Report& r) {
             // 3SM already carries its unit and is complete, so the fraction after it is left over
             // and the visibility stays 3, not 3.5.
             EXPECT_EQ(r.observed.visibility->statuteMiles, 3);
             EXPECT_EQ(r.unparsed, QStringList{"1/2SM"});
         }},
        {"KXYZ 031200Z 0000",
         [](const Report& r) {
             // 0000 stands for less than 50 m, so the value is 50 with a Less bound and not a
             // distance of zero.
             EXPECT_EQ(r.observed.visibility->metres, 50);
             EXPECT_EQ(r.observed.visibility->bound, Bound::Less);
         }},
    });
}

// Words of nearly the right shape are not read as the group they resemble.
TEST(DecodedValues, OnlyGroupsOfTheirShapeAreRead) {
    expectEach({
        {"KXYZ 011200Z A29921",
         [](const Report& r) {
             // The time before the bad word is still read: one unreadable group does not spoil its
             // neighbours.
             EXPECT_EQ(r.time, (DayTime{1, 12, 0}));
             // An altimeter group is A and four digits. The fifth digit must reject the word as a
             // whole; reading A2992 and dropping the 1 would give a plausible but unfounded
             // pressure.
             EXPECT_FALSE(r.altimeterInHg);
             EXPECT_EQ(r.unparsed, QStringList{"A29921"});
         }},
        {"KXYZ 0A1200Z",
         [](const Report& r) {
             EXPECT_FALSE(r.time);
             EXPECT_EQ(r.unparsed, QStringList{"0A1200Z"});
         }},
        // A fraction of a whole mile or more is no fraction.
        {"KXYZ 031200Z 2 4/4SM",
         [](const Report& r) {
             // 4/4SM cannot complete the 2 before it, so it is read by itself as 4 / 4 = 1 mile
             // and the 2 is left unparsed, where adding them would have given 3.
             EXPECT_EQ(r.observed.visibility->statuteMiles, 1);
             EXPECT_EQ(r.unparsed, QStringList{"2"});
         }},
        {"TAF KXYZ 031130Z 031212 18010KT TEMPO 1316 3SM XX25/0318Z TX25/0318Z",
         [](const Report& r) {
             // ASSERT and not EXPECT, because the lines below index the list and must not run if
             // the second period is absent.
             ASSERT_EQ(r.periods.size(), 2);
             // 1316 is the short form with hours only, 13:00 to 16:00. It names no day, so the day
             // stays empty and is not filled in from the 03 of the issue time.
             EXPECT_EQ(r.periods[1].from, (DayTime{std::nullopt, 13, 0}));
             EXPECT_EQ(r.periods[1].to, (DayTime{std::nullopt, 16, 0}));
             // XX25/0318Z differs from the temperature group after it only in its first letter, so
             // the prefix has to be checked as well as the digits.
             EXPECT_EQ(r.unparsed, QStringList{"XX25/0318Z"});
             ASSERT_EQ(r.forecastTemperatures.size(), 1);
             EXPECT_TRUE(r.forecastTemperatures[0].maximum);
             EXPECT_EQ(r.forecastTemperatures[0].celsius, 25);
             EXPECT_EQ(r.forecastTemperatures[0].at, (DayTime{3, 18, 0}));
         }},
    });
}

// Calls the group reader directly, without a report around it, so each row isolates one
// combination of runway, unit, bound and tendency.
TEST(DecodedValues, RunwayVisualRangeUnitsTendenciesAndBounds) {
    const struct {
        const char* group;
        QString runway;
        DistanceUnit unit;
        // A group with one value fills both ends: R12/1000U gives lowest 1000 and highest 1000.
        // With V the ends differ, as in 0050V0200. Slashes leave both empty, though the group
        // itself still counts as read.
        std::optional<int> lowest;
        // M gives Less and P gives More. A bound belongs to the value it precedes: in M0050V0200
        // only the lowest has one, while the single P1500 puts it on both ends.
        std::optional<Bound> lowestBound;
        std::optional<int> highest;
        std::optional<Bound> highestBound;
        std::optional<RangeTendency> tendency;
    } cases[] = {
        {"R24/M0050V0200D",
         "24",
         DistanceUnit::Metres,
         50,
         Bound::Less,
         200,
         {},
         RangeTendency::Down},
        {"R06L/P1500N", "06L", DistanceUnit::Metres, 1500, Bound::More, 1500, Bound::More,
         RangeTendency::NoChange},
        {"R12/1000U", "12", DistanceUnit::Metres, 1000, {}, 1000, {}, RangeTendency::Up},
        {"R29R/2200V4500FT", "29R", DistanceUnit::Feet, 2200, {}, 4500, {}, {}},
        {"R27C/0600FT/U", "27C", DistanceUnit::Feet, 600, {}, 600, {}, RangeTendency::Up},
        {"R01/////", "01", DistanceUnit::Metres, {}, {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        const auto range = readRunwayVisualRange(QString::fromUtf8(c.group));
        // Stops before the optional is dereferenced when a group was not read.
        ASSERT_TRUE(range) << c.group;
        EXPECT_EQ(range->runway, c.runway) << c.group;
        EXPECT_EQ(range->unit, c.unit) << c.group;
        EXPECT_EQ(range->lowest, c.lowest) << c.group;
        EXPECT_EQ(range->lowestBound, c.lowestBound) << c.group;
        EXPECT_EQ(range->highest, c.highest) << c.group;
        EXPECT_EQ(range->highestBound, c.highestBound) << c.group;
        EXPECT_EQ(range->tendency, c.tendency) << c.group;
    }
    // Near misses that must give no value at all: nothing after the slash, an unknown tendency
    // letter, a runway of one digit, an unknown letter after the runway number, and ranges of two
    // digits.
    for (const char* group : {"R24/", "R24/1000X", "R9/1000", "R09X/1200", "R09/12V00"})
        EXPECT_FALSE(readRunwayVisualRange(QString::fromUtf8(group))) << group;
}

// Checks both directions on the same rows: the text is split into parts, then the parts are
// written back as text. A new code needs a row here to be covered both ways.
TEST(DecodedValues, WeatherIsReadIntoItsParts) {
    const struct {
        const char* group;
        WeatherStatement statement;
        // No sign means Moderate. NSW and // carry the same value, so the intensity says something
        // only when the statement is Phenomena.
        Intensity intensity;
        bool vicinity;
        // Empty for phenomena without a descriptor, such as +FC. The phenomena may be empty
        // instead, as for TS and VCSH, where the descriptor stands alone.
        Descriptors descriptors;
        Phenomena phenomena;
    } cases[] = {
        {"+TSRAGS",
         WeatherStatement::Phenomena,
         Intensity::Heavy,
         false,
         {WeatherDescriptor::Thunderstorm},
         {Phenomenon::Rain, Phenomenon::SmallHail}},
        {"-VCTSSN",
         WeatherStatement::Phenomena,
         Intensity::Light,
         true,
         {WeatherDescriptor::Thunderstorm},
         {Phenomenon::Snow}},
        {"-FZUP",
         WeatherStatement::Phenomena,
         Intensity::Light,
         false,
         {WeatherDescriptor::Freezing},
         {Phenomenon::UnknownPrecipitation}},
        {"BCFG",
         WeatherStatement::Phenomena,
         Intensity::Moderate,
         false,
         {WeatherDescriptor::Patches},
         {Phenomenon::Fog}},
        {"MIFG",
         WeatherStatement::Phenomena,
         Intensity::Moderate,
         false,
         {WeatherDescriptor::Shallow},
         {Phenomenon::Fog}},
        {"PRFG",
         WeatherStatement::Phenomena,
         Intensity::Moderate,
         false,
         {WeatherDescriptor::Partial},
         {Phenomenon::Fog}},
        {"DRSA",
         WeatherStatement::Phenomena,
         Intensity::Moderate,
         false,
         {WeatherDescriptor::LowDrifting},
         {Phenomenon::Sand}},
        {"BLSNDU",
         WeatherStatement::Phenomena,
         Intensity::Moderate,
         false,
         {WeatherDescriptor::Blowing},
         {Phenomenon::Snow, Phenomenon::Dust}},
        {"TS",
         WeatherStatement::Phenomena,
         Intensity::Moderate,
         false,
         {WeatherDescriptor::Thunderstorm},
         {}},
        {"VCSH",
         WeatherStatement::Phenomena,
         Intensity::Moderate,
         true,
         {WeatherDescriptor::Showers},
         {}},
        {"+FC",
         WeatherStatement::Phenomena,
         Intensity::Heavy,
         false,
         {},
         {Phenomenon::FunnelCloud}},
        {"DZSGICPLGR",
         WeatherStatement::Phenomena,
         Intensity::Moderate,
         false,
         {},
         {Phenomenon::Drizzle, Phenomenon::SnowGrains, Phenomenon::IceCrystals,
          Phenomenon::IcePellets, Phenomenon::Hail}},
        {"BRFUVAHZPY",
         WeatherStatement::Phenomena,
         Intensity::Moderate,
         false,
         {},
         {Phenomenon::Mist, Phenomenon::Smoke, Phenomenon::VolcanicAsh, Phenomenon::Haze,
          Phenomenon::Spray}},
        {"POSQSSDS",
         WeatherStatement::Phenomena,
         Intensity::Moderate,
         false,
         {},
         {Phenomenon::DustWhirls, Phenomenon::Squalls, Phenomenon::Sandstorm,
          Phenomenon::Duststorm}},
        {"NSW", WeatherStatement::NoSignificantWeather, Intensity::Moderate, false, {}, {}},
        {"//", WeatherStatement::NotObserved, Intensity::Moderate, false, {}, {}},
    };
    for (const auto& c : cases) {
        const QString group = QString::fromUtf8(c.group);
        const auto weather = readWeather(group);
        // The parts are read through the optional below, so an unread group has to end the test
        // here.
        ASSERT_TRUE(weather) << c.group;
        EXPECT_EQ(weather->statement, c.statement) << c.group;
        EXPECT_EQ(weather->intensity, c.intensity) << c.group;
        EXPECT_EQ(weather->vicinity, c.vicinity) << c.group;
        // Copied into the vector aliases so that the result and the row have the same type and
        // compare element by element. Order counts: RA before GS in +TSRAGS.
        EXPECT_EQ(Descriptors(weather->descriptors.begin(), weather->descriptors.end()),
                  c.descriptors)
            << c.group;
        EXPECT_EQ(Phenomena(weather->phenomena.begin(), weather->phenomena.end()), c.phenomena)
            << c.group;
        // Writing the parts back must give the very text that was read, so sign, VC, descriptors
        // and phenomena have to be written in the order in which the reader accepts them.
        EXPECT_EQ(code(*weather), group);
    }
    // A descriptor alone only as a thunderstorm or showers in the vicinity; descriptors before
    // the phenomena; codes of two letters that are known.
    for (const char* group : {"SH", "+", "VC", "FZ", "RATS", "RAX", "XX", "+-RA", "RE"})
        EXPECT_FALSE(readWeather(QString::fromUtf8(group))) << group;
}

// Recent weather is the same kind of value behind an RE prefix, but with tighter rules, and in a
// whole report it stays apart from the present weather.
TEST(DecodedValues, RecentWeatherHasNoIntensityAndIsNotKept) {
    const auto recent = readRecentWeather(u"RESHRA");
    ASSERT_TRUE(recent);
    EXPECT_EQ(Descriptors(recent->descriptors.begin(), recent->descriptors.end()),
              Descriptors{WeatherDescriptor::Showers});
    // A sign after RE is refused, and so is NSW, although readWeather accepts both without the
    // prefix. RE needs something after it, and RAEE does not begin with it.
    for (const char* group : {"RE+RA", "RE-RA", "RENSW", "RE", "RAEE"})
        EXPECT_FALSE(readRecentWeather(QString::fromUtf8(group))) << group;
    // An automatic station that could not tell the recent weather writes RE//.
    const auto unknown = readRecentWeather(u"RE//");
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->statement, WeatherStatement::NotObserved);
    EXPECT_EQ(GroupMeanings::recentWeather(*unknown), "recent weather not observed");

    // The plus stands as a word of its own here, apart from the weather it qualifies, to show that
    // the decoder joins the two.
    const Report report = decodeReport(u"KXYZ 031200Z + TSRA BR RETSRA");
    // Two, not three: RETSRA is past weather and must not appear among the conditions observed
    // now.
    ASSERT_EQ(report.observed.weather.size(), 2);
    EXPECT_EQ(report.observed.weather[0].intensity, Intensity::Heavy);
    EXPECT_EQ(code(report.observed.weather[0]), "+TSRA");
    EXPECT_EQ(code(report.observed.weather[1]), "BR");
    // The station, the time, "+ TSRA", BR and RETSRA. The detached plus makes no group of its own.
    ASSERT_EQ(report.groups.size(), 5);
    // The group keeps the text as written, with its space, while code() on the value above gives
    // the joined form +TSRA.
    EXPECT_EQ(report.groups[2].text, "+ TSRA");
    EXPECT_EQ(report.groups.back().text, "RETSRA");
    // Leaving recent weather out of the observed list does not make it an unread group.
    EXPECT_TRUE(report.groups.back().understood());
}

// Each of the three parts is optional on its own, because slashes can stand for any one of them
// while the group is still a valid cloud group.
TEST(DecodedValues, CloudsCoversAndTypes) {
    const struct {
        const char* group;
        std::optional<CloudCover> cover;
        // The three digits count hundreds of feet: 020 gives 2000 and 015 gives 1500. Slashes, and
        // words such as SKC that take no height, leave it empty.
        std::optional<int> heightFt;
        std::optional<CloudType> type;
    } cases[] = {
        {"FEW020", CloudCover::Few, 2000, {}},
        {"SCT015CB", CloudCover::Scattered, 1500, CloudType::Cumulonimbus},
        {"BKN///TCU", CloudCover::Broken, {}, CloudType::ToweringCumulus},
        {"OVC020///", CloudCover::Overcast, 2000, {}},
        {"//////", {}, {}, {}},
        {"SKC", CloudCover::SkyClear, {}, {}},
        {"CLR", CloudCover::Clear, {}, {}},
        {"NSC", CloudCover::NoSignificantCloud, {}, {}},
        {"NCD", CloudCover::NoCloudDetected, {}, {}},
    };
    for (const auto& c : cases) {
        const auto cloud = readCloud(QString::fromUtf8(c.group));
        ASSERT_TRUE(cloud) << c.group;
        EXPECT_EQ(cloud->cover, c.cover) << c.group;
        EXPECT_EQ(cloud->heightFt, c.heightFt) << c.group;
        EXPECT_EQ(cloud->type, c.type) << c.group;
    }
    // SKC takes no height, while FEW needs one of exactly three digits or slashes. An unknown
    // cover or type, as in XYZ020 and FEW020CU, refuses the whole group; the readable part is not
    // kept.
    for (const char* group : {"SKC020", "FEW", "FEW02", "XYZ020", "FEW020CU", "FEWABC"})
        EXPECT_FALSE(readCloud(QString::fromUtf8(group))) << group;
}

// Follows how change words split a report: into periods for a TAF and into trends for any other
// report. Groups after such a word belong to it and no longer to the body.
TEST(DecodedValues, ForecastPeriodsAndTrends) {
    expectEach({
        {"TAF KXYZ 031130Z 0312/0412 18010KT BECMG 0314/0316 BKN010 TEMPO 0316/0318 -RA "
         "PROB30 0318/0320 TSRA PROB40 TEMPO 0320/0322 +TSRA FM040200 20015KT",
         [](const Report& r) {
             // Six periods from seven change and probability words' worth of text, because PROB40
             // TEMPO makes one period; the stretch before BECMG counts as the first.
             ASSERT_EQ(r.periods.size(), 6);
             const PeriodKind kinds[] = {PeriodKind::Base,      PeriodKind::Becoming,
                                         PeriodKind::Temporary, PeriodKind::Probability,
                                         PeriodKind::Temporary, PeriodKind::From};
             for (qsizetype i = 0; i < r.periods.size(); ++i)
                 EXPECT_EQ(r.periods[i].kind, kinds[i]) << i;
             // PROB30 is followed directly by its times and so is a period of its own kind. The 40
             // below is carried by the TEMPO period instead, whose kind stays Temporary.
             EXPECT_EQ(r.periods[3].probability, 30);
             EXPECT_EQ(r.periods[4].probability, 40);
             EXPECT_EQ(r.periods[1].from, (DayTime{3, 14, 0}));
             EXPECT_EQ(r.periods[1].conditions.clouds[0].cover, CloudCover::Broken);
             // The base period ends where FM040200 begins, at 02:00 on day 4, and not at the end
             // of the TAF's validity. BECMG and TEMPO in between do not cut it short.
             EXPECT_EQ(r.periods[0].to, (DayTime{4, 2, 0}));
             // FM gives only a start. With no later FM, the period runs to the end of the
             // validity, 0412.
             EXPECT_EQ(r.periods[5].to, (DayTime{4, 12, 0}));
             EXPECT_EQ(r.periods[5].conditions.wind->speed, 15);
         }},
        {"METAR YUDO 221630Z 24004MPS 0600 R12/1000U DZ FG SCT010 OVC020 17/16 Q1018 BECMG "
         "TL1700 0800 FG BECMG AT1800 9999 NSW",
         [](const Report& r) {
             ASSERT_EQ(r.trends.size(), 2);
             EXPECT_EQ(r.trends[0].kind, PeriodKind::Becoming);
             // Trend times are hours and minutes only, so the day stays empty: TL1700 is 17:00
             // with no day.
             EXPECT_EQ(r.trends[0].to, (DayTime{std::nullopt, 17, 0}));
             EXPECT_EQ(r.trends[1].at, (DayTime{std::nullopt, 18, 0}));
             // NSW is stored as a weather entry with its own statement, so a trend that ends the
             // weather differs from one that says nothing about it.
             EXPECT_EQ(r.trends[1].conditions.weather[0].statement,
                       WeatherStatement::NoSignificantWeather);
             EXPECT_EQ(r.runwayVisualRanges[0].tendency, RangeTendency::Up);
             EXPECT_EQ(r.temperatureC, 17);
             EXPECT_EQ(r.altimeterHpa, 1018);
         }},
        {"KXYZ 031200Z 18010KT TEMPO FM1230 TL1400 4000",
         [](const Report& r) {
             ASSERT_EQ(r.trends.size(), 1);
             EXPECT_EQ(r.trends[0].kind, PeriodKind::Temporary);
             EXPECT_EQ(r.trends[0].from, (DayTime{std::nullopt, 12, 30}));
             EXPECT_EQ(r.trends[0].to, (DayTime{std::nullopt, 14, 0}));
             EXPECT_EQ(r.trends[0].conditions.visibility->metres, 4000);
         }},
        {"KXYZ 031200Z 18010KT NOSIG",
         [](const Report& r) {
             ASSERT_EQ(r.trends.size(), 1);
             // NOSIG is a trend in itself, with no times or conditions needed.
             EXPECT_EQ(r.trends[0].kind, PeriodKind::NoSignificantChange);
         }},
        {"TAF YXYZ 030500Z 0306/0406 18010KT PROB30 INTER 0310/0314 TSRA INTER 0316/0318 FG",
         [](const Report& r) {
             ASSERT_EQ(r.periods.size(), 3);
             EXPECT_EQ(r.periods[1].kind, PeriodKind::Intermittent);
             // The probability joins the INTER that follows it, giving one period with both.
             EXPECT_EQ(r.periods[1].probability, 30);
             EXPECT_EQ(r.periods[1].to, (DayTime{3, 14, 0}));
             EXPECT_EQ(r.periods[2].kind, PeriodKind::Intermittent);
             // The 30 belongs to the first INTER only and must not leak into the next one.
             EXPECT_FALSE(r.periods[2].probability);
             EXPECT_EQ(r.periods[2].conditions.weather.size(), 1);
             EXPECT_TRUE(r.unparsed.isEmpty());
         }},
        // A second wind, temperature or pressure group of the body replaces nothing.
        {"YXYZ 031200Z 18010KT 27030KT 10/09 12/11 Q1019 Q1020 A3010",
         [](const Report& r) {
             EXPECT_EQ(r.observed.wind->speed, 10);
             EXPECT_EQ(r.temperatureC, 10);
             EXPECT_EQ(r.altimeterHpa, 1019);
             // The inches value is accepted after Q1019 because it has a field of its own; Q1020
             // is refused because the hectopascal field is already filled.
             EXPECT_EQ(r.altimeterInHg, 30.1);
             EXPECT_EQ(r.unparsed, QStringList({"27030KT", "12/11", "Q1020"}));
         }},
        {"YXYZ 031200Z 18010KT TEMPO 1230/1400 4000 12/11 INTER FM1300 TL1330 FG",
         [](const Report& r) {
             ASSERT_EQ(r.trends.size(), 2);
             // Within a trend the slash form is two clock times: 1230/1400 is 12:30 to 14:00. In a
             // TAF the same shape is day and hour, as in 0312/0412.
             EXPECT_EQ(r.trends[0].from, (DayTime{std::nullopt, 12, 30}));
             EXPECT_EQ(r.trends[0].to, (DayTime{std::nullopt, 14, 0}));
             EXPECT_EQ(r.trends[1].kind, PeriodKind::Intermittent);
             EXPECT_EQ(r.trends[1].to, (DayTime{std::nullopt, 13, 30}));
             // After TEMPO the temperature fits neither the trend, which has none, nor the body,
             // which is already closed, so it is left unparsed.
             EXPECT_FALSE(r.temperatureC);
             EXPECT_EQ(r.unparsed, QStringList{"12/11"});
         }},
    });
}

// A whole automatic report, used for the remarks that refine body values. The remarks keep fields
// of their own: 12.8 degrees here stands beside the 13 of the body.
TEST(DecodedValues, RemarksNumbers) {
    const Report r = decodeReport(u"KCEC 111456Z AUTO 16018G24KT 5SM HZ FEW016 OVC023 13/10 A3015 "
                                  u"RMK AO2 PK WND 17026/1441 RAE49 SLP211 P0000 60001 T01280100 "
                                  u"58011");
    EXPECT_EQ(r.remarks.stationType, StationType::WithDiscriminator);
    // SLP gives the last three digits in tenths: 211 is below 500, so it reads as 1021.1.
    EXPECT_EQ(r.remarks.seaLevelPressureHpa, 1021.1);
    // T01280100 holds two values of a sign digit and three digits of tenths: 0 128 is 12.8 and 0
    // 100 is 10.0.
    EXPECT_EQ(r.remarks.temperatureC, 12.8);
    EXPECT_EQ(r.remarks.dewpointC, 10);
    // Zero is a reading and not a missing value: P0000 must give 0, where P//// would leave the
    // field empty.
    EXPECT_EQ(r.remarks.hourlyPrecipitationIn, 0);
    EXPECT_EQ(r.remarks.periodPrecipitationIn, 0.01);
    ASSERT_TRUE(r.remarks.tendency);
    EXPECT_EQ(r.remarks.tendency->characteristic, 8);
    // 58011 is characteristic 8 and a change of 011 tenths. The group has no sign, so the
    // characteristic supplies it: 8 is a fall, hence -1.1.
    EXPECT_EQ(r.remarks.tendency->changeHpa, -1.1);
    ASSERT_TRUE(r.remarks.peakWind);
    // 17026/1441 gives direction 170 and speed 26 kt at 14:41.
    EXPECT_EQ(r.remarks.peakWind->hour, 14);
    EXPECT_EQ(r.remarks.peakWind->minute, 41);
    // The 5-mile visibility and the overcast at 2300 ft each fall in the MVFR range. FEW016 is
    // lower but does not count as a ceiling.
    EXPECT_EQ(r.derived.flightCategory, FlightCategory::MVFR);
    // A trailing A after the station type is accepted, while an unknown digit gives no type.
    EXPECT_EQ(decodeReport(u"KXYZ 031200Z RMK AO1A").remarks.stationType,
              StationType::WithoutDiscriminator);
    EXPECT_FALSE(decodeReport(u"KXYZ 031200Z RMK AO3").remarks.stationType);
}

// The reason is the group's own, whether or not meanings are wanted.
// A probability goes with TEMPO or INTER, never with BECMG: PROB30 stands alone before it.
TEST(DecodedValues, AProbabilityIsNoPartOfABecoming) {
    const Report r = decodeReport(
        u"TAF KXYZ 041100Z 0412/0512 15010KT 9999 FEW020 PROB30 BECMG 0414/0416 BKN010", {});
    // The base, PROB30 and BECMG. Compare PROB40 TEMPO above, where the two words make a single
    // period.
    ASSERT_EQ(r.periods.size(), 3);
    EXPECT_EQ(r.periods[1].kind, PeriodKind::Probability);
    EXPECT_EQ(r.periods[1].probability, 30);
    EXPECT_EQ(r.periods[2].kind, PeriodKind::Becoming);
    EXPECT_EQ(r.periods[2].probability, std::nullopt);
}

// Tells an impossible time, where the shape is right but the numbers cannot be, from a word of
// unknown shape.
TEST(DecodedValues, NotUnderstoodGroupsSayWhy) {
    // Both settings must give the same reasons, so the reason cannot be worked out only as part of
    // writing the meaning.
    for (const bool meanings : {true, false}) {
        const Report report = decodeReport(
            u"TAF KXYZ 031260Z 0325/0412 18010KT ZZZ FM032460 TEMPO 0335/0336", {meanings, {}});
        // Every group in report order, with the reason it failed or none. The faults are minute
        // 60, hour 25, hour 24 with minute 60, and hours 35 and 36; only ZZZ matches no shape.
        const struct {
            const char* text;
            std::optional<NotUnderstood> why;
        } groups[] = {{"TAF", {}},
                      {"KXYZ", {}},
                      {"031260Z", NotUnderstood::ImpossibleTime},
                      {"0325/0412", NotUnderstood::ImpossibleTime},
                      {"18010KT", {}},
                      {"ZZZ", NotUnderstood::UnknownShape},
                      {"FM032460", NotUnderstood::ImpossibleTime},
                      {"TEMPO 0335/0336", NotUnderstood::ImpossibleTime}};
        // Guards the indexing below and shows that TEMPO and its bad time remain one group of
        // eight.
        ASSERT_EQ(report.groups.size(), std::size(groups));
        for (size_t i = 0; i < std::size(groups); ++i) {
            EXPECT_EQ(report.groups[qsizetype(i)].text, groups[i].text);
            EXPECT_EQ(report.groups[qsizetype(i)].notUnderstood, groups[i].why)
                << groups[i].text << (meanings ? " with meanings" : "");
            // understood() must agree with the reason: true exactly when there is none.
            EXPECT_EQ(report.groups[qsizetype(i)].understood(), !groups[i].why);
        }
    }
    // A METAR trend's time that cannot be is the trend's fault, as a TAF period's is.
    const Report metar = decodeReport(
        u"METAR KXYZ 041130Z 15010KT 9999 FEW020 20/10 Q1010 BECMG FM2599 18015KT", {});
    // Ten, because BECMG and its time count as one group, which puts it at index 8 with 18015KT
    // after it.
    ASSERT_EQ(metar.groups.size(), 10);
    EXPECT_EQ(metar.groups[8].text, QStringLiteral("BECMG FM2599"));
    EXPECT_EQ(metar.groups[8].notUnderstood, NotUnderstood::ImpossibleTime);
}

// Each table of codes reads back what it writes, so the reader and the JSON agree.
TEST(DecodedValues, CodesReadBackAsTheirValues) {
    // Takes the last enumerator and the lookup that turns a code into its value. It walks the
    // integers from 0 to that enumerator, so the enum must be contiguous from 0. An enumerator
    // added after the one passed below is not tested until that argument is changed.
    auto roundTrip = [](auto last, auto of) {
        using Enum = decltype(last);
        for (int i = 0; i <= int(last); ++i)
            EXPECT_EQ(of(code(Enum(i))), Enum(i)) << qPrintable(code(Enum(i)).toString());
    };
    roundTrip(Modifier::Delayed, modifierOf);
    roundTrip(PeriodKind::NoSignificantChange, periodKindOf);
    roundTrip(SpeedUnit::KilometresPerHour, speedUnitOf);
    roundTrip(CompassPoint::NorthWest, compassPointOf);
    roundTrip(CloudCover::NoCloudDetected, cloudCoverOf);
    roundTrip(CloudType::ToweringCumulus, cloudTypeOf);
    roundTrip(StationType::WithDiscriminator, stationTypeOf);
    roundTrip(RangeTendency::NoChange, rangeTendencyOf);
    roundTrip(WeatherDescriptor::Freezing, descriptorOf);
    roundTrip(Phenomenon::Duststorm, phenomenonOf);
    // The round trip alone would pass if two codes in a table were swapped, since they would be
    // swapped both ways. These lines pin actual texts.
    EXPECT_EQ(code(CloudCover::Broken), u"BKN");
    EXPECT_EQ(code(Phenomenon::SmallHail), u"GS");
    // The lookup needs the whole code: a prefix such as AUT or R matches nothing.
    EXPECT_FALSE(modifierOf(u"AUT"));
    EXPECT_FALSE(phenomenonOf(u"R"));
}

// The meaning is built from the weather's parts, with the words of the same table.
TEST(DecodedValues, WeatherMeaningsFromTheParts) {
    const struct {
        const char* group;
        const char* meaning;
    } cases[] = {
        {"+FC", "tornado or waterspout"},
        {"FC", "funnel cloud"},
        {"TS", "thunderstorm"},
        {"VCTS", "thunderstorm in the vicinity"},
        {"VCSH", "showers in the vicinity"},
        {"-VCTSSN", "light thunderstorm with snow in the vicinity"},
        {"+TSRAGS", "heavy thunderstorm with rain and small hail or snow pellets"},
        {"BCFG", "patches of fog"},
        {"-FZUP", "light freezing unknown precipitation"},
        {"NSW", "no significant weather"},
        {"//", "present weather not observed"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GroupMeanings::weather(*readWeather(QString::fromUtf8(c.group))),
                  QString::fromUtf8(c.meaning))
            << c.group;
    // The recent form puts "recent" before the same wording, here for showers of rain.
    EXPECT_EQ(GroupMeanings::recentWeather(*readRecentWeather(u"RESHRA")),
              "recent showers of rain");
}

// The times weather began and ended, in the remarks of real feeds.
TEST(DecodedValues, RemarksWeatherBeganAndEnded) {
    const struct {
        const char* remark;
        const char* meaning;
    } cases[] = {
        {"RAB50", "rain began at :50"},
        {"TSB00E15", "thunderstorm began at :00, ended at :15"},
        {"RAB12E46RAB56E57", "rain began at :12, ended at :46; rain began at :56, ended at :57"},
        {"PLE1754SNB1754E03", "ice pellets ended at 17:54; snow began at 17:54, ended at :03"},
        {"FZRAB1159E1240", "freezing rain began at 11:59, ended at 12:40"},
    };
    for (const auto& c : cases) {
        const Report r = decodeReport(
            QString(QStringLiteral("KXYZ 031200Z RMK AO2 ") + QString::fromUtf8(c.remark)));
        // The station, the time, RMK, AO2 and the remark. A remark with two weather types must
        // still be one group, so that index 4 holds its whole meaning.
        ASSERT_EQ(r.groups.size(), 5) << c.remark;
        EXPECT_EQ(r.groups[4].meaning, QString::fromUtf8(c.meaning)) << c.remark;
    }
    // Not a time, or no weather before it: a remark as written.
    for (const char* remark : {"RAB60", "RAB2460", "XXB50", "B50", "RAB5"}) {
        const Report r = decodeReport(
            QString(QStringLiteral("KXYZ 031200Z RMK AO2 ") + QString::fromUtf8(remark)));
        // Minute 60, hour 24 with minute 60, an unknown code, no code and a single digit: each
        // falls back to the general meaning, with no half-read time in it.
        EXPECT_EQ(r.groups.back().meaning, GroupMeanings::freeRemark()) << remark;
    }
}

// The station name depends on a table passed in the options, and the name reaches three places:
// the report's field, the meaning of the station group and the JSON.
TEST(DecodedValues, TheStationIsNamedFromTheTable) {
    const std::optional<nimbrel::stations::StationTable> table =
        nimbrel::stations::StationTable::read(STATION_TABLE);
    // The table's address is taken on the next line, which needs a table that was read.
    ASSERT_TRUE(table);
    // The options hold a pointer to the table and not the table itself, so it has to outlive the
    // decodes that use them.
    const DecodeOptions named{true, {}, &*table};
    const Report oklahomaCity = decodeReport(u"METAR KOKC 041152Z 18012KT 10SM CLR", named);
    EXPECT_EQ(oklahomaCity.stationName, "WILL ROGERS WORLD AIRPORT");
    EXPECT_EQ(oklahomaCity.groups[1].meaning, "station KOKC, WILL ROGERS WORLD AIRPORT");
    EXPECT_TRUE(reportJson(oklahomaCity).contains(R"("station_name":"WILL ROGERS WORLD AIRPORT")"));
    // A station not in the table, and a decode without the table, have no name.
    for (const Report& unnamed : {decodeReport(u"METAR KXQZ 041152Z 18012KT", named),
                                  decodeReport(u"METAR KOKC 041152Z 18012KT")}) {
        // An empty name inside the report becomes null in the JSON, not an empty string, and the
        // meaning then ends after the station code.
        EXPECT_TRUE(unnamed.stationName.isEmpty());
        EXPECT_EQ(unnamed.groups[1].meaning, "station " + unnamed.station);
        EXPECT_TRUE(reportJson(unnamed).contains(R"("station_name":null)"));
    }
}

// Each remark group of numbers read into its value; a word of almost its shape is a remark as
// written, and its value stays unknown.
TEST(DecodedValues, RemarksOfEachShape) {
    // A remark, one place in the JSON and the value expected there. The same remark can appear in
    // several rows, to check that it fills one field and leaves another null.
    struct Row {
        const char* remark;
        const char* path; // in the report's JSON
        // Compared as text, so the form matters: no spaces, object keys in alphabetical order and
        // no trailing zeros, as in 5 for 5.0.
        const char* json;
    };
    // Many rows stand on either side of a limit. SLP500 gives 950 but SLP499 gives 1049.9. A
    // leading 1 makes a temperature negative: 400501021 is a maximum of 0 050 = 5 and a minimum of
    // 1 021 = -2.1. A two-digit peak wind time is minutes only, so its hour is null. A variable
    // range must rise, so VIS 3V2 and CIG 010V010 give null.
    const Row rows[] = {
        {"SLP500", "remarks.sea_level_pressure_hpa", "950"},
        {"SLP499", "remarks.sea_level_pressure_hpa", "1049.9"},
        {"SLP000", "remarks.sea_level_pressure_hpa", "1000"},
        {"SLP12", "remarks.sea_level_pressure_hpa", "null"},
        {"SLPXYZ", "remarks.sea_level_pressure_hpa", "null"},
        {"P0012", "remarks.precipitation_1h_in", "0.12"},
        {"P////", "remarks.precipitation_1h_in", "null"},
        {"60000", "remarks.precipitation_6h_in", "0"},
        {"70125", "remarks.precipitation_24h_in", "1.25"},
        {"80125", "remarks.precipitation_24h_in", "null"},
        {"10142", "remarks.max_temperature_6h_c", "14.2"},
        {"11023", "remarks.max_temperature_6h_c", "-2.3"},
        {"10142", "remarks.min_temperature_6h_c", "null"},
        {"21001", "remarks.min_temperature_6h_c", "-0.1"},
        {"21001", "remarks.max_temperature_6h_c", "null"},
        {"12999", "remarks.max_temperature_6h_c", "null"},
        {"400501021", "remarks.max_temperature_24h_c", "5"},
        {"400501021", "remarks.min_temperature_24h_c", "-2.1"},
        {"420501021", "remarks.max_temperature_24h_c", "null"},
        {"52032", "remarks.pressure_tendency", R"({"change_hpa":3.2,"characteristic":2})"},
        {"57010", "remarks.pressure_tendency", R"({"change_hpa":-1,"characteristic":7})"},
        {"54///", "remarks.pressure_tendency", R"({"change_hpa":null,"characteristic":4})"},
        {"59010", "remarks.pressure_tendency", "null"},
        {"5////", "remarks.pressure_tendency", "null"},
        {"53XYZ", "remarks.pressure_tendency", "null"},
        {"T01000050", "remarks.temperature_c", "10"},
        {"T00960054", "remarks.dewpoint_c", "5.4"},
        {"T0103", "remarks.temperature_c", "10.3"},
        {"T0103", "remarks.dewpoint_c", "null"},
        {"T01X30050", "remarks.temperature_c", "null"},
        {"AO2A", "remarks.station_type", "\"AO2\""},
        {"AO2B", "remarks.station_type", "null"},
        {"AO1AB", "remarks.station_type", "null"},
        {"PK WND 28045/15", "remarks.peak_wind",
         R"({"direction":280,"hour":null,"minute":15,"speed_kt":45})"},
        {"PK WND 280100/1502", "remarks.peak_wind",
         R"({"direction":280,"hour":15,"minute":2,"speed_kt":100})"},
        {"PK WND 36045/15", "remarks.peak_wind",
         R"({"direction":360,"hour":null,"minute":15,"speed_kt":45})"},
        {"PK WND 3604/15", "remarks.peak_wind", "null"},
        {"PK WND 36X45/15", "remarks.peak_wind", "null"},
        {"PK WND 36045/1X", "remarks.peak_wind", "null"},
        {"PK WND 3601234/15", "remarks.peak_wind", "null"},
        {"PK WND 36045/1575", "remarks.peak_wind", "null"},
        {"PK WND 37045/15", "remarks.peak_wind", "null"},
        {"PK WND 36045/2515", "remarks.peak_wind", "null"},
        {"PK WND 36045/155", "remarks.peak_wind", "null"},
        {"PK WND", "remarks.peak_wind", "null"},
        {"VIS 5V10", "remarks.variable_visibility_sm", R"({"highest":10,"lowest":5})"},
        {"VIS 1 1/2V3", "remarks.variable_visibility_sm", R"({"highest":3,"lowest":1.5})"},
        {"VIS 2/2V3", "remarks.variable_visibility_sm", "null"},
        {"VIS 3V2", "remarks.variable_visibility_sm", "null"},
        {"VIS 100V200", "remarks.variable_visibility_sm", "null"},
        {"CIG 010V010", "remarks.variable_ceiling_ft", "null"},
        {"CIG 010V01X", "remarks.variable_ceiling_ft", "null"},
        {"CHINO SLP132", "remarks.missing", R"([{"location":null,"sensor":"CHINO"}])"},
        {"CHINO SLP132", "remarks.sea_level_pressure_hpa", "1013.2"},
        {"PWINO N", "remarks.missing", R"([{"location":null,"sensor":"PWINO"}])"},
        {"DENSITY ALT -400FT", "remarks.density_altitude_ft", "-400"},
        {"DENSITY XYZ 2000FT", "remarks.density_altitude_ft", "null"},
        {"DENSITY ALT 2000", "remarks.density_altitude_ft", "null"},
        {"LTG DSNT SE AND SW-W", "remarks.lightning",
         R"([{"frequency":null,"kinds":[],"where":"DSNT SE AND SW-W"}])"},
        {"LTGICX DSNT", "remarks.lightning", "[]"},
        {"LTGI", "remarks.lightning", "[]"},
        {"SC9", "remarks.cloud_layers", "[]"},
        {"XY2", "remarks.cloud_layers", "[]"},
        {"SC4AC", "remarks.cloud_layers", "[]"},
        {"ACC3", "remarks.cloud_layers", R"([{"oktas":3,"type":"ACC"}])"},
    };
    for (const Row& row : rows) {
        // The body is the same for each row and holds a temperature of its own, so a null
        // remarks.temperature_c also shows that the body's 10 is not copied into the remarks.
        const QString text = QStringLiteral("KXYZ 031200Z AUTO 00000KT 10SM CLR 10/05 A3000 RMK ") +
                             QString::fromUtf8(row.remark);
        const Report report = decodeReport(text);
        EXPECT_EQ(jsonAt(parsedObject(reportJson(report)), QString::fromUtf8(row.path)),
                  QString::fromUtf8(row.json))
            << row.remark;
        // Every word is a group, read or as written; none is lost.
        QStringList written;
        for (const DecodedGroup& group : report.groups)
            written << group.text;
        // Joining the group texts with single spaces must rebuild the report. This catches a word
        // that is dropped, repeated or moved when groups of several words, such as PK WND
        // 28045/15, are put together.
        EXPECT_EQ(written.join(u' '), report.text) << row.remark;
    }
}

// A TL or AT time on its own: within a trend it is the trend's, unless the trend has another;
// before any trend it begins one, as BECMG TL or BECMG AT would.
TEST(DecodedValues, TrendTimesOnTheirOwn) {
    // Puts the trend text after a complete METAR body, so whatever follows Q1012 is all that
    // varies between the cases.
    const auto withTrend = [](const char* trend) {
        const QString text = QStringLiteral("METAR UUWW 251250Z 18010KT 9999 BKN030 25/20 Q1012 ") +
                             QString::fromUtf8(trend);
        return decodeReport(text);
    };
    const Report within = withTrend("TEMPO 3000 SHRA TL1300");
    ASSERT_EQ(within.trends.size(), 1);
    EXPECT_EQ(within.trends[0].kind, PeriodKind::Temporary);
    // The time comes after the conditions here, yet still sets the end of the trend already open.
    EXPECT_EQ(within.trends[0].to, (DayTime{std::nullopt, 13, 0}));
    EXPECT_TRUE(within.unparsed.isEmpty());

    const Report at = withTrend("BECMG 3000 AT1300");
    ASSERT_EQ(at.trends.size(), 1);
    EXPECT_EQ(at.trends[0].at, (DayTime{std::nullopt, 13, 0}));
    const Report otherAt = withTrend("BECMG AT1300 3000 AT1400");
    // A second, different AT time is left unparsed, and the first one stands.
    EXPECT_EQ(otherAt.unparsed, QStringList{"AT1400"});
    EXPECT_EQ(otherAt.trends[0].at, (DayTime{std::nullopt, 13, 0}));

    const Report again = withTrend("TEMPO TL1300 3000 TL1300");
    // Repeating the same time is no conflict: it is accepted without being listed as unparsed and
    // without opening a second trend.
    EXPECT_TRUE(again.unparsed.isEmpty());
    EXPECT_EQ(again.trends.size(), 1);
    const Report other = withTrend("TEMPO TL1300 3000 TL1400");
    EXPECT_EQ(other.unparsed, QStringList{"TL1400"});
    EXPECT_EQ(other.trends[0].to, (DayTime{std::nullopt, 13, 0}));

    const Report alone = withTrend("TL1300 BKN010");
    ASSERT_EQ(alone.trends.size(), 1);
    EXPECT_EQ(alone.trends[0].kind, PeriodKind::Becoming);
    EXPECT_EQ(alone.trends[0].to, (DayTime{std::nullopt, 13, 0}));
    // Once TL1300 has opened the trend, BKN010 belongs to it. The observed clouds therefore still
    // hold only the BKN030 of the body.
    EXPECT_EQ(alone.trends[0].conditions.clouds.size(), 1);
    EXPECT_EQ(alone.observed.clouds.size(), 1);
    // A TAF has no trends: TL there is no group.
    EXPECT_EQ(decodeReport(u"TAF EGLL 251100Z 2512/2618 18010KT 9999 TL1300").unparsed,
              QStringList{"TL1300"});
}

// The body's groups that services add, at the edges of their shapes.
TEST(DecodedValues, AddedGroupsAtTheEdgesOfTheirShapes) {
    // Same layout as the remark rows, but with a whole report, because whether these groups are
    // accepted depends on the report's kind and on what stands before them.
    struct Row {
        const char* report;
        // A number in the path picks a list element from 0, so periods.1 is the first change
        // period after the base.
        const char* path; // in the report's JSON
        const char* json;
    };
    // Pressure before any change word goes to the report and not to period 0; after BECMG it goes
    // to that period, and the report keeps 29.92. Wind shear and sea groups are read in a METAR
    // but left unparsed in a TAF. When WS does not lead to a runway, as in WS R27X, both words are
    // left separately.
    const Row rows[] = {
        {"TAF KXYZ 241130Z 2412/2518 18010KT P6SM SKC A2992", "periods.0.altimeter_inhg", "null"},
        {"TAF KXYZ 241130Z 2412/2518 18010KT P6SM SKC A2992", "altimeter_inhg", "29.92"},
        {"TAF KXYZ 241130Z 2412/2518 18010KT P6SM SKC QNH2992INS QNH2990INS", "unparsed",
         R"(["QNH2990INS"])"},
        {"TAF KXYZ 241130Z 2412/2518 18010KT P6SM SKC QNH2992INS BECMG 2414/2416 QNH2990INS",
         "periods.1.altimeter_inhg", "29.9"},
        {"TAF KXYZ 241130Z 2412/2518 18010KT P6SM SKC QNH2992INS BECMG 2414/2416 QNH2990INS",
         "altimeter_inhg", "29.92"},
        {"TAF KXYZ 241130Z 2412/2518 18010KT P6SM SKC LAST", "unparsed", R"(["LAST"])"},
        {"TAF KXYZ 241130Z 2412/2518 18010KT P6SM SKC AMD NOT", "unparsed", R"(["NOT"])"},
        {"TAF KXYZ 241130Z 2412/2518 18010KT P6SM SKC NXT FCST BY 00Z", "next_forecast",
         R"({"day":null,"hour":0,"minute":0})"},
        {"TAF KXYZ 241130Z 2412/2518 18010KT P6SM SKC NXT FCST BY 00Z RMK AO2", "unparsed", "[]"},
        {"METAR KXYZ 241152Z 18010KT 9999 SKC 10/05 A2992 WS TKOF RWY27", "wind_shear_runways",
         R"(["27"])"},
        {"METAR KXYZ 241152Z 18010KT 9999 SKC 10/05 A2992 WS LDG R09L", "wind_shear_runways",
         R"(["09L"])"},
        {"METAR KXYZ 241152Z 18010KT 9999 SKC 10/05 A2992 WS R27X", "unparsed", R"(["WS","R27X"])"},
        {"METAR KXYZ 241152Z 18010KT 9999 SKC 10/05 A2992 WS RWY2", "wind_shear_runways", "[]"},
        {"METAR KXYZ 241152Z 18010KT 9999 SKC 10/05 A2992 WS ALL", "unparsed", R"(["WS","ALL"])"},
        {"TAF KXYZ 241130Z 2412/2518 18010KT P6SM SKC WS R27L", "unparsed", R"(["WS","R27L"])"},
        {"METAR KXYZ 241152Z 18010KT 9999 SKC 10/05 A2992 W12/S3 W13/S4", "sea",
         R"({"state":3,"temperature_c":12,"wave_height_dm":null})"},
        {"TAF KXYZ 241130Z 2412/2518 18010KT P6SM SKC W12/S3", "unparsed", R"(["W12/S3"])"},
        {"METAR KXYZ 241152Z 18010KT 9999 SKC 10/05 A2992 610353", "unparsed", R"(["610353"])"},
        {"METAR EGXX 241150Z 18010KT 9999 SKC 10/05 Q1012 GRN WHT AMB", "unparsed", R"(["AMB"])"},
    };
    // Goes the whole way from text through decoding and JSON to one value, so a fault in either
    // the reader or the writer shows up here.
    for (const Row& row : rows)
        EXPECT_EQ(jsonAt(parsedObject(reportJson(decodeReport(QString::fromUtf8(row.report)))),
                         QString::fromUtf8(row.path)),
                  QString::fromUtf8(row.json))
            << row.report;
}
