/*
 * Plays the loading, saving and leaving of levels against the real maps and the player's records.
 * A test changes the island through the grid or its record, then reloads it, travels or restarts
 * the game, and compares what stands on the cells with what was saved. Leaving a level writes its
 * record and loading reads it back, so GoTo with the current island is a full round trip through
 * the save. Entities do not outlive that trip, which is why the tests look them up again by cell
 * or id. Further tests cover clouds, the duel loader and a broken map.
 */
#include <set>

#include "app/base/constants/EventIds.h"
#include "app/base/constants/GeneralValues.h"
#include "app/base/loop/SystemSwitcher.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/island/CloudData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/Contexts.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/BuildingComponents.h"
#include "entities/components/GridComponents.h"
#include "entities/components/ObjectComponents.h"
#include "entities/components/OrderListComponent.h"
#include "island/grid/CloudBannerHUD.h"
#include "island/grid/GridCloudSystem.h"
#include "island/grid/GridService.h"
#include "island/grid/SceneSystem.h"
#include "island/loading/GridLevelObjectsLoaderSystem.h"
#include "island/loading/LevelLoaderSystem.h"
#include "island/loading/PvpLevelLoaderSystem.h"
#include "island/maps/TILED_DataProvider.h"
#include "island/persistence/LevelPersistentSystem.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/core/Lists.h"
#include "platform/core/Strings.h"
#include "platform/device/Assets.h"
#include "platform/json/Json.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Templates.h"
#include "support/EventRecorder.h"
#include "support/GameTest.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char FirstIsland[] = "island_level_0";
constexpr char HempHollow[] = "island_level_rev_0";
constexpr char Gun[] = "weapon_1_rarity_0_tutorial";

class LevelsTest : public GameTest {
protected:
    GridService& Grid() { return Get<GridService>(); }
    GridLevelObjectsLoaderSystem& Objects() { return Get<GridLevelObjectsLoaderSystem>(); }
    Ref<RuntimePlayerData> PlayerData() { return Get<RuntimePlayerDataService>().GetRuntimePlayerData(); }
    Ref<RuntimeShipData> Ship() { return Get<RuntimeShipDataService>().GetRuntimeShipData(); }
    Ref<RuntimeProgressionData> Progress() { return Get<RuntimeProgressionDataService>().GetRuntimeProgressionData(); }
    Ref<RuntimeLevelData> Record(const std::string& levelId) {
        return Get<RuntimeLevelDataService>().GetRuntimeLevelData(levelId);
    }
    Ref<GameEntity> Find(const std::string& objectId) {
        return Get<SceneSystem>().GetEntityWithObjectIdOnGrid(objectId);
    }
    // Null for an empty cell, but the cell itself has to exist.
    Ref<GameEntity> On(int row, int column) { return Grid().GetCell(row, column)->cell().occupant; }

    Ref<GameEntity> Spawn(const std::string& objectId, int row, int column) {
        // The result is read back from the cell, so it is whatever stands there after the spawn.
        Grid().SpawnOnGrid({.objectId = objectId}, {row, column});
        return On(row, column);
    }

    void GoTo(const std::string& levelId) {
        // The order matters: the record has to be written before the next load reads it, above all
        // when both are the same island.
        Get<LevelLoaderSystem>().UnloadAndSaveLevel(true);
        Get<LevelLoaderSystem>().LoadLevel(levelId);
    }

    /// What stands where, and what dead land holds.
    std::set<std::string> Layout() {
        std::set<std::string> layout;
        // An object over several cells gives an entry for every one of them, so a shifted
        // footprint shows up as well. The set makes the order of the cells irrelevant.
        for (const Ref<GameEntity>& cell : Grid().GetAllOccupiedCells()) {
            const GameEntity& object = *cell->cell().occupant;
            layout.insert(fmt::format("{},{} {} {}", cell->row(), cell->column(), object.objectId(),
                                      object.hasDeadLand() ? object.deadLand().containedGridObjectId : ""));
        }
        return layout;
    }
};

class LevelObjectsTest : public LevelsTest {};

