#include "entities/hud/KeepClear.h"

#include <optional>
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
        // A plain banner hangs whole just inside the edge, 8 in from it.
        {"a banner cut by the right edge comes back inside", {1800, 500, 200, 100}, false, {}, true, {-88, 0}},
        {"a banner cut at the bottom left corner comes back inside", {-30, -20, 200, 100}, false, {}, true, {38, 28}},
        // Where it stands, a corner under a counter is no matter; moved there, it would cover the counter.
        {"a banner back inside against a button gives way",
         {1800, 500, 200, 100},
         false,
         {{1890, 450, 100, 70}},
         false,
         {}},
        {"a banner wider than the screen is not moved across", {-100, 500, 2200, 100}, false, {}, true, {}},
        {"a banner flush with the edge steps in from it", {0, 500, 200, 100}, false, {}, true, {8, 0}},
        {"nothing drawn gives no way", {}, false, {roster}, true, {}},
    };
    for (const Case& each : cases) {
        const KeepClearPlace place = KeepClear(each.hud, each.carriesButton, each.taken, Screen);
        EXPECT_EQ(place.shown, each.shown) << each.what;
        EXPECT_FLOAT_EQ(place.shift.x, each.shift.x) << each.what;
        EXPECT_FLOAT_EQ(place.shift.y, each.shift.y) << each.what;
    }
}

TEST(KeepClearTest, OneThatKeepsClearWhollyStepsOutFromUnderASliverThatACardWouldLeave) {
    const Rect counter{800, 1000, 300, 80};
    const Rect marker{850, 904, 112, 100};
    EXPECT_FLOAT_EQ(KeepClear(marker, true, std::vector<Rect>{counter}, Screen).shift.y, 0);
    const KeepClearPlace place = KeepClear(marker, true, std::vector<Rect>{counter}, Screen, /*wholly=*/true);
    EXPECT_TRUE(place.shown);
    EXPECT_FLOAT_EQ(place.shift.x, 0);
    EXPECT_FLOAT_EQ(place.shift.y, -12);
    // Clear of everything, it stays.
    EXPECT_EQ(KeepClear(marker, true, std::vector<Rect>{{0, 0, 100, 100}}, Screen, true).shift, Vector2{});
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
    EXPECT_FLOAT_EQ(place.shift.y, -178);
    // A banner without a button would come down inside the edge onto the counter; it gives way instead, and comes
    // down where the counter is not.
    EXPECT_FALSE(KeepClear(card, false, counters, Screen).shown);
    const KeepClearPlace banner = KeepClear(card, false, std::vector<Rect>{{1200, 1000, 300, 80}}, Screen);
    EXPECT_TRUE(banner.shown);
    EXPECT_FLOAT_EQ(banner.shift.x, 0);
    EXPECT_FLOAT_EQ(banner.shift.y, -178);
}

TEST(KeepClearTest, TagsOverEachOtherRiseAboveThoseInFrontAndOnesClearStayPut) {
    // Tags of 200 x 50, the front one first; the gap above the one a tag clears is 8.
    const std::vector<Rect> tags = {
        {500, 300, 200, 50},  // in front
        {600, 320, 200, 50},  // over the front one's right half: above it
        {900, 330, 200, 50},  // clear of both
        {550, 340, 200, 50},  // over the front one, and then over the second: above both
        {450, 300, 40, 50},   // beside the front one, and below the others
    };
    const std::vector<float> lifts = KeepApart(tags);
    ASSERT_EQ(lifts.size(), tags.size());
    EXPECT_FLOAT_EQ(lifts.at(0), 0);
    EXPECT_FLOAT_EQ(lifts.at(1), 38);
    EXPECT_FLOAT_EQ(lifts.at(2), 0);
    EXPECT_FLOAT_EQ(lifts.at(3), 76);
    EXPECT_FLOAT_EQ(lifts.at(4), 0);
    for (std::size_t i = 0; i < tags.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            Rect a = tags.at(i);
            Rect b = tags.at(j);
            a.y += lifts.at(i);
            b.y += lifts.at(j);
            EXPECT_FALSE(a.Overlaps(b)) << i << " over " << j;
        }
    }
}

