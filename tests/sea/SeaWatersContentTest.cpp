/*
 * Follows the ids that link zones, areas, battles, tribes, bosses and strongholds, and checks that
 * the chains end in existing rows with fitting values. Placement is read from the tile maps,
 * mainly through ObjectsOf and SpawnPointsOn, and the linked rows come from the tables through
 * data. The last test goes further and sinks created ships to see which of them advance a task.
 * Several tests lean on the same shipped rows and maps, so one changed id can fail more than one
 * of them.
 */
#include <algorithm>
#include <set>

#include "app/base/constants/CommandTypes.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/constants/WorldIds.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/AllTables.h"
#include "data/records/progression/TaskData.h"
#include "data/records/save/RuntimeTaskData.h"
#include "data/store/DatabaseService.h"
#include "entities/GameEntity.h"
#include "entities/components/AllComponents.h"
#include "entities/factory/EntityFactory.h"
#include "island/maps/TILED_DataProvider.h"
#include "progression/chapters/ChapterSystem.h"
#include "progression/chapters/TaskValidator.h"
#include "sea/destruction/ZoneObjectHPDestructionSystem.h"
#include "support/GameTest.h"

namespace brinehold {
namespace {

constexpr char BrineSea[] = "zone_level_1_rev";
constexpr char Shallows[] = "zone_level_0_rev";

/// What the referees, spawners and loaders of the sea take for granted of the shipped zones, battles and tribes.
class SeaWatersContentTest : public GameTest {
protected:
    // Root can't be deduced from the string, so it is named at the call and has to match the
    // table.
    template <class Root>
    const auto& Rows(const std::string& table) {
        return Get<DatabaseService>().GetTyped<Ref<Root>>(table + "_root")->root;
    }

    /// Every object id on the zone's map, over all its layers, with the layer it lies on.
    std::multimap<std::string, std::string> ObjectsOf(const std::string& levelId) {
        // A multimap, because an object may be placed many times: count gives its placements and
        // equal_range the layers they are on.
        std::multimap<std::string, std::string> objects;
        // Two fixed layers first, then the areas' own from the zone's rows. The names must differ,
        // as a layer listed twice would have its objects counted twice.
        std::vector<std::string> layers{"Boundary", "ZoneObjects"};
        for (const Ref<ZoneMapData>& area : data.GetZoneMapDataByZone(levelId)) {
            layers.push_back(area->layerId);
        }
        for (const std::string& layer : layers) {
            for (const auto& [objectId, cells] : maps.GetLayerObjects(levelId, layer)) {
                // One entry goes in per cell, so an id on three cells of a layer counts three
                // times. The cells' positions are not kept.
                for (std::size_t cell = 0; cell < cells.size(); ++cell) {
                    objects.emplace(objectId, layer);
                }
            }
        }
        return objects;
    }

    /// How many enemies a battle map can place: the highest run of spawn points 1, 2, 3... on its map.
    int SpawnPointsOn(const std::string& levelId) {
        // A set, so two points that share a number count once.
        std::set<int> positions;
        const auto objects = maps.GetLayerObjects(levelId, "ZoneObjects");
        if (const auto points = objects.find("spawn_point"); points != objects.end()) {
            for (const auto& [tile, cell] : points->second) {
                positions.insert(tile.position);
            }
        }
        int run = 0;
        // Counting starts at 1 and stops at the first gap: positions 1, 2 and 4 give 2, while 2
        // and 3 give 0. A map without spawn points gives 0 as well.
        while (positions.contains(run + 1)) {
            ++run;
        }
        return run;
    }