TEST_F(LevelObjectsTest, TheGameStartsOnTheFirstIslandWithTheRaftMoored) {
    EXPECT_EQ(Grid().activeMap(), FirstIsland);
    EXPECT_EQ(SystemSwitcher::Current(), Constants::KEY_LEVEL_SYSTEM);
    EXPECT_EQ(Get<SceneSystem>().GetAllEntitiesWithTypeOnGrid("wood").size(), 6u);
    // The raft's deck is joined to the island at negative columns, so its cells are addressed with
    // them throughout these tests.
    EXPECT_EQ(On(0, -4)->objectId(), "ship_0");
    const Ref<GameEntity> wood = Get<SceneSystem>().GetAllEntitiesWithTypeOnGrid("wood").back();
    const int woodLevel = Get<DataProviderSystem>().GetGridObjectData(wood->objectId())->level;
    EXPECT_EQ(Get<SceneSystem>().GetEntityWithTypeAndLevel("wood", woodLevel)->objectId(), wood->objectId());
    EXPECT_FALSE(Get<SceneSystem>().GetEntityWithTypeAndLevel("wood", 99));
    EXPECT_EQ(Ship()->AvailableCellsCount, 4);
}

TEST_F(LevelObjectsTest, TheRoadToALevelSavesTheOldOneAndAnnouncesTheNew) {
    // The event after a load comes a little later than the arrival, so the one for the first
    // island has to pass before the recorder starts.
    player.Wait(0.2);
    const EventRecorder<std::string> events({Constants::EVENT_LOAD_LEVEL, Constants::EVENT_AFTER_LOAD_LEVEL});
    // Something that the map does not hold, so that finding it in the record proves that the old
    // level was saved on the way out.
    Spawn("rope_0", 3, 3);
    bool arrived = false;

    Get<LevelLoaderSystem>().LoadLevelWithLoadingScreen(HempHollow, true, [&] { arrived = true; });
    player.WaitUntil("the arrival", [&] { return arrived; });
    EXPECT_THAT(events.ids, ElementsAre("load_level"));
    player.Wait(0.2);

    EXPECT_THAT(events.ids, ElementsAre("load_level", "after_load_level"));
    EXPECT_EQ(PlayerData()->previousIslandLevelId, FirstIsland);
    EXPECT_THAT(Progress()->visitedIslands, ElementsAre(FirstIsland, HempHollow));
    EXPECT_TRUE(RuntimeLevelDataService::GetRuntimeGridObjectFromData("rope_0", Record(FirstIsland)));
}

TEST_F(LevelObjectsTest, EveryIslandComesBackAsItWasLeftWithItsCloudsOnOrOff) {
    for (const Ref<LevelDetailsData>& island : Get<DataProviderSystem>().GetAllIslandLevelDetailsData()) {
        SCOPED_TRACE(island->id);
        GoTo(island->id);
        const std::set<std::string> clouded = Layout();
        // The first visit builds the island from its map; this second one builds it from the
        // record just saved.
        GoTo(island->id);
        EXPECT_EQ(Layout(), clouded);

        // Premium land is opened through its purchase and the fog groups by force, so neither
        // prices nor levels stand in the way of clearing the island.
        Get<GridCloudSystem>().OnPremiumLandPurchaseCompleted("premiumland");
        for (int group = 0; group < 10; ++group) {
            Get<GridCloudSystem>().TryUnlockCloud(fmt::format("camp_cloud_{}", group), "", /*forced=*/true);
        }
        EXPECT_THAT(Get<SceneSystem>().GetAllEntitiesWithType("cloud"), IsEmpty());
        const Ref<TiledLevelData> map = Get<TILED_DataProvider>().GetGridObjects(island->id);
        for (const auto& [cell, tile] : map->objectDictionary) {
            const Ref<GameEntity> object = On(cell.x, cell.y);
            // A map object may still be enclosed in dead land; then it is the content that has to
            // match the map, not what covers it.
            EXPECT_EQ(object->hasDeadLand() ? object->deadLand().containedGridObjectId : object->objectId(),
                      tile.objectId);
        }
        const std::set<std::string> clear = Layout();
        // The saved record must also win over the map once the clouds are gone, or they would
        // return with the reload.
        GoTo(island->id);
        EXPECT_EQ(Layout(), clear);
    }
}

