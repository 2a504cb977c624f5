/*
 * Checks how a zone is filled from its map on a first visit, rebuilt from its saved record on a
 * return, and changed on record while the player is elsewhere. Map layers come from SeaMaps,
 * object kinds from the table rows, and saved zones from SavedZone. With the zone as current level
 * the results are entities, found by object id or by their creation events. With an island as
 * current level only the records change. Time away is simulated by dating a record back, so no
 * test has to wait.
 */
#include <cmath>

#include "app/base/constants/EventIds.h"
#include "app/base/time/TimeService.h"
#include "data/records/AllTables.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeConquestDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "entities/components/AllComponents.h"
#include "island/grid/SceneSystem.h"
#include "island/maps/TILED_DataProvider.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/inject/Container.h"
#include "sea/loading/ZoneLevelObjectsLoaderSystem.h"
#include "support/EventRecorder.h"
#include "support/FactoryTest.h"

namespace brinehold {
namespace {

constexpr char Zone[] = "zone_level_0_rev";

/// The shipped maps, with the layers that a test lays over the first zone.
class SeaMaps : public TILED_DataProvider {
public:
    // A laid layer replaces the shipped one entirely, without merging, so a test sees just the
    // objects it placed there. Layers no test has laid still come from the shipped map.
    LayerObjects GetLayerObjects(const std::string& levelId, const std::string& layer) override {
        if (const auto found = layers.find(levelId + "/" + layer); found != layers.end()) {
            return found->second;
        }
        return TILED_DataProvider::GetLayerObjects(levelId, layer);
    }

    // Repeated calls for the same object add to its placements. The battle test relies on this to
    // give one id three spawn points with different positions.
    void Lay(const std::string& levelId, const std::string& layer, const std::string& objectId,
             std::vector<Vector2> cells, int position = 0) {
        // The first use creates the entry, and from then on GetLayerObjects no longer asks the
        // shipped map for this layer.
        auto& placements = layers[levelId + "/" + layer][objectId];
        for (const Vector2 cell : cells) {
            placements.push_back({{.objectId = objectId, .position = position}, cell});
        }
    }

    // The key is the level id and the layer joined by a slash, the same in Lay and in the lookup.
    std::map<std::string, LayerObjects> layers;
};

// The provider is replaced in the preparation step, before the fixture's members fetch it. The
// cast of `maps` depends on that.
PlayerOptions WithSeaMaps() {
    return {.prepare = [] { Slot<Container>().Override<TILED_DataProvider>(MakeRef<SeaMaps>()); }};
}

/// The player is at sea in the first zone, whose map and tables each test fills.
class ZoneLevelObjectsLoaderTest : public FactoryTest {
protected:
    ZoneLevelObjectsLoaderTest() : FactoryTest(WithSeaMaps()) {
        AddTemplate("buoy", "<seaObject/>");
        // The kinds share one template and differ in how they behave over time. The timers have
        // equal min and max, so a new one always runs for 10. The "egg" is a "clock" that stops at
        // its first timeout, and the "trap" starts with two crates and goes when its group is
        // empty.
        AddRows<ZoneObjectsDataRoot>("zone_objects_data", R"([
            {"objectId": "isle", "template": "buoy", "persistInZone": true},
            {"objectId": "reef", "template": "buoy", "persistInZone": true},
            {"objectId": "fog", "template": "buoy", "persistInZone": true},
            {"objectId": "crate", "template": "buoy", "persistInZone": true},
            {"objectId": "barrel", "template": "buoy", "persistInZone": true},
            {"objectId": "gull", "template": "buoy", "persistInZone": true, "sessionVolatile": true},
            {"objectId": "nest", "template": "buoy", "persistInZone": true, "groupSpawnerType": "Array",
             "arrayGroupObjectIds": ["crate", "barrel", "reef", "isle", "fog"], "groupMaxSize": 9,
             "onTimeoutCommand": "hatch", "groupSpawnTimeout": {"min": 10, "max": 10}},
            {"objectId": "wheel", "template": "buoy", "persistInZone": true, "groupSpawnerType": "Cycle",
             "arrayGroupObjectIds": ["crate", "barrel"], "groupMaxSize": 9, "onTimeoutCommand": "hatch",
             "groupSpawnTimeout": {"min": 10, "max": 10}},
            {"objectId": "stairs", "template": "buoy", "persistInZone": true, "groupSpawnerType": "Sequence",
             "arrayGroupObjectIds": ["crate", "barrel"], "groupMaxSize": 9, "onTimeoutCommand": "hatch",
             "groupSpawnTimeout": {"min": 10, "max": 10}},
            {"objectId": "clock", "template": "buoy", "persistInZone": true, "onTimeoutCommand": "hatch",
             "groupSpawnTimeout": {"min": 10, "max": 10}},
            {"objectId": "egg", "template": "buoy", "persistInZone": true, "onTimeoutCommand": "hatch",
             "disableOnTimeout": true, "groupSpawnTimeout": {"min": 10, "max": 10}},
            {"objectId": "trap", "template": "buoy", "persistInZone": true, "groupSpawnerType": "Single",
             "singleGroupObjectId": "crate", "groupInitSize": 2, "groupMaxSize": 3, "destroyIfGroupEmpty": true}])");
        AddRows<ZoneMapDataRoot>("zone_map_unlock", R"([
            {"zoneLevelId": "zone_level_0_rev", "layerId": "bay", "areaCloudId": "bay_fog"},
            {"zoneLevelId": "zone_level_0_rev", "layerId": "deep", "areaCloudId": "fog", "pirateLevel": 0}])");
        // Only the bay is open; the deep stays under its cloud until a test unlocks it.
        progression->zoneAreasUnlocked[Zone] = {"bay"};
        save->currentLevelId = Zone;
        save->currentZoneLevelId = Zone;
    }

