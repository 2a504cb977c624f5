/*
 * Rewrites raw-resource objects on two fixed islands, changing id and type together so that they
 * keep matching. Both islands go through the same routine, which differs only in the level key,
 * the kind names and the id converter passed in. Once converted, an object no longer matches the
 * old kind, so a second run would leave it alone.
 */
#include "migrations/DataMigratorBlock0_18_1to0_18_2.h"

#include "data/records/save/RuntimeGridObjectData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "island/persistence/RuntimeLevelDataService.h"

namespace brinehold {

namespace {

// Harvested and unharvested ids lead to the same new id: iron_raw_2 and iron_raw_harvested_2 both
// become salt_raw_2. Any other id, including an unknown one, falls back to tier 0.
std::string ConvertTier(const std::string& id, const std::string& oldPrefix, const std::string& newPrefix) {
    for (const std::string tier : {"1", "2"}) {
        if (id == oldPrefix + "_raw_" + tier || id == oldPrefix + "_raw_harvested_" + tier) {
            return newPrefix + "_raw_" + tier;
        }
    }
    return newPrefix + "_raw_0";
}

}  // namespace

std::string DataMigratorBlock0_18_1to0_18_2::IronToSaltIdConverter(const std::string& id) {
    return ConvertTier(id, "iron", "salt");
}

std::string DataMigratorBlock0_18_1to0_18_2::ClothToWheatIdConverter(const std::string& id) {
    return ConvertTier(id, "cloth", "wheat");
}

// The argument is a converted object id, not an island key; whatever is not tier 1 or 2 yields 3.
int DataMigratorBlock0_18_1to0_18_2::ValueForLevel(const std::string& levelId) {
    if (levelId == "salt_raw_1" || levelId == "wheat_raw_1") {
        return 6;
    }
    if (levelId == "salt_raw_2" || levelId == "wheat_raw_2") {
        return 12;
    }
    return 3;
}

void DataMigratorBlock0_18_1to0_18_2::Execute() {
    MigrateNewBuildings();
}

void DataMigratorBlock0_18_1to0_18_2::MigrateNewBuildings() {
    ConvertIsland(SALT_ISLAND_KEY, "iron_raw", "salt_raw", &IronToSaltIdConverter);
    ConvertIsland(WHEAT_ISLAND_KEY, "cloth_raw", "wheat_raw", &ClothToWheatIdConverter);
}

void DataMigratorBlock0_18_1to0_18_2::ConvertIsland(const std::string& levelId, const std::string& oldKind,
                                                    const std::string& newKind,
                                                    std::string (*convert)(const std::string&)) {
    const Ref<RuntimeLevelData> level = runtimeLevelDataService->GetRuntimeLevelData(levelId);
    if (!level) {
        return;
    }
    for (const Ref<RuntimeGridObjectData>& object : level->runtimeGridObjects) {
        if (!object) {
            continue;
        }
        if (object->typeId == oldKind + "_harvested") {
            // The id is converted before the amount is looked up, because the lookup knows only
            // the new ids: iron_raw_harvested_2 becomes salt_raw_2 and so holds 12.
            object->id = convert(object->id);
            object->timedCommEnabled = false;
            object->remainingTime = 0;
            object->maxTime = 0;
            object->typeId = newKind;
            object->containedAmount = ValueForLevel(object->id);
        } else if (object->typeId == oldKind) {
            // An unharvested object keeps its amount and timers; only its id and type change.
            object->id = convert(object->id);
            object->typeId = newKind;
        }
    }
    runtimeLevelDataService->SaveRuntimeLevelData(levelId, level, /*flush=*/false);
}

}  // namespace brinehold