TEST_F(LevelObjectsTest, HoursLaterTheGridIsTheSameAndItsTimersHaveRun) {
    // The unique id is compared after the restart, which a new object of the same kind at the same
    // place would not pass.
    const std::uint64_t cargoId = Spawn("wood_3", 1, -4)->uniqueId();
    OrderListComponent& order = Spawn("dock_0", 0, 2)->orderList();
    order.SetOrder("wood", 8);
    order.hasPurchased = true;
    order.currentState = OrderListState::UnderCompletion;
    order.completionTime = 10'000;
    const std::set<std::string> layout = Layout();

    player.Restart(TimeSpan::FromHours(2));

    EXPECT_EQ(Layout(), layout);
    EXPECT_EQ(On(1, -4)->uniqueId(), cargoId);
    EXPECT_TRUE(On(0, 2)->orderList().Filled());
    // Two hours are 7200 seconds, so 10000 leave 2800; the tolerance covers the time that the
    // restart itself takes.
    EXPECT_NEAR(On(0, 2)->orderList().completionTime, 2800, 30);
    EXPECT_FALSE(Objects().DidAnyTimerCompleteForLevel(FirstIsland));
    // Timers of a saved level are measured from the date of its record. Moving it back by 3000
    // seconds exceeds the 2800 that are left, so the timer counts as complete.
    Record(FirstIsland)->date = Record(FirstIsland)->date.AddSeconds(-3000);
    EXPECT_TRUE(Objects().DidAnyTimerCompleteForLevel(FirstIsland));
}

TEST_F(LevelObjectsTest, ADepotKeepsItsUpgradeAndClaimsItsIsland) {
    Spawn("rope_raw_harvested_disabled_1", 0, 2);
    // This reference is good only until the reload, after which the depot is read afresh from its
    // cell.
    DepotComponent& depot = Spawn("depot_1", 3, 3)->depot();
    const DateTime started = Record(FirstIsland)->date;
    depot.IsUpgrading = true;
    depot.StartUpgradingTime = started;

    GoTo(FirstIsland);

    EXPECT_TRUE(On(3, 3)->depot().IsUpgrading);
    EXPECT_EQ(On(3, 3)->depot().StartUpgradingTime, started);
    // The depot was spawned after the rope and still comes first in the record.
    EXPECT_EQ(Record(FirstIsland)->runtimeGridObjects.front()->id, "depot_1");
    EXPECT_THAT(Progress()->claimedIslands, ElementsAre(FirstIsland));
    // The disabled rope does not come back as it was: with a depot on the island, the reload
    // yields the wild kind.
    EXPECT_EQ(On(0, 2)->objectId(), "rope_raw_harvested_wild");
}

TEST_F(LevelObjectsTest, ACarriedObjectIsSavedWhereItWasPickedUp) {
    const Ref<GameEntity> carried = Spawn("rope_2", 3, 3);
    // The pivot has to be handed over before the object is detached, because the save needs the
    // cell that it came from.
    Get<LevelPersistentSystem>().KeepWhileDetached(carried, carried->grid().pivot);
    Grid().DeAttach(carried);

    GoTo(FirstIsland);

    EXPECT_EQ(On(3, 3)->objectId(), "rope_2");
    // Exactly one, so the carried object is neither lost nor saved twice.
    EXPECT_EQ(Get<SceneSystem>().GetAllEntitiesWithObjectId("rope_2").size(), 1u);
}

TEST_F(LevelObjectsTest, CargoFromTheSeaWaitsForRoomOnDeck) {
    // One more than the four cells that are available on deck at the start, so the last one has to
    // stay in the list for later.
    Ship()->CollectedObjectsFromZone = {"wood_1", "wood_2", "wood_3", "wood_4", "wood_5"};

    GoTo(FirstIsland);

    EXPECT_EQ(On(1, -4)->objectId(), "wood_1");
    EXPECT_THAT(Ship()->CollectedObjectsFromZone, ElementsAre("wood_5"));
}

TEST_F(LevelObjectsTest, AWeaponThatThePlayerDoesNotOwnIsDestroyedByTheSave) {
    const Ref<GameEntity> gun = Spawn(Gun, 3, 3);
    // Without its entry in the ship's list the weapon on the grid belongs to nobody, and the save
    // removes it and reports it.
    Ship()->AvailableEquipments.clear();

    Get<LevelPersistentSystem>().SavePlayerCurrentLevel();

    reports.Take("Equipment on the grid, but not on available equipments");
    EXPECT_FALSE(gun->isEnabled());
    EXPECT_FALSE(On(3, 3));
}