    Ref<GameEntity> Find(const std::string& objectId) { return Get<SceneSystem>().GetEntityWithObjectId(objectId); }

    // Stores the record under "elsewhere", dated back by `secondsAgo`. A test that loads the first
    // zone must save it again under that id. The returned reference is the stored record itself,
    // so changes made by the loader can be read from it.
    Ref<RuntimeLevelData> SavedZone(float secondsAgo, std::vector<RuntimeZoneObjectData> records) {
        const auto level = MakeRef<RuntimeLevelData>();
        level->levelId = "elsewhere";
        level->date = Get<TimeService>().GetServerTime().AddSeconds(-secondsAgo);
        for (RuntimeZoneObjectData& record : records) {
            level->runtimeZoneObjects.push_back(MakeRef<RuntimeZoneObjectData>(std::move(record)));
        }
        Get<RuntimeLevelDataService>().SaveRuntimeLevelData(level->levelId, level);
        return level;
    }

    // The cast holds only because WithSeaMaps put a SeaMaps in the provider's place.
    SeaMaps& maps = static_cast<SeaMaps&>(Get<TILED_DataProvider>());
    ZoneLevelObjectsLoaderSystem& loader = Get<ZoneLevelObjectsLoaderSystem>();
    const Ref<RuntimeProgressionData> progression = Get<RuntimeProgressionDataService>().GetRuntimeProgressionData();
};

TEST_F(ZoneLevelObjectsLoaderTest, TimersCountTheCyclesThatRanOutAwayButNoMoreThanAHundred) {
    struct Case {
        float maxTime, remaining, elapsed;
        int repeats;
        float left;
    };
    // With 4 left of 10, an absence of 35 passes the first timeout after 4 and leaves 31, which is
    // three more cycles and 1 into the next: 4 repeats and 9 left. The second case is held at 100
    // repeats, the third does not run out, and a timer of zero length counts nothing.
    const Case cases[] = {{10, 4, 35, 4, 9}, {1, 1, 1000, 100, 1}, {10, 4, 3, 0, 1}, {0, 0, 5, 0, 0}};
    for (const Case& test : cases) {
        // The remaining time goes in and comes out through the same variable, so each case works
        // on its own copy.
        float remaining = test.remaining;
        int repeats = 0;
        ZoneLevelObjectsLoaderSystem::CatchUpTimer(remaining, repeats, test.maxTime, test.elapsed);
        EXPECT_EQ(repeats, test.repeats) << test.maxTime << " " << test.elapsed;
        EXPECT_FLOAT_EQ(remaining, test.left) << test.maxTime << " " << test.elapsed;
    }
}

