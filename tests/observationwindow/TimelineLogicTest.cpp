// SPDX-License-Identifier: MIT
// What the TAF timeline computes without a window: its colours, its lanes, its words.
#include "observations/GroupMeanings.h"
#include "observations/ReportDecoder.h"
#include "observationwindow/CategoryColours.h"
#include "observationwindow/PrevailingSpans.h"
#include "observationwindow/TimelineLanes.h"
#include "observationwindow/TimelineTexts.h"
#include "widgets/PaletteShades.h"

#include <QPalette>
#include <gtest/gtest.h>

using namespace nimbrel::observations;
using namespace nimbrel::observationwindow;

namespace {

// Compares plain values computed for the timeline, mostly from tables in which a row is one case.
// The colour tests look categories up on a light and a dark palette, and the lane and text tests
// work on periods and clouds built by the small helpers below. The span tests run the longer path:
// decodeReport reads a TAF, tafTimeline turns it into periods, and prevailingSpans needs both
// results. Times are minutes from the start of the forecast's validity, not clock times.
constexpr FlightCategory categories[] = {FlightCategory::VFR, FlightCategory::MVFR,
                                         FlightCategory::IFR, FlightCategory::LIFR};

// The constructor derives the other roles from the button colour. The roles set afterwards pin
// white text on near-black backgrounds, so the test does not depend on that derivation for them.
QPalette darkPalette() {
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::Text, Qt::white);
    return dark;
}

// Prevailing is passed separately because the kind does not settle it alone: the cases below mark
// BECMG as prevailing and TEMPO as not. A probability may accompany either a Probability or a
// Temporary period.
TimelinePeriod period(PeriodKind kind, int from, int to, bool prevailing,
                      std::optional<int> probability = {}) {
    TimelinePeriod made;
    made.kind = kind;
    made.fromMinute = from;
    made.toMinute = to;
    made.prevailing = prevailing;
    made.probability = probability;
    return made;
}

// An empty cover stands for a layer that was not observed, and empty feet for a layer without a
// height. The two are independent of each other.
Cloud cloud(std::optional<CloudCover> cover, std::optional<int> feet) {
    return Cloud{cover, feet, std::nullopt};
}

} // namespace

// Every text on a band reads at 4.5:1, on a light desktop and a dark one, and each category
// keeps the hue pilots know it by.
TEST(CategoryColours, ReadableOnLightAndDarkPalettesInTheAviationHues) {
    const struct {
        const char* name;
        QPalette palette;
    } palettes[] = {{"light", QPalette(QColor(239, 239, 239))}, {"dark", darkPalette()}};
    // Red lies on both sides of hue 0, so its range starts below zero; the other ranges do not
    // cross that point.
    const struct {
        FlightCategory category;
        int lowestHue;
        int highestHue;
    } hues[] = {{FlightCategory::VFR, 90, 150},
                {FlightCategory::MVFR, 200, 240},
                {FlightCategory::IFR, -15, 15},
                {FlightCategory::LIFR, 280, 320}};
    for (const auto& [name, palette] : palettes)
        for (const auto& [category, lowest, highest] : hues) {
            SCOPED_TRACE(std::string(name) + " " +
                         GroupMeanings::categoryName(category).toStdString());
            const CategoryColours colours = categoryColours(category, palette);
            EXPECT_GE(nimbrel::widgets::contrastRatio(colours.fill, colours.text),
                      nimbrel::widgets::readableContrast);
            // hslHue counts up to 359, so a red just short of the full turn has to be moved below
            // zero before comparing: 350 becomes -10, which lies within -15 to 15. The shift
            // applies solely to a range with a negative lower end, so a purple of 300 stays 300.
            int hue = colours.fill.hslHue();
            if (lowest < 0 && hue > 180)
                hue -= 360;
            EXPECT_GE(hue, lowest);
            EXPECT_LE(hue, highest);
        }
}

TEST(CategoryColours, DarkPalettesGetTheirOwnShadesAndUnknownTakesTheButtons) {
    const QPalette light(QColor(239, 239, 239));
    for (FlightCategory category : categories)
        EXPECT_NE(categoryColours(category, light).fill,
                  categoryColours(category, darkPalette()).fill);
    // Without a category the colours come straight from the palette's button roles, so an unknown
    // period follows the desktop instead of taking an aviation hue.
    const CategoryColours unknown = categoryColours(std::nullopt, light);
    EXPECT_EQ(unknown.fill, light.color(QPalette::Button));
    EXPECT_EQ(unknown.text, light.color(QPalette::ButtonText));
}

