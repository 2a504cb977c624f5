#include "sea_ui/hud/RouteLead.h"

#include <vector>

#include <gtest/gtest.h>

namespace brinehold {
namespace {

constexpr Rect Screen{0, 0, 1000, 600};
/// A purse across the top right corner, as the sea's HUD has it (y runs up the screen).
constexpr Rect Purse{640, 540, 360, 60};
constexpr Vector2 SignSize{120, 44};

std::vector<Vector2> Route(Vector2 from, Vector2 to, int points = 200) {
    std::vector<Vector2> route;
    for (int point = 0; point <= points; ++point) {
        route.push_back(Vector2::Lerp(from, to, static_cast<float>(point) / static_cast<float>(points)));
    }
    return route;
}

bool Clear(Vector2 at) {
    const Rect sign = Rect::FromCenter(at, SignSize);
    const Rect inner = Screen.Expanded(-RouteLead::Margin);
    return inner.Contains(sign.Min()) && inner.Contains(sign.Max()) &&
           !sign.Overlaps(Purse.Expanded(RouteLead::Margin));
}

TEST(RouteLeadTest, ARouteThatRunsUnderABarIsLedFromTheFurthestClearPointShortOfIt) {
    const std::vector<Vector2> route = Route({500, 300}, {1100, 700});
    const std::vector<Rect> bars = {Purse};
    const std::optional<Vector2> place = RouteLead::PlaceFor(route, SignSize, Screen, bars);
    ASSERT_TRUE(place);
    EXPECT_TRUE(Clear(*place));
    // On the route, and no point of it further on, short of the purse, would do.
    const auto at = std::ranges::find(route, *place);
    ASSERT_NE(at, route.end());
    for (auto next = at + 1; next != route.end() && !Purse.Contains(*next); ++next) {
        EXPECT_FALSE(Clear(*next)) << "a clear place further on, at " << next->x << ", " << next->y;
    }
}

// Out of an island the route ran under the tasks' banner at once, and the sign stood on the island just left, as if
// that were the next stop.
TEST(RouteLeadTest, TheSignNeverCoversTheStopThatTheShipIsAt) {
    constexpr Rect Banner{700, 380, 200, 60};
    constexpr Rect Island{400, 220, 200, 160};
    const std::vector<Vector2> route = Route({500, 300}, {1100, 700});
    const std::vector<Rect> bars = {Banner};
    const std::optional<Vector2> anywhere = RouteLead::PlaceFor(route, SignSize, Screen, bars);
    ASSERT_TRUE(anywhere);
    ASSERT_TRUE(Rect::FromCenter(*anywhere, SignSize).Overlaps(Island)) << "the case does not show the fault";
    const std::vector<Rect> kept = {Island};
    const std::optional<Vector2> place = RouteLead::PlaceFor(route, SignSize, Screen, bars, kept);
    ASSERT_TRUE(place) << "the way on is not led";
    EXPECT_FALSE(Rect::FromCenter(*place, SignSize).Overlaps(Island));
    // It stands where the route comes out from under the banner, on the way on.
    EXPECT_GT(place->x, Banner.x);
}

TEST(RouteLeadTest, ARouteThatReadsOnTheScreenOrHasNoRoomShortOfTheBarIsNotLed) {
    const std::vector<Rect> bars = {Purse};
    const struct {
        const char* name;
        std::vector<Vector2> route;
    } cases[] = {
        {"off the right edge below the purse", Route({500, 300}, {1200, 320})},
        {"to a stop on the screen", Route({500, 300}, {800, 200})},
        {"from a stop under the purse", Route({800, 570}, {1200, 900})},
        {"under the purse straight away, with no room for the sign before it", Route({700, 520}, {760, 700})},
        {"no route at all", {}},
    };
    for (const auto& each : cases) {
        EXPECT_FALSE(RouteLead::PlaceFor(each.route, SignSize, Screen, bars)) << each.name;
    }
}

}  // namespace
}  // namespace brinehold