TEST_F(LevelObjectsTest, AnIslandThatWasSentSomethingBeforeTheFirstVisitLacksNothing) {
    constexpr char Island[] = "island_level_rev_10";
    // This gives the island a record before its map was ever loaded. The first visit must not take
    // that record for a finished island and leave out what the map holds.
    ASSERT_TRUE(Objects().AddObjectInIsland(Gun, 1, Island, "depot_0"));

    GoTo(Island);

    EXPECT_TRUE(Find(Gun));
    EXPECT_EQ(Ship()->AvailableEquipments.at(0)->LevelLocatedId, Island);
    const Ref<TiledLevelData> map = Get<TILED_DataProvider>().GetGridObjects(Island);
    for (const auto& [cell, tile] : map->deadLandDictionary) {
        EXPECT_EQ(On(cell.x, cell.y)->objectId(), tile.objectId);
    }
    // A second load must not register the weapon again, nor bring the crew member twice.
    GoTo(Island);
    EXPECT_EQ(Ship()->AvailableEquipments.size(), 1u);
    EXPECT_EQ(Get<SceneSystem>().GetAllEntitiesWithObjectId("crew_member_navigator_3").size(), 1u);
}

TEST_F(LevelObjectsTest, RoomOnAnUnloadedLevelIsCountedInCells) {
    // The first island has to be unloaded, so that its room is worked out from its record and map
    // instead of the live grid.
    GoTo(HempHollow);
    auto& objects = Record(FirstIsland)->runtimeGridObjects;
    objects.clear();
    const int tiles = Get<TILED_DataProvider>().AvailableTiles(FirstIsland);
    Objects().AddObjectInIsland("fleet_building_0", 0, FirstIsland);
    Objects().AddObjectInIsland("rope_0", 0, FirstIsland);
    // Three fewer objects than tiles fill the island, since the building takes up four cells and
    // not one.
    while (std::ssize(objects) < tiles - 3) {
        Objects().AddObjectInIsland("wood_0", 0, FirstIsland);
    }
    EXPECT_FALSE(Objects().HasIslandFreeSpace(FirstIsland));

    // The 2 is a total for both types and not a number for each: the rope and one wood go, which
    // takes the count from tiles - 3 to tiles - 5. The building stays first, followed by wood.
    Objects().RemoveObjectOfType(FirstIsland, {"rope", "wood"}, 2);

    EXPECT_TRUE(Objects().HasIslandFreeSpace(FirstIsland));
    EXPECT_EQ(std::ssize(objects), tiles - 5);
    EXPECT_EQ(objects.at(1)->id, "wood_0");
}

TEST_F(LevelObjectsTest, ACloudBannerLiftsItsGroupOnceThePirateLevelIsReached) {
    GoTo(HempHollow);
    const Ref<GameEntity> banner = Find("camp_cloud_1_UI");
    // One level short of what the group asks for, and set before the banner is set up so that it
    // starts out locked.
    Progress()->pirateLevel = 3;
    const Handle<CloudBannerHUD> hud =
        Templates::Instantiate<CloudBannerHUD>("island/cloud_banner_hud", Get<GUIService>().ContextHudLayer);
    hud->Setup("cloud_banner_hud", banner);
    const Handle<Node> unlocked = hud->GetNode().Find("Container/confirmButton/unlocked");
    EXPECT_FALSE(unlocked->ActiveSelf());
    // Without force the level is checked, so this attempt has to leave the group and its banner
    // alone.
    Get<GridCloudSystem>().TryUnlockCloud("camp_cloud_1", "", /*forced=*/false);
    ASSERT_TRUE(banner->isEnabled());

    Progress()->pirateLevel = 4;
    // The banner on screen refreshes on this event.
    EventDispatcherService<int>::Dispatch(Constants::EVENT_PIRATE_LEVEL_UP, 4);
    EXPECT_TRUE(unlocked->ActiveSelf());
    hud->OnConfirmButton();

    EXPECT_FALSE(Find("camp_cloud_1"));
    // Lifting one group must not touch the others.
    EXPECT_TRUE(Find("camp_cloud_4"));
}