TEST_F(ZoneLevelObjectsLoaderTest, AFirstVisitShowsOpenAreasAndCoversLockedOnesWithTheirCloud) {
    maps.Lay(Zone, "bay", "isle", {{3, 4}});
    maps.Lay(Zone, "deep", "reef", {{8, 8}, {9, 8}});
    // Clouds have a layer of their own but belong to the area they cover, so the fog is expected
    // in "deep" and not in "Clouds".
    maps.Lay(Zone, "Clouds", "fog", {{8, 8}});
    maps.Lay(Zone, "Clouds", "bay_fog", {{3, 4}});
    // The boundary is not an area that can be locked, so its objects appear whatever has been
    // unlocked.
    maps.Lay(Zone, "Boundary", "crate", {{0, 0}});

    loader.SpawnZoneObjects(Zone);

    EXPECT_EQ(Find("isle")->position(), loader.CellToWorld({3, 4}));
    EXPECT_EQ(Find("isle")->belongsToZone().ZoneLayerId, "bay");
    EXPECT_EQ(Find("fog")->belongsToZone().ZoneLayerId, "deep");
    EXPECT_EQ(Find("crate")->belongsToZone().ZoneLayerId, "Boundary");
    // The locked area shows its cloud instead of its contents. For the open bay it is the other
    // way round, and its cloud is left out.
    EXPECT_FALSE(Find("reef"));
    EXPECT_FALSE(Find("bay_fog"));

    // Unlocking works on the loaded zone at once: the cloud goes and both reefs appear.
    loader.OnZoneAreaUnlockedEvent(Zone, "deep");
    EXPECT_FALSE(Find("fog"));
    EXPECT_EQ(Get<SceneSystem>().GetAllEntitiesWithObjectId("reef").size(), 2u);
}

TEST_F(ZoneLevelObjectsLoaderTest, ABattleMapPlacesTheBattlesShipsByTheirSpawnPointsPosition) {
    AddRows<SkirmishesDataRoot>("skirmishes_data", R"([{"id": "brawl", "zoneObjects": ["reef", "barrel"]}])");
    save->currentSkirmishLevelId = "brawl";
    // Positions count from 1 in the battle's list, so position 2 is the second ship, the barrel.
    // Positions 0 and 3 match no ship, and the reef has no spawn point with position 1, so it is
    // not placed.
    for (const int position : {0, 2, 3}) {
        maps.Lay(Zone, "ZoneObjects", "spawn_point", {{static_cast<float>(position), 1}}, position);
    }
    // An ordinary object on the same layer is placed under its own id, beside the spawn points.
    maps.Lay(Zone, "ZoneObjects", "isle", {{5, 5}});

    loader.SpawnSkirmishObjects(Zone);

    EXPECT_EQ(Find("barrel")->position(), loader.CellToWorld({2, 1}));
    EXPECT_EQ(Find("isle")->belongsToZone().ZoneLayerId, "ZoneObjects");
    EXPECT_FALSE(Find("reef"));
}

