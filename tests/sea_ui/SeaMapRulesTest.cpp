#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "commands/logic/levels/IZoneLogic.h"
#include "data/records/battles/StrongholdBattleData.h"
#include "data/records/battles/StrongholdData.h"
#include "entities/components/GroupSpawnerComponent.h"
#include "sea_ui/hud/MarkerPathDistanceHUD.h"
#include "sea_ui/hud/PointOfInterestHUD.h"
#include "sea_ui/hud/ZoneGroupSpawnerHUD.h"
#include "sea_ui/map/ChartNote.h"
#include "sea_ui/map/InvasionZoneMapPathViewPresenter.h"
#include "sea_ui/map/ZoneMapViewPresenter.h"
#include "sea_ui/markers/AutoEntrance.h"
#include "sea_ui/markers/StrongholdProgress.h"

namespace brinehold {
namespace {

TEST(SeaMapRulesTest, OnlyATargetOffTheBowAndCloseByFillsTheGauge) {
    // A ship at rest: its bow points along -x, so its forward axis (+z) is to starboard and its right axis astern.
    const Vector3 ship{0, 0, 0};
    const Vector3 forward{0, 0, 1};
    const Vector3 right{1, 0, 0};
    struct Case {
        const char* where;
        Vector3 target;
        bool underAttack;
        bool fills;
    };
    for (const Case& c :
         {Case{"off the bow", {-3, 0, 0}, false, true}, Case{"off the bow, fighting", {-3, 0, 0}, true, false},
          Case{"off the bow, too far", {-6, 0, 0}, false, false}, Case{"astern", {3, 0, 0}, false, false},
          Case{"abeam, on the forward axis", {0, 0, 3}, false, false},
          Case{"just off the bow's side", {-1, 0, -3}, false, true}}) {
        EXPECT_EQ(AutoEntrance::MayFill(ship, forward, right, c.target, 25, 50, c.underAttack), c.fills) << c.where;
    }
}

TEST(SeaMapRulesTest, CloudsShareAStepUntilALockedAreaOfANewLevel) {
    using State = ZoneAreaLockStateInfo;
    const std::vector<ZoneAreaInfo> areas{{.UnlockPirateLevel = 0, .LockState = State::Unlocked},
                                          {.UnlockPirateLevel = 5, .LockState = State::ReadyToUnlock},
                                          {.UnlockPirateLevel = 10, .LockState = State::Locked},
                                          {.UnlockPirateLevel = 10, .LockState = State::Locked},
                                          {.UnlockPirateLevel = 15, .LockState = State::Locked}};
    EXPECT_EQ(ZoneMapViewPresenter::CloudSteps(areas), (std::vector<int>{-1, 0, 0, 1, 1}));
}

TEST(SeaMapRulesTest, ANoteMovesTheLeastThatBringsItIntoTheWindowAndOffTheButtons) {
    const Rect window{0, 0, 1920, 1080};
    const Rect sail{1540, 20, 340, 110};
    const Rect info{1700, 900, 80, 80};
    const Rect close{1790, 890, 110, 110};
    struct Case {
        const char* what;
        Rect note;
        std::vector<Rect> covers;
        Vector2 shift;
    };
    for (const Case& c : {
             Case{"in view", {100, 100, 200, 80}, {sail}, {0, 0}},
             Case{"off the right edge", {1800, 500, 200, 80}, {}, {-80, 0}},
             Case{"off the lower left corner", {-30, -20, 200, 80}, {}, {30, 20}},
             Case{"wider than the window", {-50, 10, 2000, 50}, {}, {50, 0}},
             // Up is shorter than left; right and down would leave the window.
             Case{"under the Sail button", {1500, 60, 200, 50}, {sail}, {0, 70}},
             // In from the right edge, then up over both buttons: shorter than down below them or left round them.
             Case{"under the buttons at the top right", {1650, 950, 300, 60}, {info, close}, {-30, 50}},
             Case{"just under the buttons at the top right", {1650, 850, 300, 60}, {info, close}, {-30, -20}},
         }) {
        EXPECT_EQ(ChartNote::ShiftIntoView(c.note, window, c.covers), c.shift) << c.what;
    }
}

TEST(SeaMapRulesTest, ANoteThatWouldHideItsSignGoesToTheSignsOtherSide) {
    const Rect window{0, 0, 1920, 1080};
    const Rect sign{900, 1000, 90, 60};
    // Standing over a sign at the window's top it would come down over it, and goes below it instead.
    const Rect above{700, 1072, 500, 250};
    EXPECT_EQ(ChartNote::PlaceBy(above, sign, window, {}), (ChartNote::Placement{{0, 2 * (1030.0f - 1197.0f)}, true}));
    // Moved only across, or down by a sliver onto it, it stays on its side.
    EXPECT_EQ(ChartNote::PlaceBy({1700, 500, 400, 100}, {1850, 400, 90, 90}, window, {}),
              (ChartNote::Placement{{-180, 0}, false}));
    EXPECT_EQ(ChartNote::PlaceBy({700, 1065, 500, 30}, sign, window, {}), (ChartNote::Placement{{0, -15}, false}));
}

TEST(SeaMapRulesTest, TheChartIsTheZoneScaledAboutItsMiddle) {
    const Vector2 map{2304, 1536};
    const Vector2 world{144, 96};
    EXPECT_EQ(ZoneMapViewPresenter::WorldToMapPosition({0, 5, 0}, map, world), (Vector2{-1152, 768}));
    EXPECT_EQ(ZoneMapViewPresenter::WorldToMapPosition({72, 0, -48}, map, world), (Vector2{0, 0}));
    EXPECT_EQ(ZoneMapViewPresenter::WorldToMapPosition({144, 0, -96}, map, world), (Vector2{1152, -768}));
}

TEST(SeaMapRulesTest, TheShipsMarkerStandsOnHerPointButWhollyOnTheChart) {
    const Vector2 map{2304, 1536};
    const float edge = 1152 - ZoneMapViewPresenter::SHIP_MARKER_MARGIN;
    const float top = 768 - ZoneMapViewPresenter::SHIP_MARKER_MARGIN;
    EXPECT_EQ(ZoneMapViewPresenter::ShipMarkerOnChart({-300, 200}, map), (Vector2{-300, 200}));
    // A ship at the world's origin, as a place not yet known reads, lies in the chart's top left corner.
    EXPECT_EQ(ZoneMapViewPresenter::ShipMarkerOnChart({-1152, 768}, map), (Vector2{-edge, top}));
    EXPECT_EQ(ZoneMapViewPresenter::ShipMarkerOnChart({1400, -100}, map), (Vector2{edge, -100}));
    EXPECT_EQ(ZoneMapViewPresenter::ShipMarkerOnChart({0, -900}, map), (Vector2{0, -top}));
    // A chart smaller than the marker keeps it in the middle.
    EXPECT_EQ(ZoneMapViewPresenter::ShipMarkerOnChart({50, 50}, {100, 100}), (Vector2{0, 0}));
}

TEST(SeaMapRulesTest, ASmallChartGrowsEvenlyUntilItAndItsBorderCoverTheWindow) {
    const Vector2 window{1920, 1080};
    const Vector2 border = ZoneMapViewPresenter::CHART_BORDER * 2;
    // The Shallows grow to the window's width less the border, keeping their shape.
    const Vector2 shallows = ZoneMapViewPresenter::ChartSize({960, 768}, window);
    EXPECT_FLOAT_EQ(shallows.x + border.x, window.x);
    EXPECT_FLOAT_EQ(shallows.x / shallows.y, 960.0f / 768);
    EXPECT_GE(shallows.y + border.y, window.y);
    // A chart already larger than the window keeps its size; a chart of no size stays so.
    EXPECT_EQ(ZoneMapViewPresenter::ChartSize({2304, 1536}, window), (Vector2{2304, 1536}));
    EXPECT_EQ(ZoneMapViewPresenter::ChartSize({0, 0}, window), (Vector2{0, 0}));
}

TEST(SeaMapRulesTest, TheViewOfAPointShiftsToShowTheCampWholeWhileThePointStaysInView) {
    // A window of 1920 by 1080 whose middle goes to (0, 0) unless the camp, 200 by 200, is cut at its edge.
    const Vector2 window{1920, 1080};
    const Vector2 margin{360, 240};
    const float inset = ZoneMapViewPresenter::KEEP_INSET;
    struct Case {
        const char* what;
        Rect camp;
        Vector2 middle;
    };
    for (const Case& c : {
             Case{"in view", Rect::FromCenter({-500, 100}, {200, 200}), {0, 0}},
             Case{"wholly beyond the edge", Rect::FromCenter({-1400, 0}, {200, 200}), {0, 0}},
             Case{"cut at the left edge", Rect::FromCenter({-960, 0}, {200, 200}), {-100 - inset, 0}},
             Case{"within the inset at the right", Rect::FromCenter({840, 0}, {200, 200}), {inset - 20, 0}},
             Case{"cut at the top", Rect::FromCenter({0, 540}, {200, 200}), {0, 100 + inset}},
             Case{"cut so far out that the point would leave the view",
                  Rect::FromCenter({-1500, 0}, {1200, 200}),
                  {0, 0}},
             Case{"taller than the window", Rect::FromCenter({0, 0}, {200, 1200}), {0, 0}},
             Case{"none", Rect{}, {0, 0}},
         }) {
        EXPECT_EQ(ZoneMapViewPresenter::FocusKeeping({0, 0}, c.camp, window, margin), c.middle) << c.what;
    }
}

TEST(SeaMapRulesTest, LootOverAnIslandAwayFromTheOriginMovesToItsEdge) {
    // An island 40 by 20 whose middle is (120, 110); loot whose middle lies 5 to its right.
    const Rect island = Rect::FromCenter({120, 110}, {40, 20});
    const Rect loot = Rect::FromCenter({125, 110}, {10, 10});
    const auto push = ZoneMapViewPresenter::LootPushOffIsland({5, 0}, island, loot);
    EXPECT_EQ(push.direction, (Vector2{1, 0}));
    EXPECT_NEAR(push.edge.Magnitude() - push.centres.Magnitude(), 15, 1e-4f);
}

TEST(SeaMapRulesTest, AConvoysArrowPointsFromItsIslandBackToIt) {
    // The path is set up with the convoy's position minus its island's.
    EXPECT_FLOAT_EQ(InvasionZoneMapPathViewPresenter::SignedAngleFromUp(Vector2{0, 0} - Vector2{0, 100}), 180);
    EXPECT_FLOAT_EQ(InvasionZoneMapPathViewPresenter::SignedAngleFromUp(Vector2{100, 0} - Vector2{0, 0}), -90);
    EXPECT_FLOAT_EQ(InvasionZoneMapPathViewPresenter::SignedAngleFromUp(Vector2{-100, 0}), 90);
    EXPECT_FLOAT_EQ(InvasionZoneMapPathViewPresenter::SignedAngleFromUp(Vector2{0, 0}), 0);
}

TEST(SeaMapRulesTest, APointerFadesWithTheCubeOfItsDistance) {
    const float maxDistance = PointOfInterestHUD::MaxDistanceOf(10, 30);
    EXPECT_EQ(maxDistance, 800);
    EXPECT_FLOAT_EQ(PointOfInterestHUD::AlphaAt(0, maxDistance), 1);
    EXPECT_FLOAT_EQ(PointOfInterestHUD::AlphaAt(20 * 20, maxDistance), 0.125f);
    EXPECT_EQ(PointOfInterestHUD::AlphaAt(30 * 30, maxDistance), 0);
    EXPECT_FLOAT_EQ(PointOfInterestHUD::PinAngle({1, 0, 0}), -90);
    EXPECT_FLOAT_EQ(PointOfInterestHUD::PinAngle({-1, 0, 0}), 90);
}

TEST(SeaMapRulesTest, ReadOutsOfDistanceAndTime) {
    // Something just off screen lies a dozen world units away: a stone's throw, not twelve kilometres.
    for (const auto& [units, shown] : std::vector<std::pair<float, std::string>>{
             {12.7f, "130 m"}, {0.2f, "0 m"}, {99.4f, "990 m"}, {99.6f, "1.0 km"}, {123.4f, "1.2 km"}}) {
        EXPECT_EQ(MarkerPathDistanceHUD::FormatDistance(units), shown) << units;
    }
    EXPECT_EQ(ZoneGroupSpawnerHUD::WholeSeconds(59.9f), 59);
    EXPECT_EQ(ZoneGroupSpawnerHUD::WholeSeconds(std::numeric_limits<float>::infinity()),
              std::numeric_limits<int>::min());
}

TEST(SeaMapRulesTest, ASpawnersCountdownNamesTheShipThatItSendsOutNext) {
    GroupSpawnerComponent post;
    post.containedObjectId = "raider";
    EXPECT_EQ(ZoneGroupSpawnerHUD::NextObjectId(post), "raider");
    // A den takes its kinds in turn; a place past either end of the turn names the nearest end.
    GroupSpawnerComponent den;
    den.containedArrayObjectIds = {"raider", "barge", "healer"};
    for (const auto& [index, next] : {std::pair{0, "raider"}, {2, "healer"}, {3, "healer"}, {-1, "raider"}}) {
        den.cycleIndex = index;
        EXPECT_EQ(ZoneGroupSpawnerHUD::NextObjectId(den), next) << index;
    }
    EXPECT_EQ(ZoneGroupSpawnerHUD::NextObjectId(GroupSpawnerComponent{}), "");
}

TEST(SeaMapRulesTest, AStrongholdsDifficultyIsItsLastOpenBattle) {
    EXPECT_EQ(StrongholdProgress::DifficultyIndex({5, 10, 20}, 12), 1);
    EXPECT_EQ(StrongholdProgress::DifficultyIndex({5, 10, 20}, 3), 0);
    EXPECT_EQ(StrongholdProgress::DifficultyIndex({5, 10, 20}, 20), 2);

    StrongholdProgress progress;
    progress.strongholdData = MakeRef<StrongholdData>();
    progress.strongholdData->strongholdId = "fort";
    for (const int level : {5, 10, 20}) {
        progress.strongholdBattleDatas.push_back(MakeRef<StrongholdBattleData>());
        progress.strongholdBattleDatas.back()->unlockPirateLevel = level;
    }
    OrderedMap<std::string, std::vector<std::string>> played;
    progress.Evaluate(12, played);
    EXPECT_TRUE(progress.hasUnlockedIsland);
    EXPECT_FALSE(progress.isDiscovered);
    played["fort"] = {"easy"};
    progress.Evaluate(12, played);
    EXPECT_TRUE(progress.isNewDifficulty);
    played["fort"] = {"easy", "normal"};
    progress.Evaluate(12, played);
    EXPECT_FALSE(progress.isNewDifficulty);
}

}  // namespace
}  // namespace brinehold
