/*
 * Clears harvested resource containers that are still on a timer from a fixed list of levels, so
 * their cooldown no longer holds, and then unlocks the inventory button for players who have
 * visited the first zone. The level records are saved as they are handled, while the player record
 * is only changed in place.
 */
#include "migrations/DataMigratorBlock0_23_0to0_23_1.h"

#include "data/records/save/RuntimeGridObjectData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/store/DatabaseService.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/core/Lists.h"

namespace brinehold {

DataMigratorBlock0_23_0to0_23_1::SeedGenerators DataMigratorBlock0_23_0to0_23_1::GetMigratorTiledData() {
    SeedGenerators generators;
    // Each level is listed under both sizes, so MigrateResources visits it twice.
    for (const std::string size : {"big", "small"}) {
        generators.push_back({"wood_seed_generator_" + size + "_0", {"island_level_rev_0", "island_level_rev_13"}});
        generators.push_back({"rope_seed_generator_" + size + "_0", {"island_level_rev_1", "island_level_rev_14"}});
        generators.push_back({"cloth_seed_generator_" + size + "_0", {"island_level_rev_2"}});
        generators.push_back({"iron_seed_generator_" + size + "_0", {"island_level_rev_4"}});
        generators.push_back({"wheat_seed_generator_" + size + "_0", {"island_level_rev_10"}});
        generators.push_back({"salt_seed_generator_" + size + "_0", {"island_level_rev_9"}});
    }
    return generators;
}

void DataMigratorBlock0_23_0to0_23_1::Execute() {
    MigrateResources(GetMigratorTiledData());
    EnableInventoryUI();
}

void DataMigratorBlock0_23_0to0_23_1::MigrateResources(const SeedGenerators& generators) {
    for (const auto& [objectId, levelIds] : generators) {
        for (const std::string& levelId : levelIds) {
            const Ref<RuntimeLevelData> level = runtimeLevelDataService->GetRuntimeLevelData(levelId);
            if (!level) {
                continue;
            }
            RemoveResourceContainersOnCooldown(*level);
            // The record's own id is preferred as the key, and the id used for loading steps in
            // when that is empty.
            runtimeLevelDataService->SaveRuntimeLevelData(level->levelId.empty() ? levelId : level->levelId, level,
                                                          /*flush=*/false);
        }
    }
}

void DataMigratorBlock0_23_0to0_23_1::RemoveResourceContainersOnCooldown(RuntimeLevelData& runtimeLevelData) {
    for (const char* type : {WOOD_RAW_HARVESTED, ROPE_RAW_HARVESTED, CLOTH_RAW_HARVESTED, IRON_RAW_HARVESTED,
                             SALT_RAW_HARVESTED, WHEAT_RAW_HARVESTED}) {
        RemoveResourceContainerOnCooldown(runtimeLevelData, type);
    }
}

// Removes at most one container per call and looks only at the first of its type. With two visits
// to a level, up to two of a type can go.
void DataMigratorBlock0_23_0to0_23_1::RemoveResourceContainerOnCooldown(
    RuntimeLevelData& runtimeLevelData, const std::string& harvestedContainerObjectType) {
    auto& objects = runtimeLevelData.runtimeGridObjects;
    const Ref<RuntimeGridObjectData> container = Lists::FindFirst(
        objects, [&](const auto& object) { return object && object->typeId == harvestedContainerObjectType; });
    // A container whose remaining time is 0, or whose timer is disabled, stays.
    if (container && container->timedCommEnabled && container->remainingTime > 0) {
        Lists::RemoveFirst(objects, container);
    }
}

void DataMigratorBlock0_23_0to0_23_1::EnableInventoryUI() {
    const Ref<RuntimeProgressionData> progression = StoredProgressionData();
    const Ref<RuntimePlayerData> player = StoredPlayerData();
    // The check on enabledUI keeps a second run from adding the button twice.
    if (!progression || !player || !Lists::Contains(progression->visitedZoneLevels, FIRST_ZONE_ID) ||
        Lists::Contains(player->enabledUI, INVENTORY_BUTTON)) {
        return;
    }
    player->enabledUI.push_back(INVENTORY_BUTTON);
}

}  // namespace brinehold