TEST_F(ZoneLevelObjectsLoaderTest, ASavedZoneComesBackWithoutWhatBelongedToAnEarlierRun) {
    // The gull lasts for one session only and carries the number of another, so it is dropped. The
    // trap lists two members, but only 74 has a record.
    const Ref<RuntimeLevelData> level =
        SavedZone(0, {{.id = "isle", .uniqueId = 71, .zoneLayerId = "bay", .worldPos = {6, 0, -6}},
                      {.id = "gull", .uniqueId = 72, .isSessionVolatile = true, .sessionNumber = -5},
                      {.id = "trap", .uniqueId = 73, .zoneLayerId = "bay", .groupContainedUniqueIds = {{74, 99}}},
                      {.id = "crate", .uniqueId = 74, .zoneLayerId = "bay"}});
    Get<RuntimeLevelDataService>().SaveRuntimeLevelData(Zone, level);

    loader.SpawnZoneObjects(Zone);

    // Unique ids survive the reload. The lists of group members refer to them, so new ids would
    // break every group.
    EXPECT_EQ(Find("isle")->uniqueId(), 71u);
    EXPECT_EQ(Find("isle")->position(), Vector3(6, 0, -6));
    EXPECT_FALSE(Find("gull"));
    // The member that no record carries any more has left the spawner's group.
    EXPECT_THAT(Find("trap")->groupSpawner().containedUniqueIds, testing::ElementsAre(74u));
}

TEST_F(ZoneLevelObjectsLoaderTest, ARecordOfAnObjectTheTablesNoLongerHoldIsReportedAndTheRestOfTheZoneComesBack) {
    // The unknown object stands first, so a load that stopped there would lose the isle as well.
    const Ref<RuntimeLevelData> level = SavedZone(0, {{.id = "ghost", .uniqueId = 70, .zoneLayerId = "bay"},
                                                      {.id = "isle", .uniqueId = 71, .zoneLayerId = "bay"}});
    Get<RuntimeLevelDataService>().SaveRuntimeLevelData(Zone, level);

    loader.SpawnZoneObjects(Zone);

    EXPECT_EQ(Find("isle")->uniqueId(), 71u);
    EXPECT_EQ(reports.Take("Missing table row: There is no zone object \"ghost\"."), 1);
}

TEST_F(ZoneLevelObjectsLoaderTest, ASavedTimerCatchesUpOnTheTimeAwayWhenTheZoneLoads) {
    // Both records carry the same timer; just the table rows decide how it runs on.
    const auto timer = [](std::string id, std::uint64_t uniqueId) {
        return RuntimeZoneObjectData{.id = std::move(id),
                                     .uniqueId = uniqueId,
                                     .zoneLayerId = "bay",
                                     .timedCommEnabled = true,
                                     .remainingTime = 4,
                                     .maxTime = 10};
    };
    // The same numbers as the first timer case: 35 away with 4 left of 10 must again give 4
    // repeats and 9 left.
    Get<RuntimeLevelDataService>().SaveRuntimeLevelData(Zone, SavedZone(35, {timer("clock", 1), timer("egg", 2)}));
    EventRecorder<Ref<GameEntity>> created{Constants::EVENT_ZONE_ENTITY_CREATION};

    loader.SpawnZoneObjects(Zone);

    ASSERT_EQ(created.values.size(), 2u);
    // The creation events follow the order of the records, so the clock is first and the egg
    // second.
    const TimedCommandComponent& clock = created.values.at(0)->timedCommand();
    EXPECT_EQ(clock.repeatCommand, 4);
    EXPECT_FLOAT_EQ(clock.remainingTime, 9);
    EXPECT_TRUE(clock.enabled);
    // A timer that stops at its timeout counts no whole cycles, and stops.
    const TimedCommandComponent& egg = created.values.at(1)->timedCommand();
    EXPECT_EQ(egg.repeatCommand, 1);
    EXPECT_FALSE(egg.enabled);
}

TEST_F(ZoneLevelObjectsLoaderTest, AConqueredSpawnerWhoseCrewIsGoneIsRetired) {
    Get<RuntimeConquestDataService>().AddUnlockedObjectsByZone("bay", {"nest"});
    // The only member, 99, has no record, so the crew is gone. Together with the conquest this
    // retires the spawner: the entity is still created but ends without its zone object component.
    const Ref<RuntimeLevelData> level =
        SavedZone(0, {{.id = "nest", .uniqueId = 73, .zoneLayerId = "bay", .groupContainedUniqueIds = {{99}}}});
    Get<RuntimeLevelDataService>().SaveRuntimeLevelData(Zone, level);
    EventRecorder<Ref<GameEntity>> created{Constants::EVENT_ZONE_ENTITY_CREATION};

    loader.SpawnZoneObjects(Zone);

    ASSERT_EQ(created.values.size(), 1u);
    const Ref<GameEntity> nest = created.values.front();
    EXPECT_TRUE(nest->isConquered());
    EXPECT_FALSE(nest->hasZoneObject());
}