    // These initialisers run while the fixture is constructed, right after its GameTest base, so
    // Get has to work by then and not just from SetUp on.
    DataProviderSystem& data = Get<DataProviderSystem>();
    TILED_DataProvider& maps = Get<TILED_DataProvider>();
};

TEST_F(SeaWatersContentTest, EveryBattlePlacesAllItsEnemiesOnAMapOfItsKindAndNoneIsAChaptersOwn) {
    for (const Ref<SkirmishData>& skirmish : Rows<SkirmishesDataRoot>("skirmishes_data")) {
        EXPECT_NE(skirmish->skirmishType, SkirmishType::Chapter) << skirmish->id << ": nothing starts one";
        const Ref<LevelDetailsData> level = data.GetLevelDetailsData(skirmish->levelDetailsId);
        ASSERT_TRUE(level) << skirmish->id;
        // One of the three flags is enough; which of them a battle needs is not checked here.
        EXPECT_TRUE(level->isSkirmish || level->isFleetInvasion || level->isPvp) << skirmish->id;
        // Three enemies need at least the points 1, 2 and 3; spare points do no harm. The size is
        // cast because the run is a signed int.
        EXPECT_GE(SpawnPointsOn(skirmish->levelDetailsId), static_cast<int>(skirmish->zoneObjects.size()))
            << skirmish->id << ": an enemy without a spawn point never appears, and the battle is won at once";
        const auto start = maps.GetLayerObjects(skirmish->levelDetailsId, "ZoneObjects");
        // The id comes from the game config, so renaming it there calls for the same change on the
        // battle maps.
        EXPECT_TRUE(start.contains(data.GetGameConfig()->arenaSpawnPointId)) << skirmish->id;
        for (const std::string& enemy : skirmish->zoneObjects) {
            const Ref<ZoneObjectData> object = data.GetZoneObjectData(enemy);
            // The stats hang off the object and not off the battle's list, so the object has to
            // exist before its statsId is read.
            ASSERT_TRUE(object) << enemy;
            EXPECT_TRUE(data.GetZoneObjectStatsData(object->statsId)) << enemy;
        }
    }
}

TEST_F(SeaWatersContentTest, EveryInvasionHasItsWavesAndEveryAreaBossItsVictory) {
    for (const Ref<FleetInvasionBattleData>& invasion :
         Rows<FleetInvasionBattleDataRoot>("fleet_invasion_battle_data")) {
        // With an empty list the wave loop below would have nothing to check and the invasion
        // would pass.
        ASSERT_FALSE(invasion->skirmishList.empty()) << invasion->id;
        for (const std::string& wave : invasion->skirmishList) {
            const Ref<SkirmishData> skirmish = data.GetSkirmish(wave);
            ASSERT_TRUE(skirmish) << wave;
            // Narrower than the check on battles in general: a wave's level must carry the
            // invasion flag itself, and another kind won't do.
            EXPECT_TRUE(data.GetLevelDetailsData(skirmish->levelDetailsId)->isFleetInvasion) << wave;
            EXPECT_GT(skirmish->hpDifficultyMultiplier, 0) << wave << ": it would score nothing";
        }
    }
    int bosses = 0;
    for (const Ref<ZoneMapData>& area : data.GetZoneMapDataByZone(BrineSea)) {
        if (area->zoneBossId.empty()) {
            continue;
        }
        ++bosses;
        const Ref<ZoneBossData> boss = data.GetZoneBossData(area->zoneBossId);
        ASSERT_TRUE(boss) << area->layerId;
        const Ref<ZoneObjectData> monster = data.GetZoneObjectData(boss->zoneObjectId);
        ASSERT_TRUE(monster) << boss->id;
        EXPECT_EQ(monster->typeId, Constants::OBJECT_TYPE_ZONE_BOSS) << boss->id;
        // The boss row names a sea object, the object names the command for its destruction, and
        // that command must be of the victory type. A break at either link would leave a sunk boss
        // without its victory.
        const Ref<CommandData> sinking = data.GetCommandData(monster->onDestroyCommand);
        ASSERT_TRUE(sinking) << boss->id;
        EXPECT_EQ(sinking->type, Constants::COMMAND_ZONE_BOSS_VICTORY) << boss->id;
        EXPECT_TRUE(data.GetGridObjectData(boss->rewardObjectId)) << boss->id;
        // These stats are named by the boss row, apart from the statsId of the object itself, so
        // passing here says nothing about the boss before it is found.
        const Ref<ZoneObjectStatsData> awake = data.GetZoneObjectStatsData(boss->postDiscoverStatId);
        ASSERT_TRUE(awake) << boss->id;
        EXPECT_TRUE(awake->isDamageable && awake->isTargetable) << boss->id << ": once found it can be sunk";
        const auto placed = ObjectsOf(BrineSea);
        const auto [first, last] = placed.equal_range(boss->zoneObjectId);
        // Counted over the whole map, not just the boss's area. This has to be an ASSERT: with no
        // placement, first would not point at an entry of this boss and could not be read below.
        ASSERT_EQ(std::distance(first, last), 1) << boss->id;
        EXPECT_EQ(first->second, area->layerId) << boss->id << " lies in its own area";
    }
    // Keeps the loop from passing on a sea whose areas name no boss.
    EXPECT_GE(bosses, 2);
    EXPECT_TRUE(data.GetMailTemplateData(Constants::MAIL_TEMPLATE_ID_ZONE_BOSS_DEFEAT_REWARD));
}

TEST_F(SeaWatersContentTest, MoreConvoyTribesSailThanMayBeAtSeaAtOnce) {
    int convoys = 0;
    for (const Ref<TribeData>& tribe : Rows<TribesDataRoot>("tribes_data")) {
        if (tribe->tribeType != TribeType::Convoy) {
            continue;
        }
        ++convoys;
        const Ref<ZoneObjectData> convoy = data.GetZoneObjectData(tribe->zoneObjectId);
        ASSERT_TRUE(convoy) << tribe->id;
        EXPECT_EQ(convoy->typeId, Constants::OBJECT_TYPE_ZONE_TRIBE) << tribe->id;
        EXPECT_GT(tribe->convoyDuration, 0) << tribe->id;
        // An island the tribe takes is won back in its fort's battle.
        EXPECT_FALSE(tribe->fortsWeighted.empty()) << tribe->id;
        // The keys are battle ids and the values weights; the weights themselves are not checked.
        for (const auto& [fortId, weight] : tribe->fortsWeighted) {
            const Ref<SkirmishData> fort = data.GetSkirmish(fortId);
            ASSERT_TRUE(fort) << fortId;
            EXPECT_EQ(fort->skirmishType, SkirmishType::Fort) << fortId;
        }
        // Going by its name the pick is random, so one call covers one outcome. The loop above is
        // what checks the forts one by one.
        EXPECT_TRUE(data.GetSkirmish(tribe->GetRandomSkirmish())) << tribe->id;
    }
    // Strictly more: a limit of 3 needs at least 4 convoy tribes.
    EXPECT_GT(convoys, data.GetGameConfig()->tribesMaxAmountSpawned);
    // The area that lets tribes out must be one of the sea's.
    EXPECT_TRUE(data.GetZoneMapDataByZoneAndLayer(BrineSea, data.GetGameConfig()->tribesZoneAreaUnlock));
}

TEST_F(SeaWatersContentTest, EveryStrongholdStandsInTheAreaThatOpensWithItAndItsBattlesOpenInOrder) {
    const auto& strongholds = Rows<StrongholdDataRoot>("strongholds_data");
    ASSERT_FALSE(strongholds.empty());
    for (const Ref<StrongholdData>& stronghold : strongholds) {
        const std::string& id = stronghold->strongholdId;
        // The markers and the chart sort the battles by level but show the sign of the one at the same place in the
        // stronghold's own list.
        std::vector<int> levels;
        for (const std::string& battleId : stronghold->strongholdBattleIds) {
            const Ref<StrongholdBattleData> battle = data.GetStrongholdBattleData(battleId);
            ASSERT_TRUE(battle) << battleId;
            ASSERT_TRUE(data.GetSkirmish(battle->skirmishId)) << battleId;
            EXPECT_FALSE(data.GetSkirmish(battle->skirmishId)->mapIcon.empty()) << battleId;
            // Levels are kept in the order of the stronghold's own list. Sorting them here would
            // make the check below meaningless.
            levels.push_back(battle->unlockPirateLevel);
        }
        ASSERT_FALSE(levels.empty()) << id;
        // Equal neighbours are allowed: 4, 4, 7 passes and 4, 7, 5 fails.
        EXPECT_TRUE(std::ranges::is_sorted(levels)) << id;
        // A stronghold is sailed up to once its first difficulty opens, and not before its area is open.
        int placements = 0;
        // Just the areas' layers are searched, so a stronghold placed on a layer that belongs to
        // no area counts as missing.
        for (const Ref<ZoneMapData>& area : data.GetZoneMapDataByZone(BrineSea)) {
            const auto objects = maps.GetLayerObjects(BrineSea, area->layerId);
            if (const auto found = objects.find(id); found != objects.end()) {
                placements += static_cast<int>(found->second.size());
                // In a sorted list the front is the lowest level, that of the first battle to
                // open. The list was asserted to be non-empty above, without which front could not
                // be called.
                EXPECT_EQ(area->pirateLevel, levels.front()) << id << " in " << area->layerId;
            }
        }
        EXPECT_EQ(placements, 1) << id;
        // The HUD row is found by the stronghold's id, so that id ties together the stronghold's
        // row, its map object and its HUD.
        const Ref<SceneObjectHUDData> huds = data.GetSceneObjectHUDData(id);
        ASSERT_TRUE(huds) << id;
        EXPECT_EQ(huds->idleHUD, "stronghold_hud") << id;
    }
}

TEST_F(SeaWatersContentTest, TheZonesAreWalledAndHoldEveryKindOfFoeAndMark) {
    // The four sets fill up over both zones and are compared after the loop, so a kind met in
    // either zone is enough.
    std::set<std::string> movements;
    std::set<WeaponType> weaponTypes;
    std::set<std::string> patterns;
    std::set<std::string> armours;
    const auto gear = [&](const std::string& statsId) {
        const Ref<ZoneObjectStatsData> stats = data.GetZoneObjectStatsData(statsId);
        // An id without a stats row is skipped, not failed: a map object may have an empty
        // statsId, as the persistInZone check below allows.
        if (!stats) {
            return;
        }
        movements.insert(stats->movementType);
        for (const auto& [piece, level] : stats->equipmentList) {
            if (const Ref<WeaponData> weapon = data.GetWeaponData(piece)) {
                weaponTypes.insert(weapon->weaponType);
                patterns.insert(weapon->shootingPatternId);
            }
            if (data.GetArmorData(piece)) {
                armours.insert(piece);
            }
        }
    };
    for (const std::string zone : {Shallows, BrineSea}) {
        const auto objects = ObjectsOf(zone);
        // The count runs over the zone's layers together, so the two walls may lie on one layer or
        // on two.
        EXPECT_EQ(objects.count("zone_wall_horizontal"), 2u) << zone;
        EXPECT_EQ(objects.count("zone_wall_vertical"), 2u) << zone;
        for (const auto& [objectId, layer] : objects) {
            const Ref<ZoneObjectData> object = data.GetZoneObjectData(objectId);
            ASSERT_TRUE(object) << objectId;
            gear(object->statsId);
            // The loader puts back every missing object of the map that is saved, unless its name says not to.
            if (object->typeId == Constants::OBJECT_TYPE_ZONE_BOSS ||
                object->typeId == Constants::OBJECT_TYPE_SKIRMISH || object->typeId == "bottle") {
                EXPECT_TRUE(objectId.ends_with("_no_regen") || objectId.starts_with("skirmish_zone_point_"))
                    << objectId << " would come back after it was sunk, won or read";
            }
            // Ships named in a group needn't lie on the map themselves. Their gear counts as found
            // at sea through the object that names them.
            for (const std::string& member : object->arrayGroupObjectIds) {
                gear(data.GetZoneObjectData(member)->statsId);
            }
            // Null here is the ordinary case of an object that names no single ship.
            if (const Ref<ZoneObjectData> single = data.GetZoneObjectData(object->singleGroupObjectId)) {
                gear(single->statsId);
            }
            // A ship of its own on the map is not saved, and would be gone from the second visit on.
            EXPECT_TRUE(object->persistInZone || object->statsId.empty()) << objectId << " in " << layer;
            // A boss's stats after discovery are in its own row and would be missed by the statsId
            // lookup above, so their gear is added separately.
            if (const Ref<ZoneBossData> boss = data.GetZoneBossDataByZoneObjectId(objectId)) {
                gear(boss->postDiscoverStatId);
            }
        }
    }
    const auto brineSea = ObjectsOf(BrineSea);
    EXPECT_GE(brineSea.count(Constants::OBJECT_TYPE_PVP_SPAWN_POINT), 3u);
    EXPECT_GE(brineSea.count(Constants::OBJECT_TYPE_INVASION_SPAWN_POINT), 1u);
    EXPECT_GE(brineSea.count(Constants::ZONE_OBJECT_SHIPWRECK_OBJECT_ID), 1u);
    EXPECT_GE(brineSea.count("zone_fish"), 1u);
    // A rival waiting at a spawn point neither fires nor is fired at, and shows on the minimap.
    const Ref<ZoneObjectData> rival = data.GetZoneObjectDataByTypeId(Constants::OBJECT_TYPE_PVP_ENTRY);
    // A row without this type would be null, and its statsId is read next.
    ASSERT_TRUE(rival);
    EXPECT_THAT(data.GetZoneObjectStatsData(rival->statsId)->groupId,
                testing::Contains(Constants::ZONE_OBJECT_STAT_GROUP_ID_PLAYER));
    // The navigators are keyed by type id. The one sought is the opponent's, a different constant
    // from the entry type by which the row above was found.
    EXPECT_TRUE(std::ranges::any_of(data.GetGameConfig()->miniMapNavigators, [](const auto& navigator) {
        return navigator.first == Constants::OBJECT_TYPE_PVP_OPPONENT;
    }));

    for (const std::string movement : {"AiFlee", "AiFighter", "AiAOE", "AiTrail", "AiHealer", "AiRamming"}) {
        EXPECT_TRUE(movements.contains(movement)) << movement;
    }
    for (const WeaponType type : {WeaponType::Base, WeaponType::Aoe, WeaponType::Paoe, WeaponType::Trail}) {
        EXPECT_TRUE(weaponTypes.contains(type)) << EnumTableOf(type).NameOf(static_cast<int>(type));
    }
    // This runs the other way, from the table to the sea: a pattern added to the table fails until
    // a ship gathered above carries a weapon that uses it.
    for (const Ref<ShootingPatternData>& pattern : Rows<ShootingPatternsDataRoot>("shooting_patterns_data")) {
        EXPECT_TRUE(patterns.contains(pattern->id)) << pattern->id << " is fired by nobody at sea";
    }
    for (const std::string armour : {"resist_0_rarity_0", "resist_1_rarity_0", "resist_2_rarity_0", "ram_bow_0"}) {
        EXPECT_TRUE(armours.contains(armour)) << armour;
    }
    const Ref<GameConfig> config = data.GetGameConfig();
    // Equal times pass; the wait for a battle just may not be shorter than the one for an island.
    EXPECT_GE(config->skirmishAutoEntranceTime, config->islandAutoEntranceTime);
}

TEST_F(SeaWatersContentTest, TheShallowsRaiderTaskCountsTheRaidersSunkAndNotTheMerchants) {
    const Ref<TaskData> task = data.GetTaskData("sink_raiders");
    ASSERT_TRUE(task);
    const Ref<RuntimeTaskData> record = MakeRef<RuntimeTaskData>();
    // The record is built by hand and shared with the validator through its Ref, which is how the
    // progress can be read back here without a save.
    record->taskId = task->id;
    // Created before the first ship goes down, since it is to count the sinkings that follow, and
    // held by this local until the test ends.
    const Ref<TaskValidator> validator =
        Get<ChapterSystem>().GetTaskValidator(task->taskType, "chapter_G", "", task, record);
    // Sunk as the zone sinks them, by the Shallows' own raiders, the Brine Sea's and the merchants of all three seas.
    const std::vector<std::pair<std::string, int>> sinkings = {{"zone_enemy_merchant_0", 0},
                                                               {"zone_enemy_merchant_1", 0},
                                                               {"zone_enemy_merchant_2", 0},
                                                               {"zone_enemy_bully", 1},
                                                               {"zone_enemy_raider_0", 2}};
    // The second value is the running total and not the gain: the three merchants leave it at 0,
    // the bully makes it 1 and the raider 2. Reordering the rows means working the totals out
    // again.
    for (const auto& [objectId, counted] : sinkings) {
        const Ref<GameEntity> ship = Get<EntityFactory>().CreateZoneObject(objectId, Shallows, "", {}, true);
        ASSERT_TRUE(ship && ship->hasZoneObjectStats()) << objectId;
        // No shot is fired. The hit points go to 0 and the destruction system is run once by hand,
        // so the sinking must have reached the task by the time Execute returns.
        ship->zoneObjectStats().Hp = 0;
        Get<ZoneObjectHPDestructionSystem>().Execute();
        EXPECT_EQ(record->currentProgress, counted) << objectId;
    }
    // Two counted ships have to complete the task, so a higher goal in its row would fail here.
    EXPECT_TRUE(record->completed);
}

}  // namespace
}  // namespace brinehold