// The expected list has one lane per period, in the order of the periods, with 0 as the first
// lane. Ends are exclusive: a TEMPO to 120 and another from 120 do not overlap and share lane 1,
// whichever is written first. The PROB30 from 300 meets a TEMPO lasting until 360, so lane 1 is
// taken and it moves to lane 2. A BECMG is flagged prevailing, yet from 600 to 720 it lies within
// the base and goes to lane 1.
TEST(TimelineLanes, PrevailingPeriodsShareTheFirstLaneAndOverlaysTakeTheFirstFreeOneBelow) {
    const struct {
        const char* name;
        QList<TimelinePeriod> periods;
        QList<int> lanes;
    } cases[] = {
        {"base and FM one after another",
         {period(PeriodKind::Base, 0, 360, true), period(PeriodKind::From, 360, 1440, true)},
         {0, 0}},
        {"TEMPO over the base",
         {period(PeriodKind::Base, 0, 1440, true), period(PeriodKind::Temporary, 120, 360, false)},
         {0, 1}},
        {"two TEMPOs apart share a lane",
         {period(PeriodKind::Base, 0, 1440, true), period(PeriodKind::Temporary, 0, 120, false),
          period(PeriodKind::Temporary, 120, 360, false)},
         {0, 1, 1}},
        {"a TEMPO ending where one written before it begins shares its lane",
         {period(PeriodKind::Base, 0, 1440, true), period(PeriodKind::Temporary, 120, 360, false),
          period(PeriodKind::Temporary, 0, 120, false)},
         {0, 1, 1}},
        {"PROB30 over a TEMPO goes a lane lower",
         {period(PeriodKind::Base, 0, 1440, true), period(PeriodKind::Temporary, 60, 360, false),
          period(PeriodKind::Probability, 300, 420, false, 30)},
         {0, 1, 2}},
        {"BECMG within the base goes below it",
         {period(PeriodKind::Base, 0, 1440, true), period(PeriodKind::Becoming, 600, 720, true)},
         {0, 1}},
    };
    for (const auto& [name, periods, lanes] : cases) {
        TafTimeline timeline;
        timeline.lengthMinutes = 1440;
        timeline.periods = periods;
        EXPECT_EQ(timelineLanes(timeline), lanes) << name;
    }
}

TEST(TimelineTexts, NamesEachPeriodAsTheReportWritesIt) {
    const struct {
        // This member hides the helper of the same name only inside the struct, so the rows below
        // still call period().
        TimelinePeriod period;
        const char* name;
    } cases[] = {
        {period(PeriodKind::Base, 0, 60, true), "Base forecast"},
        {period(PeriodKind::From, 0, 60, true), "FM"},
        {period(PeriodKind::Becoming, 0, 60, true), "BECMG"},
        {period(PeriodKind::Temporary, 0, 60, false), "TEMPO"},
        {period(PeriodKind::Intermittent, 0, 60, false), "INTER"},
        {period(PeriodKind::Probability, 0, 60, false, 30), "PROB30"},
        {period(PeriodKind::Temporary, 0, 60, false, 40), "PROB40 TEMPO"},
    };
    for (const auto& [shown, name] : cases)
        EXPECT_EQ(TimelineTexts::period(shown), name);
    // Day, hour and minute are padded to two digits: 5, 7, 30 reads 05/07:30Z.
    EXPECT_EQ(TimelineTexts::time(DayTime{5, 7, 30}), "05/07:30Z");
    EXPECT_EQ(TimelineTexts::category(FlightCategory::MVFR), "MVFR");
    EXPECT_EQ(TimelineTexts::category(std::nullopt), "category unknown");
}

// Few and scattered layers never make a ceiling here. In the first case Few at 800 is passed over
// and Overcast at 1200 wins over Broken at 2500, although it is listed later, so the order of the
// layers does not matter. Without such a layer, a vertical visibility of 200 gives the height.
TEST(TimelineTexts, TheCeilingIsTheLowestBrokenOrOvercastLayerOrTheVerticalVisibility) {
    const struct {
        const char* name;
        QList<Cloud> clouds;
        std::optional<VerticalVisibility> vv;
        bool cavok;
        const char* ceiling;
    } cases[] = {
        {"few and broken",
         {cloud(CloudCover::Few, 800), cloud(CloudCover::Broken, 2500),
          cloud(CloudCover::Overcast, 1200)},
         {},
         false,
         "ceiling 1200 ft"},
        {"scattered only", {cloud(CloudCover::Scattered, 300)}, {}, false, "no ceiling"},
        {"sky clear", {cloud(CloudCover::SkyClear, std::nullopt)}, {}, false, "no ceiling"},
        {"CAVOK", {}, {}, true, "no ceiling"},
        {"vertical visibility", {}, VerticalVisibility{200, false}, false, "ceiling 200 ft"},
        {"vertical visibility not observed", {}, VerticalVisibility{}, false, ""},
        {"vertical visibility not observed under a known layer",
         {cloud(CloudCover::Broken, 500)},
         VerticalVisibility{},
         false,
         ""},
        {"a broken layer without height", {cloud(CloudCover::Broken, std::nullopt)}, {}, false, ""},
        {"a layer not observed", {cloud(std::nullopt, std::nullopt)}, {}, false, ""},
        {"no clouds given", {}, {}, false, ""},
    };
    for (const auto& [name, clouds, vv, cavok, ceiling] : cases) {
        Conditions conditions;
        conditions.clouds = clouds;
        conditions.verticalVisibility = vv;
        // CAVOK is stored in the visibility, which is optional, so a visibility has to be created
        // before the flag can be set.
        if (cavok) {
            conditions.visibility.emplace();
            conditions.visibility->cavok = true;
        }
        EXPECT_EQ(TimelineTexts::ceiling(conditions), ceiling) << name;
    }
}

