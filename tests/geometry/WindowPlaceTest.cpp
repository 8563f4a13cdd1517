// SPDX-License-Identifier: MIT
#include "geometry/FrameFit.h"
#include "geometry/NormalPlacement.h"
#include "geometry/TitleBarReach.h"

#include <gtest/gtest.h>

using namespace nimbrel::geometry;

namespace {

// Both position tests measure against this area. Its far edges explain most expected numbers: 1024
// less a width, or 768 less a height.
const QRect screen(0, 0, 1024, 768);
// Height of the strip that must stay inside an area vertically, which gives the lowest place 768 -
// 20 = 748.
constexpr int titleBar = 20;

} // namespace

// Only the position may change, and by the least that leaves 100 pixels of the title bar's width
// in an area, or all of it when the window is narrower. A 300 wide frame thus stops at 1024 - 100
// = 924 on the right and at 100 - 300 = -200 on the left, a 60 wide one at 1024 - 60 = 964.
TEST(TitleBarReach, AWindowIsMovedOnlyAsFarAsItsTitleBarNeeds) {
    const struct {
        const char* what;
        QRect frame;
        // With several areas the smallest move wins: from (500, 900) going up 152 to the first
        // screen beats going right 324 to the second. With none the frame stays put.
        QList<QRect> areas;
        QPoint place;
    } cases[] = {
        {"on the screen", {100, 100, 300, 200}, {screen}, {100, 100}},
        {"partly off, a grip left", {924, 100, 300, 200}, {screen}, {924, 100}},
        {"off to the right", {1500, 100, 300, 200}, {screen}, {924, 100}},
        {"off to the left", {-2000, 100, 300, 200}, {screen}, {-200, 100}},
        {"above the top", {100, -50, 300, 200}, {screen}, {100, 0}},
        {"title bar below the bottom", {100, 760, 300, 200}, {screen}, {100, 748}},
        {"far off both ways", {-5000, 5000, 300, 200}, {screen}, {-200, 748}},
        {"narrower than a grip", {1500, 100, 60, 30}, {screen}, {964, 100}},
        {"a panel along the top", {100, 10, 300, 200}, {{0, 30, 1024, 738}}, {100, 30}},
        {"half the size at a scale of 2", {1000, 700, 300, 200}, {{0, 0, 512, 384}}, {412, 364}},
        {"on the second screen",
         {1500, 100, 300, 200},
         {screen, {1024, 0, 1280, 1024}},
         {1500, 100}},
        {"beyond the second screen",
         {1200, 1100, 300, 200},
         {screen, {1024, 0, 1280, 1024}},
         {1200, 1004}},
        {"below the shorter screen",
         {500, 900, 300, 200},
         {screen, {1024, 0, 1280, 1024}},
         {500, 748}},
        {"no screen at all", {1500, 100, 300, 200}, {}, {1500, 100}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reachablePosition(c.frame, titleBar, c.areas), c.place) << c.what;
}

// Unlike the title bar rule, the whole frame must end up inside one area. Each side is first cut
// to the area's size, then moved: 700 wide at x = 500 goes to 1024 - 700 = 324.
TEST(FrameFit, AWindowIsShrunkAndMovedOnlyAsFarAsItsScreenNeeds) {
    const QRect second(1024, 0, 1280, 1024);
    const struct {
        const char* what;
        QRect frame;
        // The area that holds most of the frame is used. A frame touching none goes to the first
        // in the list, even where the second lies nearer.
        QList<QRect> areas;
        QRect fitted;
    } cases[] = {
        {"on the screen", {100, 100, 700, 500}, {screen}, {100, 100, 700, 500}},
        {"off to the right", {500, 100, 700, 500}, {screen}, {324, 100, 700, 500}},
        {"above and to the left", {-50, -20, 700, 500}, {screen}, {0, 0, 700, 500}},
        {"twice the size at a scale of 2",
         {100, 63, 1400, 1000},
         {{0, 0, 800, 450}},
         {0, 0, 800, 450}},
        {"wider only", {100, 100, 1200, 300}, {screen}, {0, 100, 1024, 300}},
        {"a panel along the top", {100, 0, 700, 500}, {{0, 30, 1024, 738}}, {100, 30, 700, 500}},
        {"mostly on the second screen",
         {900, 700, 700, 500},
         {screen, second},
         {1024, 524, 700, 500}},
        {"on no screen", {3000, 3000, 700, 500}, {screen, second}, {324, 268, 700, 500}},
        {"no screen at all", {3000, 3000, 700, 500}, {}, {3000, 3000, 700, 500}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fittedFrame(c.frame, c.areas), c.fitted) << c.what;
}

// Measured under a window manager that draws a maximised window without its side borders: the
// normal window stood with its frame at (263, 283) and its inner area at (264, 303).
TEST(NormalPlacement, AMaximisedWindowIsStoredWithTheFrameItHadWhenNormal) {
    // The inner area, without borders: taking the normal border offset (1, 20) from its corner
    // gives the frame corner (263, 283).
    const QRect normalArea(264, 303, 320, 230);
    const struct {
        const char* what;
        // The two points after the flag are the frame's corner and its present border offset; the
        // last member is the offset seen while normal, if there was one. When maximised that one
        // is preferred, else the present offset serves: (264, 303) - (0, 19) = (264, 284). Without
        // a normal area the frame's own corner is all that remains.
        WindowPlaceReport report;
        QPoint stored;
    } cases[] = {
        {"normal", {false, {263, 283}, {1, 20}, normalArea, QPoint(1, 20)}, {263, 283}},
        {"minimised", {false, {263, 283}, {1, 20}, normalArea, QPoint(1, 20)}, {263, 283}},
        {"maximised, frame known", {true, {0, 0}, {0, 19}, normalArea, QPoint(1, 20)}, {263, 283}},
        {"maximised, frame not yet updated",
         {true, {-1, -1}, {1, 20}, normalArea, QPoint(1, 20)},
         {263, 283}},
        {"maximised, never seen normal", {true, {0, 0}, {0, 19}, normalArea, {}}, {264, 284}},
        {"maximised, normal area unknown", {true, {0, 0}, {0, 19}, {}, QPoint(1, 20)}, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(normalFramePosition(c.report), c.stored) << c.what;
}