TEST_F(ZoneLevelObjectsLoaderTest, TheRefreshOfAZoneAwayGrowsEachKindOfSpawnerInItsOwnWay) {
    // With the player on an island the refresh works on the records alone.
    save->currentLevelId = "island_level_0";
    const auto timer = [](RuntimeZoneObjectData record, int contained) {
        record.timedCommEnabled = true;
        record.remainingTime = 3;
        record.maxTime = 10;
        // The parentheses matter: they make `contained` copies of 5, where braces would make a
        // list of the two numbers. The id 5 is a filler for members that were there before, and
        // childrenOf skips it.
        record.groupContainedUniqueIds = std::vector<std::uint64_t>(contained, 5);
        return record;
    };
    // The starting points differ so that the ways of choosing can be told apart: the nest already
    // has two members, while the other two spawners are empty with their index at 1.
    const Ref<RuntimeLevelData> level =
        SavedZone(25, {timer({.id = "nest", .uniqueId = 1}, 2),
                       timer({.id = "wheel", .uniqueId = 2, .groupSpawnerCycleIndex = 1}, 0),
                       timer({.id = "stairs", .uniqueId = 3, .groupSpawnerCycleIndex = 1}, 0),
                       {.id = "clock", .uniqueId = 4, .timedCommEnabled = true, .remainingTime = 3, .maxTime = 10}});

    loader.UpdateZoneObjects("elsewhere");

    // Built after the refresh, so it holds the new children too. The lookup with at() throws for a
    // child without a record, which checks that each one got its own.
    std::map<std::uint64_t, std::string> ids;
    for (const auto& record : level->runtimeZoneObjects) {
        ids[record->uniqueId] = record->id;
    }
    const auto childrenOf = [&](int at) {
        std::vector<std::string> children;
        const auto& list = *level->runtimeZoneObjects.at(at)->groupContainedUniqueIds;
        for (std::size_t child = 0; child < list.size(); ++child) {
            if (list.at(child) != 5) {
                children.push_back(ids.at(list.at(child)));
            }
        }
        return children;
    };
    // 25 seconds on a 10 second timer with 3 left: two whole cycles, and the rest runs it out once more.
    EXPECT_THAT(childrenOf(0), testing::ElementsAre("barrel", "reef", "isle"));
    // The cycle steps on before it takes an entry and wraps around: from index 1 to 0, then 1,
    // then 0.
    EXPECT_THAT(childrenOf(1), testing::ElementsAre("crate", "barrel", "crate"));
    // The sequence does not wrap. It is already at its last entry and stays there.
    EXPECT_THAT(childrenOf(2), testing::ElementsAre("barrel", "barrel", "barrel"));
    // A timer without a group has nothing to grow, so it is stopped and reset to its full 10, with
    // no repeats left over.
    const Ref<RuntimeZoneObjectData> clock = level->runtimeZoneObjects.at(3);
    EXPECT_FALSE(clock->timedCommEnabled);
    EXPECT_EQ(clock->remainingTime, 10);
    EXPECT_EQ(clock->repeatCommand, 0);
    // The date moves up to now, so that the next refresh does not count the same 25 seconds again.
    EXPECT_EQ(level->date, Get<TimeService>().GetServerTime());
}