// A pirate's tag that walks up beside another's leapt over it at the moment they touched; it rises by degrees
// instead, the share of the way by which it has come within reach, and is over it by the time they meet.
TEST(KeepClearTest, ATagBesideOneInFrontRisesByDegreesAsItComesNearer) {
    const Rect front{500, 300, 200, 50};
    const struct {
        float x;
        float y;
        float lift;
    } cases[] = {
        {800, 300, 0},      // 100 px off, beyond reach
        {760, 300, 14.5f},  // 60 px off, of a reach of 80: a quarter of the 58 px that take it over
        {720, 300, 43.5f},  // 20 px off: three quarters
        {700, 300, 58},     // touching: all the way
        {650, 300, 58},     // over it
        {720, 360, 0},      // beside it, but clear above it already
        {720, 240, 0},      // beside it and below it
    };
    for (const auto& each : cases) {
        const std::vector<Rect> tags = {front, {each.x, each.y, 200, 50}};
        const std::vector<float> lifts = KeepApart(tags, 80);
        EXPECT_NEAR(lifts.at(1), each.lift, 0.01f) << each.x << "," << each.y;
        Rect raised = tags.at(1);
        raised.y += lifts.at(1);
        EXPECT_FALSE(raised.Overlaps(front)) << each.x << "," << each.y;
    }
}

TEST(KeepClearTest, BattlePlatesLeaveHullsAndEachOtherForTheNearestFreePlace) {
    // Plates of 200 x 60, the front one first, and hulls of 200 x 100; the gap to what a plate clears is 8.
    const std::vector<Rect> hulls = {{500, 500, 200, 100}, {560, 380, 200, 100}, {1200, 300, 100, 300}};
    const std::vector<Rect> plates = {
        {500, 450, 200, 60},   // under the first hull's keel and over the second: below the second
        {520, 300, 200, 60},   // where the first went: below it
        {1500, 500, 200, 60},  // far from everything: stays
        {1220, 400, 200, 60},  // on the tall hull, which is nearer to leave sideways than up or down
    };
    const std::vector<Vector2> shifts = KeepOffHulls(plates, hulls, 240);
    ASSERT_EQ(shifts.size(), plates.size());
    EXPECT_EQ(shifts.at(0), Vector2(0, 380 - 8 - 510));
    EXPECT_EQ(shifts.at(1), Vector2(0, 312 - 8 - 360));
    EXPECT_EQ(shifts.at(2), Vector2());
    EXPECT_EQ(shifts.at(3), Vector2(1300 + 8 - 1220, 0));
    std::vector<Rect> placed = hulls;
    for (std::size_t i = 0; i < plates.size(); ++i) {
        const Rect at = Rect::FromCenter(plates.at(i).Center() + shifts.at(i), plates.at(i).Size());
        for (const Rect& other : placed) {
            EXPECT_FALSE(at.Overlaps(other)) << i;
        }
        placed.push_back(at);
    }
    // With no free place within reach, it stays where its ship puts it.
    EXPECT_EQ(KeepOffHulls(std::vector<Rect>{plates.at(0)}, hulls, 100), std::vector<Vector2>{Vector2()});
}

TEST(KeepClearTest, APlatePushedOffAnotherHullStaysByItsOwnShip) {
    // Her ship of 140 x 100 with her plate of 240 x 100 hanging 20 under it, and another hull close below: the nearest
    // free place lies under that one, 138 down, but beside or above her own ship she is still by it.
    const Rect own{500, 300, 140, 100};
    const Rect other{510, 450, 140, 100};
    const std::vector<Rect> plates = {{450, 420, 240, 100}};
    const std::vector<Rect> hulls = {own, other};
    EXPECT_EQ(KeepOffHulls(plates, hulls, 300), std::vector<Vector2>{Vector2(0, 550 + 8 - 420)});
    const std::vector<Vector2> by = KeepOffHulls(plates, hulls, 300, std::vector<Rect>{own});
    ASSERT_EQ(by.size(), 1U);
    const Rect placed = Rect::FromCenter(plates.at(0).Center() + by.at(0), plates.at(0).Size());
    EXPECT_LE(GapBetween(placed, own), 20.5F);
    EXPECT_FALSE(placed.Overlaps(own));
    EXPECT_FALSE(placed.Overlaps(other));
    // Where nothing is in her way she stays as she hangs, however far that is.
    EXPECT_EQ(KeepOffHulls(std::vector<Rect>{{900, 600, 240, 100}}, hulls, 300, std::vector<Rect>{own}),
              std::vector<Vector2>{Vector2()});
}