// The prevailing lane shows what a BECMG has made of a period once its change is done.
TEST(PrevailingSpans, APeriodSplitsWhereABecmgChangeEndsWithinIt) {
    // The validity starts on the 15th at 18Z and lasts 30 hours, or 1800 minutes. FM160200 is 8
    // hours in, at 480; the changes end on the 16th at 12Z and 16Z, at 1080 and 1320; FM161800
    // begins at 1440.
    const Report taf = decodeReport(
        u"TAF KORD 151720Z 1518/1624 24012G20KT P6SM SCT040 BKN100 TEMPO 1520/1524 4SM -SHRA "
        u"BKN025 FM160200 27008KT 5SM BR OVC008 BECMG 1610/1612 30010KT P6SM BKN015 BECMG "
        u"1614/1616 BKN035 FM161800 31012KT P6SM SKC");
    const std::optional<TafTimeline> timeline = tafTimeline(taf);
    ASSERT_TRUE(timeline);
    const struct {
        // An index into the timeline's periods, counted as the report writes them: base 0, TEMPO
        // 1, FM 2, the two BECMG 3 and 4, the last FM 5. Stretches after a BECMG keep index 2, the
        // period they alter, and the TEMPO yields no span.
        int period;
        int from;
        int to;
        std::optional<FlightCategory> category;
        bool changed;
    } expected[] = {
        {0, 0, 480, FlightCategory::VFR, false},     {2, 480, 1080, FlightCategory::IFR, false},
        {2, 1080, 1320, FlightCategory::MVFR, true}, {2, 1320, 1440, FlightCategory::VFR, true},
        {5, 1440, 1800, FlightCategory::VFR, false},
    };
    const QList<PrevailingSpan> spans = prevailingSpans(taf, *timeline);
    // The loop indexes both lists by the same counter, so a difference in length has to stop the
    // test here.
    ASSERT_EQ(spans.size(), std::size(expected));
    for (qsizetype i = 0; i < spans.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(spans[i].period, expected[i].period);
        EXPECT_EQ(spans[i].fromMinute, expected[i].from);
        EXPECT_EQ(spans[i].toMinute, expected[i].to);
        EXPECT_EQ(spans[i].category, expected[i].category);
        EXPECT_EQ(spans[i].changed, expected[i].changed);
    }
    // The second BECMG gives clouds alone, so the wind of 300 degrees from the first one must
    // still hold. Its cloud group replaces the earlier layers instead of adding to them: one layer
    // at 3500 ft remains, and BKN015 is gone.
    ASSERT_TRUE(spans[3].conditions.wind);
    EXPECT_EQ(spans[3].conditions.wind->direction, 300);
    ASSERT_EQ(spans[3].conditions.clouds.size(), 1);
    EXPECT_EQ(spans[3].conditions.clouds[0].heightFt, 3500);
}

TEST(PrevailingSpans, ChangesWrittenOutOfOrderSplitAPeriodInTheOrderOfTheirEnds) {
    // The change ending at 1320 is written before the one ending at 1080. Splitting in written
    // order would not give the rising bounds expected below.
    const Report taf = decodeReport(
        u"TAF KORD 151720Z 1518/1624 24012G20KT P6SM SCT040 FM160200 27008KT 5SM BR OVC008 "
        u"BECMG 1614/1616 BKN035 BECMG 1610/1612 30010KT P6SM BKN015 FM161800 31012KT P6SM SKC");
    const std::optional<TafTimeline> timeline = tafTimeline(taf);
    ASSERT_TRUE(timeline);
    QList<std::pair<int, int>> stretches;
    for (const PrevailingSpan& span : prevailingSpans(taf, *timeline))
        stretches.append({span.fromMinute, span.toMinute});
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_EQ(stretches, (QList<std::pair<int, int>>{
                             {0, 480}, {480, 1080}, {1080, 1320}, {1320, 1440}, {1440, 1800}}));
}