TEST_F(ZoneLevelObjectsLoaderTest, RemovingTheLastMemberOfAGroupThatEndsWithItRemovesTheSpawnerToo) {
    // Two spawners with one member each: the trap is set to end with its group, the nest is not.
    const Ref<RuntimeLevelData> level = SavedZone(0, {{.id = "trap", .uniqueId = 1, .groupContainedUniqueIds = {{2}}},
                                                      {.id = "crate", .uniqueId = 2},
                                                      {.id = "nest", .uniqueId = 3, .groupContainedUniqueIds = {{4}}},
                                                      {.id = "crate", .uniqueId = 4}});

    // Removing record 2 empties the trap, which goes with it. Removing 4 empties the nest, which
    // stays. The last call matches nothing and must change nothing, so one of the four records is
    // left.
    loader.RemoveZoneObject("elsewhere", [](const auto& record) { return record->uniqueId == 2; });
    loader.RemoveZoneObject("elsewhere", [](const auto& record) { return record->uniqueId == 4; });
    loader.RemoveZoneObject("elsewhere", [](const auto& record) { return record->uniqueId == 99; });

    ASSERT_EQ(level->runtimeZoneObjects.size(), 1u);
    const Ref<RuntimeZoneObjectData> nest = level->runtimeZoneObjects.front();
    EXPECT_EQ(nest->id, "nest");
    // A spawner that outlives its group is marked empty and has its timer switched on, so that it
    // can fill up again.
    EXPECT_TRUE(nest->isGroupSpawnerEmpty);
    EXPECT_TRUE(nest->timedCommEnabled);
}

TEST_F(ZoneLevelObjectsLoaderTest, ARecordAddedAwayCarriesTheObjectAndItsFirstCrew) {
    save->currentLevelId = "island_level_0";
    // The zone needs a saved record, even one without objects, for a new object to be added to.
    SavedZone(0, {});
    EXPECT_FALSE(loader.AddObjectInZone("", "elsewhere", "bay", Vector3{}));
    const Ref<RuntimeZoneObjectData> trap = loader.AddObjectInZone("trap", "elsewhere", "bay", Vector3(4, 0, 4));
    EXPECT_EQ(trap->worldPos.x, 4);
    // The given place is stored twice, as the object's position and as the spawn position of its
    // AI.
    EXPECT_EQ(trap->AISpawnPos.z, 4);
    EXPECT_EQ(trap->zoneLayerId, "bay");
    // The trap starts with a group of two, so it must not be marked empty.
    EXPECT_FALSE(trap->isGroupSpawnerEmpty);
    EXPECT_EQ(Get<RuntimeLevelDataService>().GetRuntimeLevelData("elsewhere")->runtimeZoneObjects.back(), trap);
    // The player is elsewhere, so there is a record but no entity.
    EXPECT_FALSE(Find("trap"));
}

TEST_F(ZoneLevelObjectsLoaderTest, ARecordAddedAwayLandsBesideItsNeighbourOrElseBesideAnotherRecord) {
    save->currentLevelId = "island_level_0";
    RuntimeZoneObjectData isle{.id = "isle", .uniqueId = 7};
    isle.worldPos = {100, 2, 100};
    SavedZone(0, {isle});
    // No record is called "lighthouse", so the only other record, the isle, takes its place. The
    // second value returned names the neighbour really used.
    for (const char* neighbour : {"isle", "lighthouse"}) {
        const auto [crate, beside] = loader.AddObjectInZone("crate", "elsewhere", "bay", neighbour, 15);
        ASSERT_TRUE(crate) << neighbour;
        EXPECT_EQ(beside, "isle") << neighbour;
        const Vector3 away = Vector3(crate->worldPos) - Vector3(100, 2, 100);
        // The direction is left open, so only the distance in the horizontal plane is checked. The
        // height is taken over from the neighbour.
        EXPECT_NEAR(std::hypot(away.x, away.z), 15, 0.01) << neighbour;
        EXPECT_EQ(crate->worldPos.y, 2) << neighbour;
        // Back to a zone of one record.
        std::erase(Get<RuntimeLevelDataService>().GetRuntimeLevelData("elsewhere")->runtimeZoneObjects, crate);
    }
}

}  // namespace
}  // namespace brinehold
