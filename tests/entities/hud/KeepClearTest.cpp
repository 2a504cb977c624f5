#include "entities/hud/KeepClear.h"

#include <vector>

#include <gtest/gtest.h>

namespace brinehold {
namespace {

constexpr Rect Screen{0, 0, 1920, 1080};

struct Case {
    const char* what;
    Rect hud;
    bool carriesButton;
    std::vector<Rect> taken;
    bool shown;
    Vector2 shift;
};

TEST(KeepClearTest, APlainHudGivesWayAndOneWithAButtonStepsTheLeastDistanceClear) {
    // The HUD is 200 x 100; the gap between a moved HUD and what it clears is 8.
    const Rect roster{0, 400, 160, 160};
    const Rect counter{800, 0, 300, 80};
    const std::vector<Case> cases = {
        {"nothing over it", {500, 500, 200, 100}, false, {roster, counter}, true, {}},
        {"beside a button, not under it", {160, 400, 200, 100}, true, {roster}, true, {}},
        {"a corner under a counter", {500, 500, 200, 100}, false, {{650, 550, 100, 100}}, true, {}},
        // 200 x 12 of it, where a card's name stands, under a counter above it.
        {"a card's top line under a counter comes down",
         {850, 912, 200, 100},
         true,
         {{800, 1000, 300, 80}},
         true,
         {0, -20}},
        {"a sliver of a card under a counter stays", {850, 904, 200, 100}, true, {{800, 1000, 300, 80}}, true, {}},
        {"a banner under the roster", {100, 420, 200, 100}, false, {roster}, false, {}},
        {"a button under the roster goes right", {100, 420, 200, 100}, true, {roster}, true, {68, 0}},
        {"a button under a counter at the top goes down", {850, 30, 200, 100}, true, {counter}, true, {0, 58}},
        // Left would leave the screen, up runs into the bar above, and down past the tall button is further than right.
        {"between the screen's edge and two buttons",
         {20, 420, 200, 100},
         true,
         {{0, 400, 160, 300}, {0, 300, 400, 100}},
         true,
         {148, 0}},
        {"walled in on every side stays put", {100, 100, 200, 100}, true, {Screen}, true, {}},
        {"nothing drawn gives no way", {}, false, {roster}, true, {}},
    };
    for (const Case& each : cases) {
        const KeepClearPlace place = KeepClear(each.hud, each.carriesButton, each.taken, Screen);
        EXPECT_EQ(place.shown, each.shown) << each.what;
        EXPECT_FLOAT_EQ(place.shift.x, each.shift.x) << each.what;
        EXPECT_FLOAT_EQ(place.shift.y, each.shift.y) << each.what;
    }
}

TEST(KeepClearTest, AHudHalfOffTheScreenIsNotPushedFurtherOff) {
    // A column of buttons from top to bottom: left of it is nearer, but would hide more of the HUD beyond the edge.
    const Rect hud{-50, 500, 200, 100};
    const KeepClearPlace place = KeepClear(hud, true, std::vector<Rect>{{100, 0, 400, 1080}}, Screen);
    EXPECT_TRUE(place.shown);
    EXPECT_FLOAT_EQ(place.shift.x, 558);
    EXPECT_FLOAT_EQ(place.shift.y, 0);
}

TEST(KeepClearTest, ACardWithAButtonThatReachesPastTheTopComesBackOnScreenClearOfTheCounters) {
    // 170 of its 300 rows above the top, and only a corner under a counter.
    const Rect card{700, 950, 400, 300};
    const std::vector<Rect> counters{{1000, 1000, 300, 80}};
    const KeepClearPlace place = KeepClear(card, true, counters, Screen);
    EXPECT_TRUE(place.shown);
    EXPECT_FLOAT_EQ(place.shift.x, -108);
    EXPECT_FLOAT_EQ(place.shift.y, -170);
    // A banner without a button is only cut by the edge, as before.
    const KeepClearPlace banner = KeepClear(card, false, counters, Screen);
    EXPECT_TRUE(banner.shown);
    EXPECT_EQ(banner.shift, Vector2{});
}

}  // namespace
}  // namespace brinehold