// A fog group reaches well beyond its banner, under the buttons at the screen's edge, and lifted there unseen.
TEST_F(LevelObjectsTest, TheCameraGoesToTheGroundThatALiftedFogGaveUp) {
    GoTo(HempHollow);
    Progress()->pirateLevel = 4;
    Vector3 middle;
    const std::vector<Ref<GameEntity>> group =
        Lists::Where(Get<SceneSystem>().GetAllEntitiesWithType("cloud"),
                     [](const Ref<GameEntity>& cloud) { return cloud->cloud().data->groupTag == "camp_cloud_1"; });
    ASSERT_GE(group.size(), 2U);
    // The mean position is taken now, since the clouds are gone once the group is lifted.
    for (const Ref<GameEntity>& cloud : group) {
        middle = middle + cloud->position() * (1.0f / static_cast<float>(group.size()));
    }
    CameraService& camera = Get<CameraService>();
    // Moves the view well off, so that the distance has to shrink by a clear amount.
    camera.SetPosition(camera.position() + Vector3(6, 0, -6));
    // Measured on the ground plane, because the camera's height would otherwise keep it apart from
    // the clouds.
    const auto apart = [&] { return Vector2(camera.position().x - middle.x, camera.position().z - middle.z); };
    const float before = apart().Magnitude();
    const Handle<CloudBannerHUD> hud =
        Templates::Instantiate<CloudBannerHUD>("island/cloud_banner_hud", Get<GUIService>().ContextHudLayer);
    hud->Setup("cloud_banner_hud", Find("camp_cloud_1_UI"));
    hud->OnConfirmButton();
    player.Wait(1);
    EXPECT_FALSE(Find("camp_cloud_1"));
    // Both limits apply: from 8 away it must end within 1, from 2 away within 0.5, so a short
    // start cannot pass without real movement.
    EXPECT_LT(apart().Magnitude(), std::min(1.0f, before / 4)) << "from " << before;
}

// No flow of the game loads a duel through this reduced loader yet; this keeps it honest until one does.
TEST_F(LevelsTest, TheDuelLoaderSavesTheIslandAndOpensTheDuelWithoutAGrid) {
    PvpLevelLoaderSystem& duel = Get<PvpLevelLoaderSystem>();
    const EventRecorder<std::string> events({Constants::EVENT_LOAD_LEVEL});
    Spawn("rope_0", 3, 3);

    // Unloading comes first and on its own: it saves the island, remembers it as the previous
    // level and clears the active map.
    duel.UnloadAndSaveLevel(true);
    EXPECT_TRUE(RuntimeLevelDataService::GetRuntimeGridObjectFromData("rope_0", Record(FirstIsland)));
    EXPECT_EQ(PlayerData()->previousLevelId, FirstIsland);
    EXPECT_EQ(Grid().activeMap(), "");

    // An unknown level changes nothing: the island remains the current level, still marked as
    // unloaded, and the duel can be loaded afterwards.
    duel.LoadLevel("no_such_level");
    EXPECT_EQ(PlayerData()->currentLevelId, FirstIsland);
    EXPECT_TRUE(Get<LevelPersistentSystem>().isCurrentLevelUnloaded);

    duel.LoadLevel("pvp_battle_level_0");
    EXPECT_EQ(PlayerData()->currentLevelId, "pvp_battle_level_0");
    EXPECT_EQ(PlayerData()->previousIslandLevelId, FirstIsland);
    EXPECT_EQ(SystemSwitcher::Current(), Constants::KEY_PVP_SYSTEM);
    EXPECT_TRUE(Physics::AutoSimulation());
    EXPECT_FALSE(Get<LevelPersistentSystem>().isCurrentLevelUnloaded);
    // Only one value, so the failed attempt announced no load.
    EXPECT_THAT(events.values, ElementsAre("pvp_battle_level_0"));
    EXPECT_EQ(Grid().activeMap(), "");
}

TEST_F(LevelsTest, ABrokenMapGivesItsErrorAndLeavesTheSaveAlone) {
    // The visit gives Hemp Hollow a record worth protecting, and the return makes the first island
    // the one to come back to.
    GoTo(HempHollow);
    GoTo(FirstIsland);
    Get<LevelPersistentSystem>().FlushDatabase();
    const std::string saved = ToJson(Record(HempHollow));
    const std::string map = Assets::Read("maps/island_level_rev_0.json");
    // The replacement is as long as the original and leaves the JSON well formed, so the failure
    // comes from the meaning of the tile and not from parsing.
    Assets::Add("maps/island_level_rev_0.json", Strings::Replace(map, " 1, 1, 1,", " 1,101, 1,"));
    // A map that was already read would be served from the cache, and the altered one would never
    // be looked at.
    Get<TILED_DataProvider>().ClearTileMapCache();

    Get<LevelLoaderSystem>().LoadLevelWithLoadingScreen(HempHollow);
    player.Wait(0.5);
    reports.Take("The layer Tiles of the map island_level_rev_0 holds something that is no ground tile.");
    // The restart shows what was really stored: the failed trip must neither become the current
    // level nor overwrite the record.
    player.Restart();

    EXPECT_EQ(Grid().activeMap(), FirstIsland);
    EXPECT_EQ(ToJson(Record(HempHollow)), saved);
}

}  // namespace
}  // namespace brinehold
