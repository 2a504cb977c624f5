/*
 * Sets zone objects around the player's ship and checks what guides the player among them:
 * pointers on the HUD, the path marker, the waking of a boss and the lines between islands. Each
 * test places entities with Make, calls Execute by hand once per frame it wants to pass, and reads
 * the result back from the system or the entity. The expected numbers take the ship to be at the
 * origin, so an object's position is also its offset from the ship. Where an object is destroyed,
 * the tests let two frames pass before they look again.
 */
#include "app/base/constants/EventIds.h"
#include "data/records/AllTables.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "entities/components/AllComponents.h"
#include "platform/scene/Node.h"
#include "sea/navigation/IslandLineConnectorSystem.h"
#include "sea/navigation/PathMarkerSystem.h"
#include "sea/navigation/PlayerActivatedZoneSystem.h"
#include "sea/navigation/PointOfInterestHUDSystem.h"
#include "support/EventRecorder.h"
#include "support/sea/ZoneTest.h"

namespace brinehold {
namespace {

/// The ship among raiders, an island and a boss.
class NavigationTest : public ZoneTest {
protected:
    NavigationTest() {
        AddRows<ZoneObjectsDataRoot>("zone_objects_data", R"([
            {"objectId": "raider", "template": "hull", "statsId": "raider"},
            {"objectId": "isle", "typeId": "island", "template": "buoy"},
            {"objectId": "kraken", "typeId": "zone_boss", "template": "hull", "statsId": "raider"}])");
        AddRows<ZoneObjectStatsDataRoot>("zone_objects_stats_data",
                                         R"([{"statsId": "raider", "hp": 50, "hpCap": 50, "groupId": ["raiders"]}])");
        // The distance of 10 is the limit that the boss test approaches from 10.5 and then meets
        // exactly.
        AddRows<ZoneBossesDataRoot>("zone_bosses_data",
                                    R"([{"id": "inky", "zoneObjectId": "kraken", "discoverProximity": 10}])");
    }
};

TEST_F(NavigationTest, PointersShowShipsInTheBandUpToTheirNumber) {
    const Ref<GameConfig> settings = data.GetGameConfig();
    settings->pointInterestMinShipLevel = 0;
    settings->pointInterestMaxAvailable = 2;
    settings->pointInterestHUDDistance = 5;
    // The band comes from the shipped settings, and the raiders placed at a distance of 20 below
    // count on lying inside it.
    const int near = settings->pointInterestMinMaxDistance.min;
    const int far = settings->pointInterestMinMaxDistance.max;
    PointOfInterestHUDSystem& pointers = Get<PointOfInterestHUDSystem>();
    pointers.Initialize();
    pointers.Execute();

    // These two stand exactly on the limits and must get no pointer. Being made first, they would
    // otherwise take the places that the test expects for the raiders at 20.
    Make("raider", {static_cast<float>(near), 0, 0});
    Make("raider", {0, 0, static_cast<float>(far)});
    const Ref<GameEntity> first = Make("raider", {20, 0, 0});
    Make("raider", {0, 0, 20});
    // Third inside the band while only two pointers are allowed, so it has to wait until one is
    // freed.
    const Ref<GameEntity> third = Make("raider", {-20, 0, 0});
    pointers.Execute();
    ASSERT_EQ(pointers.Pointers().size(), 2u);
    EXPECT_EQ(pointers.Pointers().at(0)->pointOfInterest().pointEntity, first);
    // The raider is at x = 20 but its pointer is at x = 5: the pointer keeps the raider's
    // direction and stays at the HUD distance from the ship.
    EXPECT_NEAR(pointers.Pointers().at(0)->position().x, 5, 1e-3);

    // Sinking the first raider frees a pointer. The waiting raider is expected at index 1, behind
    // the one that already had a pointer.
    first->SetIsDestroyZoneEntity(true);
    pointers.Execute();
    pointers.Execute();
    ASSERT_EQ(pointers.Pointers().size(), 2u);
    EXPECT_EQ(pointers.Pointers().at(1)->pointOfInterest().pointEntity, third);
    pointers.TearDown();
    EXPECT_TRUE(pointers.Pointers().empty());
}

TEST_F(NavigationTest, ThePathLeadsToEachMarkedObjectInTurn) {
    PathMarkerSystem& path = Get<PathMarkerSystem>();
    const Ref<GameEntity> isle = Make("isle", {0, 0, 10});
    const Ref<GameEntity> raider = Make("raider", {30, 0, 0});
    // Each mention of an id asks for one object. There is a single isle and no "nowhere", so four
    // ids mark two objects.
    path.DrawPathTo(std::vector<std::string>{"isle", "isle", "raider", "nowhere"});
    ASSERT_EQ(path.MarkedEntities().size(), 2u);

    path.Execute();
    ASSERT_TRUE(path.Marker());
    EXPECT_EQ(path.Marker()->markerPath().target, isle);
    // The marker is stretched along z to the length of the way: 10 to the isle here, and 30 to the
    // raider later.
    EXPECT_NEAR(path.Marker()->localScale().z, 10, 1e-3);

    isle->SetIsDestroyZoneEntity(true);
    path.Execute();
    path.Execute();
    EXPECT_EQ(path.Marker()->markerPath().target, raider);
    EXPECT_NEAR(path.Marker()->localScale().z, 30, 1e-3);

    // A new request replaces the old list, and the id need not belong to an object of the island
    // type.
    path.DrawPathToIsland("raider");
    EXPECT_THAT(path.MarkedEntities(), testing::ElementsAre(raider));
    path.TearDown();
    // A frame after TearDown must not bring the marker back, which it would if the marked objects
    // were still remembered.
    path.Execute();
    EXPECT_FALSE(path.Marker());
}

// The Shallows' raiders come back off their posts a minute or so after they sink. An arrow asked for while none was
// afloat used to mark nothing, and one drawn to the first raider of the list could lead across the sea past another.
TEST_F(NavigationTest, ThePathLeadsToTheNearestOfItsKindAndWaitsForOneToComeAfloat) {
    PathMarkerSystem& path = Get<PathMarkerSystem>();
    path.DrawPathTo(std::vector<std::string>{"raider", "raider"});
    EXPECT_TRUE(path.MarkedEntities().empty());
    path.Execute();
    EXPECT_FALSE(path.Marker());

    // The far raider is made before the near one, so the order of creation cannot pass for the
    // order of distance.
    const Ref<GameEntity> far = Make("raider", {0, 0, 40});
    const Ref<GameEntity> near = Make("raider", {12, 0, 0});
    // This frame finds objects for the two waiting ids. The marker's target is read only after one
    // more frame.
    path.Execute();
    ASSERT_THAT(path.MarkedEntities(), testing::ElementsAre(near, far));
    EXPECT_TRUE(path.AwaitedIds().empty());
    path.Execute();
    ASSERT_TRUE(path.Marker());
    EXPECT_EQ(path.Marker()->markerPath().target, near);

    // The near one sinks and a new crew puts out close by: the arrow takes the new one before the far one.
    near->SetIsDestroyZoneEntity(true);
    // At a distance of 15 it beats the far raider at 40. One of the two requests is used up by the
    // sunken raider, so only one object stays marked.
    const Ref<GameEntity> fresh = Make("raider", {-15, 0, 0});
    path.Execute();
    path.Execute();
    EXPECT_EQ(path.Marker()->markerPath().target, fresh);
    EXPECT_THAT(path.MarkedEntities(), testing::ElementsAre(fresh));

    // Two were asked for and two have sunk: the arrow has done its work, whatever is still afloat.
    fresh->SetIsDestroyZoneEntity(true);
    path.Execute();
    path.Execute();
    EXPECT_FALSE(path.Marker());
    EXPECT_TRUE(far->IsAfloat());

    path.DrawPathTo("nowhere");
    // An id that matches nothing afloat is kept waiting, and TearDown has to forget it too.
    EXPECT_THAT(path.AwaitedIds(), testing::ElementsAre("nowhere"));
    path.TearDown();
    EXPECT_TRUE(path.AwaitedIds().empty());
}

TEST_F(NavigationTest, ABossWakesWhenTheShipComesWithinItsDistanceAndSaysSoOnce) {
    PlayerActivatedZoneSystem discovery;
    EventRecorder<Ref<GameEntity>> discovered{Constants::EVENT_ZONE_ENTITY_DISCOVERY};
    const Ref<GameEntity> kraken = Make("kraken", {10.5f, 0, 0});
    discovery.Execute();
    EXPECT_FALSE(kraken->playerActivatedZone().Discovered);

    // Exactly 10 away already counts as within the distance. The second Execute after this checks
    // that a boss already discovered sends no second event.
    kraken->SetPosition({10, 0, 0});
    discovery.Execute();
    discovery.Execute();
    EXPECT_TRUE(kraken->playerActivatedZone().Discovered);
    EXPECT_EQ(discovered.values.size(), 1u);
}

TEST_F(NavigationTest, LinesJoinTheIslandsInTheOrderOfTheirLevels) {
    IslandLineConnectorSystem& lines = Get<IslandLineConnectorSystem>();
    // The shared row for the isle gives no level, so the level is written straight onto the
    // entity.
    const auto isle = [&](Vector3 at, int level) {
        const Ref<GameEntity> entity = Make("isle", at);
        entity->SetIsZoneIsland(true);
        entity->objectData().level = level;
    };
    // The islands are made out of level order, so a line drawn in order of creation would join the
    // wrong pair.
    isle({20, 0, 0}, 2);
    isle({0, 0, 0}, -1);
    isle({10, 0, 0}, 1);
    lines.RebuildLines();

    // -1 starts no line, so only the line from level 1 to level 2 is drawn.
    ASSERT_EQ(lines.LineConnectors().size(), 1u);
    // The line is placed halfway between its ends: x = 10 for level 1 and x = 20 for level 2 give
    // 15.
    EXPECT_NEAR(lines.LineConnectors().at(0)->Position().x, 15, 1e-3);
    lines.TearDown();
    EXPECT_TRUE(lines.LineConnectors().empty());
}

}  // namespace
}  // namespace brinehold