TEST(KeepClearTest, ABattlesFigureStartsHigherOrAsideUntilNothingLiesOnItsWayUp) {
    // A figure of 60 x 40 that rises 100, so its way is 140 tall; the gap to what it clears is 8.
    constexpr Rect Figure{500, 500, 60, 40};
    const Rect plate{480, 560, 200, 30};    // across its way: it starts above the plate
    const Rect hull{520, 600, 150, 100};    // over that place: above the hull as well
    const Rect beside{600, 500, 100, 300};  // beside its way: no matter
    const Rect high{300, 680, 500, 300};    // above the plate, reaching too near the top to clear
    const Rect post{470, 400, 40, 500};     // a tall thing on its left edge: it steps aside
    struct Case {
        const char* what;
        std::vector<Rect> taken;
        std::optional<Vector2> shift;
    };
    const std::vector<Case> cases = {
        {"nothing in the way", {beside}, Vector2{}},
        {"a plate across it", {plate}, Vector2{0, 590 + 8 - 500}},
        {"a hull over the plate: aside of the hull and over the plate",
         {hull, plate, beside},
         Vector2{520 - 8 - 560, 590 + 8 - 500}},
        {"too high to clear, so aside of the plate", {plate, high}, Vector2{480 - 8 - 560, 0}},
        {"a post: aside rather than up", {post}, Vector2{510 + 8 - 500, 0}},
        {"nowhere within reach", {plate, high, Rect{0, 450, 1920, 100}}, std::nullopt},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(RiseClear(Figure, 100, each.taken, 1080, 200), each.shift) << each.what;
    }
}

TEST(KeepClearTest, ACardsTailPointsAtItsObjectFromTheEdgeThatFacesIt) {
    // A card of 400 x 300 with its lower left at 100,100; the tail keeps 30 from the ends of an edge.
    constexpr Rect Card{100, 100, 400, 300};
    struct TailCase {
        const char* what;
        Vector2 target;
        TailSide side;
        Vector2 at;
    };
    const std::vector<TailCase> cases = {
        {"under the middle", {300, 60}, TailSide::Bottom, {300, 100}},
        {"under the card, off the middle", {160, 90}, TailSide::Bottom, {160, 100}},
        {"below and past a corner", {40, 20}, TailSide::Bottom, {130, 100}},
        {"above", {450, 430}, TailSide::Top, {450, 400}},
        {"to the right, level with it", {560, 200}, TailSide::Right, {500, 200}},
        {"to the left, below its foot", {20, 110}, TailSide::Left, {100, 130}},
        {"further aside than below", {-100, 60}, TailSide::Left, {100, 130}},
        {"as far below as aside", {560, 40}, TailSide::Bottom, {470, 100}},
        {"within the card", {300, 200}, TailSide::Bottom, {300, 100}},
    };
    for (const TailCase& each : cases) {
        SCOPED_TRACE(each.what);
        const TailPlace place = PlaceTail(Card, each.target, 30);
        EXPECT_EQ(place.side, each.side);
        EXPECT_NEAR(place.at.x, each.at.x, 0.01f);
        EXPECT_NEAR(place.at.y, each.at.y, 0.01f);
    }
    // An edge too short for the insets keeps the tail at its middle.
    EXPECT_NEAR(PlaceTail({0, 0, 40, 300}, {35, -50}, 30).at.x, 20, 0.01f);
}

}  // namespace
}  // namespace brinehold
