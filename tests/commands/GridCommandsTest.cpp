/*
 * Runs grid commands against a loaded island and checks the reports they give back together with
 * the state they leave on the grid, in the player's records and in the saves. Most tests set up a
 * scene with Spawn and FillGrid, execute a command given by its id or spelled out as CommandData,
 * and then count objects or read components. A report carries whether the step completed and what
 * it spawned, and the tests rely on the number and order of the reports as well as their content.
 * Entities that a command replaces are disabled, so their cell is noted beforehand or the
 * successor is looked up by id.
 */
#include "commands/collecting/CollectSCCommand.h"
#include "commands/timed/TimedCommandSystem.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeZoneObjectData.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/store/DatabaseService.h"
#include "island/grid/SpawnRecords.h"
#include "island/maps/TILED_DataProvider.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/core/Lists.h"
#include "support/CommandTest.h"

namespace brinehold {
namespace {

using testing::ElementsAre;

class GridCommandsTest : public CommandTest {
protected:
    // Reduces the reports to their completed flags in the order they came, so that one ElementsAre
    // checks number, order and success together.
    static std::vector<bool> Outcomes(const Reports& results) {
        return Lists::Select(results, &CommandCallback::completed);
    }
    Ref<RuntimeProgressionData> Progress() { return Get<RuntimeProgressionDataService>().GetRuntimeProgressionData(); }
    // Tells whether there is at least this much. An exact sum takes two calls, one for the amount
    // and one for the amount plus one.
    bool HasGold(int amount) { return Get<RuntimeCurrencyDataService>().HasSC(amount); }
};

// One call yields two reports: the stump that takes the palm's place, then the chest of the
// chained command. The cell is noted first, because the palm has given it up by the time the stump
// is compared with it.
TEST_F(GridCommandsTest, TheTriggerGoesFirstAndTheChainedCommandReportsToTheSameCaller) {
    const Ref<GameEntity> palm = Spawn("wood_raw_0");
    const Ref<GameEntity> cell = palm->grid().pivot;
    const Reports results =
        Execute({.type = "EMPTY", .destroyTrigger = true, .chainedCommand = "bring_daily_chest"}, palm);

    EXPECT_FALSE(palm->isEnabled());
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results.at(0).spawned->objectId(), "wood_raw_harvested_0");
    EXPECT_EQ(results.at(0).spawned->grid().pivot, cell);
    EXPECT_EQ(results.at(1).spawned->objectId(), "locked_daily_chest");
}

TEST_F(GridCommandsTest, SpawningReportsEachObjectAndStopsAtTheFirstFailure) {
    EXPECT_FALSE(Spawn("no_such_thing"));
    // A single failed spawn is reported twice, and Take says how many reports matched.
    EXPECT_EQ(reports.Take("no_such_thing"), 2);
    EXPECT_EQ(Execute({.type = "SPAWN_ON_GRID", .output = "any_seed", .count = 5}).size(), 1u);

    // Two cells stay free. Of the four pieces asked for, two are placed, the third fails and the
    // fourth is not tried, which makes three reports and not four.
    FillGrid(2);
    EXPECT_THAT(Outcomes(Execute({.type = "SPAWN_ON_GRID", .output = "iron_0", .count = 4})),
                ElementsAre(true, true, false));
    EXPECT_EQ(CountOf("iron_0"), 2);
    EXPECT_THAT(Outcomes(Execute({.type = "SPAWN_IN_ISLAND", .output = "iron_0"})), ElementsAre(false, false));
}

// The camp is not the current level, so the object has to turn up in the camp's saved records and
// not on the grid in play.
TEST_F(GridCommandsTest, AnIslandThatIsNotLoadedGetsTheObjectInItsSaveAfterAResourceMakesRoom) {
    constexpr char Camp[] = "camp_island_level";
    ASSERT_NE(PlayerData()->currentLevelId, Camp);
    const CommandData toCamp{.type = "SPAWN_IN_ISLAND", .output = "iron_0", .payload = {{"ISLAND_LOCATION", Camp}}};
    // Fetches the saved level anew on each call, so the count reflects what the latest command
    // left there.
    const auto countInCamp = [&](const std::string& id) {
        const Ref<RuntimeLevelData> saved = Get<RuntimeLevelDataService>().GetRuntimeLevelData(Camp);
        return Lists::Count(saved->runtimeGridObjects, [&](const auto& object) { return object->id == id; });
    };
    EXPECT_THAT(Outcomes(Execute(toCamp)), ElementsAre(true));
    EXPECT_EQ(countInCamp("iron_0"), 1);
    EXPECT_EQ(CountOf("iron_0"), 0);

    // Crammed with logs, the camp gives one of them up for the iron.
    const Ref<RuntimeLevelData> saved = Get<RuntimeLevelDataService>().GetRuntimeLevelData(Camp);
    const auto tiles = static_cast<std::size_t>(Get<TILED_DataProvider>().AvailableTiles(Camp));
    // Stops with one record more than there are tiles: with 30 tiles it would end at 31. The added
    // logs get an id and nothing else, since just their number matters here.
    while (saved->runtimeGridObjects.size() <= tiles) {
        saved->runtimeGridObjects.push_back(MakeRef<RuntimeGridObjectData>(RuntimeGridObjectData{.id = "wood_0"}));
    }
    const int logs = countInCamp("wood_0");
    EXPECT_THAT(Outcomes(Execute(toCamp)), ElementsAre(true));
    // One log is traded for one piece of iron: logs fall by one while iron goes from one to two.
    EXPECT_EQ(countInCamp("wood_0"), logs - 1);
    EXPECT_EQ(countInCamp("iron_0"), 2);
}

// Apart from the ship's cells, which are cleared, the grid is full of loose things. The building
// needs several cells at once, so whatever lies there has to move to the freed ones.
TEST_F(GridCommandsTest, LooseThingsAreMovedAsideForALargeBuilding) {
    FillGrid();
    for (const Ref<GameEntity>& cell : Grid().GetAllCellsWithTypeId("ship")) {
        const Ref<GameEntity> cargo = cell->cell().occupant;
        Execute({.type = "EMPTY", .destroyTrigger = true}, cargo);
    }
    const int salt = CountOf("salt_0");

    EXPECT_TRUE(Spawn("pierce_wonder_0"));
    // An equal count shows that the salt was moved and not destroyed to make room.
    EXPECT_EQ(CountOf("salt_0"), salt);
}

TEST_F(GridCommandsTest, ADepotClaimsTheIslandOnceAndWakesItsStumps) {
    // The output names two objects, and the state of the island picks one: the second while the
    // island is unclaimed, the first once a depot has claimed it.
    const CommandData either{
        .type = "SPAWN_ON_CLAIMED_GRID", .output = "iron_1,wood_raw_harvested_disabled_1", .count = 1};
    Execute(either);
    ASSERT_EQ(CountOf("wood_raw_harvested_disabled_1"), 1);

    Spawn("depot_1");
    // The second depot must not enter the island in the claimed list again.
    Spawn("depot_1");
    Execute(either);
    EXPECT_EQ(std::ranges::count(Progress()->claimedIslands, PlayerData()->currentLevelId), 1);
    // Claiming turns the sleeping stump into a wild one, so one count drops to zero as the other
    // rises to one.
    EXPECT_EQ(CountOf("wood_raw_harvested_disabled_1"), 0);
    EXPECT_EQ(CountOf("wood_raw_harvested_wild"), 1);
    EXPECT_EQ(CountOf("iron_1"), 1);
}

// Five plus the one refilled makes six, which fills the mine and stops its timer. Ten are then
// asked for with two cells free: two come out, four stay, and the timer runs again because there
// is room. The mine stays in use although destroyTrigger is set.
TEST_F(GridCommandsTest, AContainerKeepsWhatFindsNoRoomAndRestsWhileFull) {
    const Ref<GameEntity> mine = Spawn("iron_resource_node_0");
    mine->objectContainer().currentAmount = 5;
    Execute("refill_one", mine);
    EXPECT_FALSE(mine->timedCommand().enabled);

    FillGrid(2);
    Execute({.type = "OBJ_CONTAINER", .destroyTrigger = true, .count = -10}, mine);
    EXPECT_EQ(CountOf("iron_1"), 2);
    EXPECT_EQ(mine->objectContainer().currentAmount, 4);
    EXPECT_TRUE(mine->timedCommand().enabled);

    // The two free cells are taken by now, so releasing a seed finds no room and the stock must
    // stay at four.
    mine->objectContainer().containObject = "any_seed";
    Execute("release_one", mine);
    EXPECT_EQ(mine->objectContainer().currentAmount, 4);
}

TEST_F(GridCommandsTest, AChestGivesOneThingATapAndGoesWhenEmpty) {
    const Ref<GameEntity> locked = Spawn("locked_chest_wooden");
    // The loot is set on the locked chest and has to pass to the unlocked one that takes its
    // place.
    locked->lootHolder().remainingLoot = {{.objectId = "sc", .amount = 50},
                                          {.objectId = "weapon_0_rarity_0", .amount = 1}};
    Execute("unlock_chest_wooden", locked);
    const Ref<GameEntity> chest = Find("unlocked_chest_wooden");
    FillGrid();

    // The gold needs no cell, so the first tap succeeds on a full grid. The second finds no room
    // for the weapon, which stays in the chest as the one thing left.
    Execute("take_out_loot", chest);
    Execute("take_out_loot", chest);
    EXPECT_TRUE(HasGold(150));
    EXPECT_EQ(chest->lootHolder().remainingLoot.size(), 1u);

    // Removing one piece of salt frees the cell that the weapon needs. With its last thing gone
    // the chest goes too, and the ship's record must point at the very weapon that was placed.
    Execute("remove_object", Find("salt_0"));
    Execute("take_out_loot", chest);
    EXPECT_FALSE(chest->isEnabled());
    EXPECT_EQ(ShipData()->AvailableEquipments.at(0)->UniqueId, Find("weapon_0_rarity_0")->uniqueId());
}

// Three outcomes in turn: loot that is taken in full leaves no crate, refused loot comes in a
// crate on the grid, and on a full grid the crate has no place either, so the loot goes into a
// letter.
TEST_F(GridCommandsTest, LootThatTheInventoryRefusesComesInACrateOrElseByMail) {
    const Ref<GameEntity> source = Find("wood_0");
    const CommandData collect{.type = "SPAWN_LOOT_TO_INVENTORY", .output = "crate_0_loot"};
    Execute({.type = "SPAWN_LOOT_TO_INVENTORY", .output = "salvage_crate_loot"}, source);
    EXPECT_EQ(CountOf("order_change_crate"), 0);
    Execute(collect, source);
    EXPECT_EQ(Find("order_change_crate")->lootHolder().remainingLoot.size(), 2u);

    FillGrid();
    Execute(collect, source);
    // The newest letter is the last in the list. It has two entries, and the first stands for two
    // pieces of wood_1, so entries and quantities are different counts.
    const auto& enclosed = PlayerData()->messages.back()->payload;
    ASSERT_EQ(enclosed.size(), 2u);
    EXPECT_EQ(enclosed.front().gridObjectId, "wood_1");
    EXPECT_EQ(enclosed.front().quantity, 2);
}

// The failed attempt gives one negative report and leaves the cage usable for the next. The cage
// goes when something does come out, without destroyTrigger being set.
TEST_F(GridCommandsTest, UnlockingSaysWhetherAnythingCameOut) {
    const Ref<GameEntity> cage = Spawn("worker_cage_0");
    EXPECT_THAT(Outcomes(Execute({.type = "SPAWN_UNLOCKED_OBJECT", .output = "nothing"}, cage)), ElementsAre(false));
    EXPECT_THAT(Outcomes(Execute({.type = "SPAWN_UNLOCKED_OBJECT", .output = "blast_figurehead_1"}, cage)),
                ElementsAre(true));
    EXPECT_FALSE(cage->isEnabled());
    EXPECT_EQ(ShipData()->AvailableFigureheads.size(), 1u);
}

TEST_F(GridCommandsTest, ADugUpStowawayClimbsOutToBeHired) {
    const Ref<GameEntity> barrel = Spawn("stowaway_barrel_0");
    // Runs the command that the barrel itself carries for a tap, so the test also covers how the
    // barrel is set up.
    const Reports results = Execute(barrel->command().onTapCommand, barrel);

    EXPECT_FALSE(barrel->isEnabled());
    ASSERT_THAT(Outcomes(results), ElementsAre(true));
    const Ref<GameEntity> gunner = results.at(0).spawned;
    EXPECT_EQ(gunner->crewMember().data->objectId, "crew_member_gunner_2");
    const Ref<RuntimeCrewData> crew = Get<RuntimeCrewDataService>().GetRuntimeCrewData();
    // Discovered and active are separate states: the gunner is known to the crew records under
    // this unique id but does not serve yet.
    EXPECT_TRUE(crew->HasDiscoveredCrewMember("crew_member_gunner_2", gunner->uniqueId()));
    EXPECT_FALSE(crew->IsCrewMemberActive("crew_member_gunner_2", gunner->uniqueId()));
}

TEST_F(GridCommandsTest, MendingTheRuinedDepotAlsoTellsOfTheFreeWayBack) {
    const Ref<GameEntity> ruin = Spawn("depot_0");
    const Reports results = Execute("upgrade_depot_0", ruin);

    // The depot, and then the text, which reports nothing made.
    ASSERT_THAT(Outcomes(results), ElementsAre(true, false));
    EXPECT_EQ(results.at(0).spawned->objectId(), "depot_1");
    EXPECT_FALSE(results.at(1).spawned);
    player.WaitFor(Target::Text("+1 quick travel"), 0.5);
}

TEST_F(GridCommandsTest, AMonsterIsWrittenIntoTheZoneOnlyWhenItsBossIsKnown) {
    // Counts the saved monsters of this kind in the current zone, or gives zero when the zone has
    // no saved data.
    const auto monsters = [&] {
        const Ref<RuntimeLevelData> zone =
            Get<RuntimeLevelDataService>().GetRuntimeLevelData(PlayerData()->currentZoneLevelId);
        return zone ? std::ranges::count_if(zone->runtimeZoneObjects,
                                            [](const auto& saved) { return saved->id == "zone_boss_kraken_no_regen"; })
                    : 0;
    };
    // Both rounds ask for the same monster and differ in the boss id alone. The change in the
    // count is compared, so monsters that were there before do not matter.
    for (const auto& [bossId, added] : {std::pair{"zone_boss_9", 0}, std::pair{"zone_boss_0", 1}}) {
        const auto before = monsters();
        Execute({.type = "SPAWN_IN_ZONE",
                 .output = "zone_boss_kraken_no_regen",
                 .count = 1,
                 .payload = {{"ZONE_BOSS_ID", bossId}, {"ZONE_LAYER", "ZoneObjects_2"}}});
        EXPECT_EQ(monsters() - before, added) << bossId;
    }
    // One report for two commands: the unknown boss is reported, the known one is not.
    EXPECT_EQ(reports.Take("[ZoneBossData]"), 1);
}

TEST_F(GridCommandsTest, TimeAwayBecomesPendingTimeouts) {
    struct Case {
        int stock;
        bool oneShot;
        float elapsed;
        int repeats;
        float remaining;
        bool enabled;
    };
    constexpr int NoContainer = -1;
    const Ref<GameEntity> mine = Spawn("iron_resource_node_0");
    // The timer has 20 seconds left of 60. After 1000 seconds, 980 remain past the first timeout,
    // which is 16 full rounds and 20 seconds, so 40 are left to run. That makes 17 timeouts, but
    // with room for six the mine keeps 7. After 10000 seconds there are 167, held to 101 without a
    // container. A full mine just counts down from 20 to 15 and is disabled. A one-shot timer
    // keeps one timeout and its 20 seconds, and is disabled.
    for (const Case& test :
         {Case{4, false, 1000, 7, 40, true}, Case{10, false, 5, 0, 15, false},
          Case{NoContainer, false, 10000, 101, 40, true}, Case{NoContainer, true, 100, 1, 20, false}}) {
        // One mine serves all the cases, so both components are set afresh each time; the
        // container may have been removed by the case before.
        mine->ReplaceTimedCommand(
            {.enabled = true, .remainingTime = 20, .maxTime = 60, .disableOnTimeout = test.oneShot});
        mine->ReplaceObjectContainer({.currentAmount = test.stock, .containerStorage = 10});
        if (test.stock == NoContainer) {
            mine->RemoveObjectContainer();
        }
        TimedCommandSystem::SetTimedCommandComponent(mine, test.elapsed);
        EXPECT_EQ(mine->timedCommand().repeatCommand, test.repeats) << test.elapsed;
        // Comparing floats for equality works here because the values are small whole numbers,
        // which a float holds exactly.
        EXPECT_EQ(mine->timedCommand().remainingTime, test.remaining) << test.elapsed;
        EXPECT_EQ(mine->timedCommand().enabled, test.enabled) << test.elapsed;
    }
}

// A long absence leaves timeouts pending on the sprout. Carrying them out must yield one grown
// plant, since the sprout is gone after the first.
TEST_F(GridCommandsTest, ASproutGrowsOnlyOnceHoweverManyTimeoutsArePending) {
    Execute("plant_seed_rope_0", Spawn("seed_rope_0"));
    const Ref<GameEntity> sprout = Find("seed_rope_plant_0");
    TimedCommandSystem::SetTimedCommandComponent(sprout, 1000);
    Get<TimedCommandSystem>().ExecuteTimeoutCommand(sprout);
    EXPECT_EQ(CountOf("rope_raw_0"), 1);
    EXPECT_EQ(CountOf("seed_rope_0") + CountOf("seed_rope_plant_0"), 0);
}

TEST_F(GridCommandsTest, HealedLandGivesBackTheObjectOfTheMap) {
    const Ref<GameEntity> log = Find("wood_0");
    const Ref<GameEntity> cell = log->grid().pivot;
    // The log has to leave before the dead land can be put on its cell. The dead land remembers
    // the id of the object it covers, and healing brings that object back on the same cell.
    Execute("remove_object", log);
    Get<CommandSystem>().Execute(
        {}, SpawnRecords::LoadedDeadLand("dead_land_object_0", 0, Tables().GetGridObjectData("wood_0")), cell, nullptr);
    const Ref<GameEntity> rot = cell->cell().occupant;
    EXPECT_EQ(rot->deadLand().containedGridObjectId, "wood_0");

    Execute("dead_land_healed", rot);
    EXPECT_EQ(cell->cell().occupant->objectId(), "wood_0");

    // While it stands on the grid the healer outlasts its command; taken off the grid, the same
    // command uses it up.
    const Ref<GameEntity> healer = Spawn("land_healer_0");
    Execute("heal_dead_land", healer);
    EXPECT_TRUE(healer->isEnabled());
    Grid().DeAttach(healer);
    Execute("heal_dead_land", healer);
    EXPECT_FALSE(healer->isEnabled());
}

// Harvesting wood leaves the counter alone. A dig site takes off the whole count, 1 - 2 = -1,
// without stopping at zero, and a second harvest changes nothing because none are left.
TEST_F(GridCommandsTest, DigSitesCountDownTheHealersLeftOnlyWhileAnyAreLeft) {
    PlayerData()->availableLandHealers = 1;
    const CommandData harvested{.type = "TRACK_LAND_HEALER_HARVEST", .count = 2};
    Execute(harvested, Spawn("wood_0"));
    EXPECT_EQ(PlayerData()->availableLandHealers, 1);

    const Ref<GameEntity> site = Spawn("grid_dig_loot_0");
    Execute(harvested, site);
    EXPECT_EQ(PlayerData()->availableLandHealers, -1);
    Execute(harvested, site);
    EXPECT_EQ(PlayerData()->availableLandHealers, -1);
}

TEST_F(GridCommandsTest, CollectingPaysThePriceWithoutACount) {
    Execute({.type = "COLLECT_SC", .destroyTrigger = true}, Spawn("treasury_1"));
    // Together the two calls pin the gold to exactly 125, although the command itself names no
    // amount.
    EXPECT_TRUE(HasGold(125) && !HasGold(126));
    EXPECT_EQ(CountOf("treasury_1"), 0);
    // The amounts lie on the edges of the steps: 10 still gives 1 while 11 gives 10, and 1000
    // still gives 100 while 1001 gives 500.
    EXPECT_THAT(Lists::Select(std::vector{10, 11, 250, 1000, 1001}, CollectSCCommand::DividerForAmount),
                ElementsAre(1, 10, 25, 100, 500));
}

// At full health the kit has nothing to mend and is kept. Five points short, it fills the ship up
// to the maximum and not beyond, and is used up.
TEST_F(GridCommandsTest, ARepairKitIsKeptWhileTheShipIsWhole) {
    const Ref<GameEntity> kit = Spawn("repair_kit_0");
    const float maxHp = Get<RuntimeShipDataService>().GetShipMaxBoostedHp();
    ShipData()->CurrentHp = maxHp;
    Execute("use_repair_kit_0", kit);
    ASSERT_TRUE(kit->isEnabled());

    ShipData()->CurrentHp = maxHp - 5;
    Execute("use_repair_kit_0", kit);
    EXPECT_EQ(ShipData()->CurrentHp, maxHp);
    EXPECT_FALSE(kit->isEnabled());
}

TEST_F(GridCommandsTest, TheSaveAlsoWritesIdsPurchasesAndOtherLevels) {
    DatabaseService& store = Get<DatabaseService>();
    Spawn("iron_0");
    store.Set("purchase_parrot", true, /*persist=*/true);
    Get<RuntimeLevelDataService>().SaveRuntimeLevelData("far_away", MakeRef<RuntimeLevelData>());
    // The save is asked to stay off the cloud, so what it wrote is looked for in the local store.
    Execute({.type = "TRIGGER_CLOUD_SAVE", .payload = {{"saveToCloud", false}}});

    const DatabaseService::Texts rows = store.TakeSnapshot().rows;
    // A purchase, the counter for unique ids, a level that is not being played and the one that
    // is: each row of the snapshot must match what the store holds under that key.
    for (const char* key : {"purchase_parrot", "global_unique_id", "runtime_far_away", "runtime_island_level_0"}) {
        EXPECT_EQ(rows.GetOr(key), store.GetJsonValue(key)) << key;
    }
}

}  // namespace
}  // namespace brinehold
