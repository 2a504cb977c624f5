/*
 * Clears retired content from the save and resets the conquest record. PreExecute deals with the
 * ended trial, while Execute works through the visited islands, the inventory, the unlocked zones
 * and finally the conquest data. The constructor fills three lists that drive the removals: grid
 * object ids for levels, type ids for the inventory and object ids for zones. Each step fetches
 * its own records and passes over missing ones, so a save without progression data still gets its
 * inventory cleaned and its conquest record replaced.
 */
#include "migrations/DataMigratorBlock0_25_3to0_26_0.h"

#include "accounts/abtests/ABTestSystem.h"
#include "app/base/constants/DataKeys.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/save/RuntimeConquestData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/store/DatabaseService.h"
#include "data/versions/MigrationUtils.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "migrations/DataMigratorBlock0_17_0to0_18_0.h"
#include "platform/core/Lists.h"

namespace brinehold {

// The type ids are used as inventory keys and the zone ids are compared whole, so an entry must
// match the saved text exactly. The grid object ids come from a static method that needs no other
// member, so the initialisation order does not matter to it.
DataMigratorBlock0_25_3to0_26_0::DataMigratorBlock0_25_3to0_26_0()
    : removedGridObjectTypeIds{"sword", "bicorne", "mask"},
      deprecatedZoneObjects{"skirmish_zone_group_spawner_3",
                            "skirmish_zone_group_spawner_4",
                            "zone_boss_kraken_4",
                            "zone_boss_kraken_5",
                            "zone_boss_ghost_3",
                            "zone_boss_ghost_4",
                            "zone_boss_ghost_5",
                            "zone_boss_shark_2",
                            "zone_boss_rammer_2",
                            "zone_boss_monkey_2",
                            "zone_boss_flying_2",
                            "zone_ghost_ship_spawner_0_type_0",
                            "zone_ghost_ship_0_type_0",
                            "zone_shark_ship_spawner_0_type_0",
                            "zone_shark_ship_0_type_0",
                            "zone_turtle_ship_spawner_0_type_0",
                            "zone_turtle_ship_0_type_0",
                            "zone_flying_ship_spawner_0_type_0",
                            "zone_flying_ship_0_type_0"},
      removedGridObjectIds(RemovedGridObjectIds()) {}

// Builds the ids from name patterns, one family after another. The result is only a list of
// candidates: MigrateRemovedGridObjects drops those that the data tables still define before it
// touches a level.
std::vector<std::string> DataMigratorBlock0_25_3to0_26_0::RemovedGridObjectIds() {
    using MigrationUtils::NumberedIds;
    std::vector<std::string> ids;
    Lists::AddRange(ids, NumberedIds("T1_converter_0_lvl_", 0, 2));
    // The loop variable is a std::string and not a plain character pointer, because joining it to
    // a literal with + needs one string object.
    for (const std::string resource : {"wood", "rope", "cloth", "iron", "wheat", "salt"}) {
        Lists::AddRange(ids, NumberedIds("seed_" + resource + "_", 0, 2));
    }
    for (const std::string size : {"big", "small"}) {
        for (const std::string resource : {"wood", "rope", "cloth", "iron", "wheat", "salt"}) {
            // Two sizes by six resources give twelve ids, from "wood_seed_generator_big_0" to
            // "salt_seed_generator_small_0".
            ids.push_back(resource + "_seed_generator_" + size + "_0");
        }
    }
    for (const std::string resource : {"salt", "wheat"}) {
        Lists::AddRange(ids, NumberedIds(resource + "_raw_", 0, 2));
        Lists::AddRange(ids, NumberedIds(resource + "_raw_harvested_disabled_", 0, 2));
    }
    // These four resources also have a "_raw_tut" id and a "_raw_harvested_" family, which the
    // salt and wheat loop above does not add, so the two loops cannot simply be merged.
    for (const std::string resource : {"wood", "cloth", "iron", "rope"}) {
        ids.push_back(resource + "_raw_tut");
        Lists::AddRange(ids, NumberedIds(resource + "_raw_", 0, 2));
        Lists::AddRange(ids, NumberedIds(resource + "_raw_harvested_", 0, 2));
        Lists::AddRange(ids, NumberedIds(resource + "_raw_harvested_disabled_", 0, 2));
    }
    // Runs over 0, 1 and 2 and adds an unlocked and a locked chest for each, six ids in all.
    for (int n = 0; n <= 2; ++n) {
        ids.push_back("unlocked_fort_loot_chest_" + std::to_string(n));
        ids.push_back("locked_fort_loot_chest_" + std::to_string(n));
    }
    for (const std::string kind : {"sword_", "bicorne_", "mask_", "salvage_type_1_"}) {
        Lists::AddRange(ids, NumberedIds(kind, 0, 6));
    }
    Lists::AddRange(ids, {"depot_0", "depot_1", "depot_crate", "black_market_0", "market_0"});
    ids.push_back("T1_converter_3_broken");
    Lists::AddRange(ids, NumberedIds("T1_converter_3_lvl_", 0, 2));
    // For n = 0 this adds "T2_converter_0_broken" and then that converter's level ids; the last
    // converter is number 3.
    for (int n = 0; n <= 3; ++n) {
        const std::string converter = "T2_converter_" + std::to_string(n);
        ids.push_back(converter + "_broken");
        Lists::AddRange(ids, NumberedIds(converter + "_lvl_", 0, 2));
    }
    for (int n = 0; n <= 3; ++n) {
        Lists::AddRange(ids, NumberedIds("T1_converter_crate_" + std::to_string(n) + "_lvl_", 0, 2));
    }
    // These crates run up to number 4, one further than the T1 crates above, so each loop needs
    // its own bound.
    for (int n = 0; n <= 4; ++n) {
        Lists::AddRange(ids, NumberedIds("T2_converter_crate_" + std::to_string(n) + "_lvl_", 0, 2));
    }
    Lists::AddRange(ids, NumberedIds("T1_resource_3_lvl_", 0, 2));
    for (int n = 0; n <= 3; ++n) {
        Lists::AddRange(ids, NumberedIds("T2_resource_" + std::to_string(n) + "_lvl_", 0, 2));
    }
    Lists::AddRange(ids, NumberedIds("rock_obstacle_", 1, 3, "_reward"));
    ids.push_back("rock_iron");
    Lists::AddRange(ids, {"trade_rope", "trade_cloth", "trade_wood"});
    return ids;
}

void DataMigratorBlock0_25_3to0_26_0::PreExecute() {
    // Membership is decided by the helper of the 0.17 to 0.18 block, given both keys of this
    // trial, so a change to that helper also changes who is cleaned up here.
    if (DataMigratorBlock0_17_0to0_18_0::IsInVariant({CHEST_MISSION_VARIANT_KEY, CHEST_MISSION_CONTROL_KEY})) {
        Injected<ABTestSystem>()->HardCleanUpVariant();
    }
}

void DataMigratorBlock0_25_3to0_26_0::Execute() {
    MigrateRemovedGridObjects();
    PruneDeprecatedZoneObjectsInAllZones();
    SetDefaultConquestData();
}

void DataMigratorBlock0_25_3to0_26_0::MigrateRemovedGridObjects() {
    if (const Ref<RuntimeProgressionData> progression = StoredProgressionData()) {
        // A copy: a level's record does not change the list, but the list must not change under the walk either.
        const std::vector<std::string> visited = progression->visitedIslands;
        // Only what the game has retired goes: an id that the tables still define names a live object, which the
        // maps place only on a first visit and would never bring back.
        const std::vector<std::string> retired = Lists::Where(
            removedGridObjectIds, [&](const std::string& id) { return !dataProviderSystem->GetGridObjectData(id); });
        for (const std::string& levelId : visited) {
            const Ref<RuntimeLevelData> level = runtimeLevelDataService->GetRuntimeLevelData(levelId);
            if (!level) {
                continue;
            }
            // The level is saved after this call whether or not it held a retired object, unlike a
            // zone, which is saved only when something was removed.
            MigrationUtils::RemoveGridObjects(*level, retired);
            runtimeLevelDataService->SaveRuntimeLevelData(levelId, level, /*flush=*/false);
        }
    }
    // Fetched outside the progression branch, so the inventory is cleaned even when no progression
    // is stored.
    const Ref<RuntimePlayerData> player = StoredPlayerData();
    if (!player) {
        return;
    }
    for (const std::string& typeId : removedGridObjectTypeIds) {
        // Erasing by key does nothing for a kind the player never held, so no lookup is needed
        // first.
        player->inventoryItemQuantitiesByItemType.erase(typeId);
    }
}

void DataMigratorBlock0_25_3to0_26_0::PruneDeprecatedZoneObjectsInAllZones() {
    const Ref<RuntimeProgressionData> progression = StoredProgressionData();
    if (!progression) {
        return;
    }
    // Only the map's keys matter here: they are the zone level ids, and the unlocked areas are not
    // read.
    for (const auto& [zoneLevelId, areas] : progression->zoneAreasUnlocked) {
        PruneSavedRuntimeZoneObjectData(zoneLevelId);
    }
}

void DataMigratorBlock0_25_3to0_26_0::PruneSavedRuntimeZoneObjectData(const std::string& zoneLevelId) {
    const Ref<RuntimeLevelData> zone = runtimeLevelDataService->GetRuntimeLevelData(zoneLevelId);
    if (!zone) {
        return;
    }
    // Whole ids are compared: "zone_boss_ghost_3" is taken out, while "zone_boss_ghost_2" would
    // stay. Null entries are left in place.
    const auto retired = Lists::Where(zone->runtimeZoneObjects, [&](const auto& object) {
        return object && Lists::Contains(deprecatedZoneObjects, object->id);
    });
    if (retired.empty()) {
        return;
    }
    // The matches were collected into a separate list, so the zone's own list can shrink during
    // this loop without upsetting the walk.
    for (const auto& object : retired) {
        Lists::RemoveFirst(zone->runtimeZoneObjects, object);
    }
    runtimeLevelDataService->SaveRuntimeLevelData(zoneLevelId, zone, /*flush=*/false);
}

// Overwrites the conquest record without reading the old one, so running this step again would
// discard any conquest progress made since. It is also the one write in this block that asks for a
// flush.
void DataMigratorBlock0_25_3to0_26_0::SetDefaultConquestData() {
    databaseService->SetRuntimePersistData(Constants::DB_KEY_RUNTIME_CONQUEST_DATA, MakeRef<RuntimeConquestData>(),
                                           /*flush=*/true);
}

}  // namespace brinehold
