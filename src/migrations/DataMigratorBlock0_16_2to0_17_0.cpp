/*
 * Repairs the camp level in two independent steps, each with its own conditions. The first removes
 * surplus quest, fisherman and chest objects, and needs a camp the player has visited. The second
 * makes room for the crew-fusion building and places it, and needs a high enough level and a
 * cleared cloud. Both edit the camp's list of grid objects, where an object's place is just its x
 * and y, so moving one means rewriting those two numbers. The static helpers keep no state apart
 * from the set of important ids, which is why the next camp block can call them with a larger set.
 */
#include "migrations/DataMigratorBlock0_16_2to0_17_0.h"

#include "data/queries/DataProviderSystem.h"
#include "data/records/save/RuntimeGridObjectData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/store/DatabaseService.h"
#include "data/versions/MigrationUtils.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/core/Lists.h"
#include "progression/tutorial/TutorialService.h"

namespace brinehold {

namespace {

constexpr char CampIsland[] = "camp_island_level";
constexpr char CloudType[] = "cloud";
// Level 6 loses all copies of the tidied objects, while level 7 keeps one of each group.
constexpr int TidyLevel = 7;
// The test is a strict less-than, so level 12 itself already gets the building.
constexpr int CrewFusionLevel = 12;

DataMigratorBlock0_16_2to0_17_0::IdSet BuildImportantObjectIds() {
    using MigrationUtils::NumberedIds;
    // Ids that stand alone are listed by name, and families that differ by a number, tier or
    // rarity are generated. An id absent from this set counts as ordinary and may be deleted to
    // free a cell.
    DataMigratorBlock0_16_2to0_17_0::IdSet ids = {"black_market_0",
                                                  "camp_quest_building_0",
                                                  "camp_quest_building_1",
                                                  "shop_0",
                                                  "market_0",
                                                  "trade_rope",
                                                  "trade_cloth",
                                                  "trade_wood",
                                                  "salvage_building",
                                                  "fisherman_skul_bone_building"};
    const auto add = [&](const std::vector<std::string>& more) { ids.insert(more.begin(), more.end()); };
    add(NumberedIds("dock_", 0, 7));
    for (const std::string chest : {"wooden", "silver", "gold", "epic", "legendary", "challenge"}) {
        add({"locked_chest_" + chest, "unlocked_chest_" + chest});
    }
    for (const std::string state : {"locked_", "unlocked_"}) {
        add(NumberedIds(state + "chest_crew_", 0, 2));
        add(NumberedIds(state + "chest_premium_", 0, 2));
        add(NumberedIds(state + "equip_chest_premium_rarity_", 0, 4));
        add(NumberedIds(state + "chest_thief_", 0, 3));
        add({state + "chest_premium_island", state + "daily_chest"});
    }
    add({"unlocked_equip_chest_quest_0", "unlocked_equip_chest_quest_1", "unlocked_shop_item_chest",
         "unlocked_camp_chest", "unlocked_chest_trade_items"});
    add(NumberedIds("unlocked_tutorial_chest_", 0, 5));
    add({"wood_rope_crate", "market_crate_0", "crate_expedition", "crate_skull_bone", "crate_dynamic_trade",
         "crate_plant_0", "depot_crate"});
    add(NumberedIds("crate_", 0, 5));
    for (const std::string tier : {"_lvl_0", "_lvl_1", "_lvl_2"}) {
        for (const std::string kind :
             {"T1_converter_", "T1_converter_crate_", "T1_sink_", "T2_sink_", "T1_sink_crate_", "T2_sink_crate_"}) {
            add(NumberedIds(kind, 0, 2, tier));
        }
        add(NumberedIds("T1_resource_", 0, 3, tier));
        add(NumberedIds("T2_resource_", 0, 3, tier));
    }
    add(NumberedIds("T1_converter_", 0, 3, "_broken"));
    add({"artifact_1_0", "artifact_1_1", "artifact_2_0", "artifact_2_1", "artifact_3_0", "artifact_3_1",
         "worker_cage_key", "worker_cage_key_piece_0", "worker_cage_key_piece_1", "worker_cage_tap_0", "worker_cage_0",
         "pet_egg_0", "pet_egg_1", "pet_egg_cracked_0"});
    for (const std::string pet : {"bird_pet_", "sea_pet_", "shell_pet_"}) {
        add(NumberedIds(pet, 0, 2));
    }
    for (const std::string weapon :
         {"0", "1", "2", "aoe_0", "aoe_1", "aoe_2", "paoe_0", "paoe_1", "paoe_2", "trail_0", "trail_1", "trail_2"}) {
        add(NumberedIds("weapon_" + weapon + "_rarity_", 0, 4));
    }
    // The inner call yields prefixes such as resist_1_rarity_, and the loop body numbers each of
    // those in turn, giving resist_1_rarity_0 and its siblings.
    for (const std::string& resist : NumberedIds("resist_", 0, 2, "_rarity_")) {
        add(NumberedIds(resist, 0, 4));
    }
    add({"weapon_1_rarity_0_tutorial", "locked_weapon_paoe_1_rarity_2", "locked_weapon_aoe_0_rarity_2",
         "locked_weapon_paoe_2_rarity_2", "locked_weapon_trail_1_rarity_3", "locked_weapon_aoe_2_rarity_3"});
    return ids;
}

/// Keeps the first object whose id is in the group and removes every later one.
void KeepFirstOf(std::vector<Ref<RuntimeGridObjectData>>& objects, const std::vector<std::string>& group) {
    // The flag is captured by reference because the algorithm may copy the lambda; a flag held
    // inside it could be lost with a copy. Null entries and ids outside the group are kept and
    // leave the flag alone.
    bool seen = false;
    std::erase_if(objects, [&](const Ref<RuntimeGridObjectData>& object) {
        if (!object || !Lists::Contains(group, object->id)) {
            return false;
        }
        const bool duplicate = seen;
        seen = true;
        return duplicate;
    });
}

}  // namespace

const DataMigratorBlock0_16_2to0_17_0::IdSet& DataMigratorBlock0_16_2to0_17_0::ImportantObjectIds() {
    // Built on the first call and shared from then on. A caller that needs more ids must copy the
    // set first, as the next camp block does.
    static const IdSet ids = BuildImportantObjectIds();
    return ids;
}

bool DataMigratorBlock0_16_2to0_17_0::IsImportantObject(const std::string& id) {
    return ImportantObjectIds().contains(id);
}

bool DataMigratorBlock0_16_2to0_17_0::ContainsGridObject(
    const std::vector<Ref<RuntimeGridObjectData>>& runtimeGridObjects, const std::string& objectId) {
    return Lists::Any(runtimeGridObjects, [&](const auto& object) { return object && object->id == objectId; });
}

void DataMigratorBlock0_16_2to0_17_0::EmptyCell(RuntimeLevelData& runtimeLevelData, int x, int y,
                                                const IdSet& importantObjectIds) {
    // Only the first object listed at the cell is considered. If that one is a cloud, the cell is
    // left as it is, and an empty cell needs no work.
    const Ref<RuntimeGridObjectData> object = Lists::FindFirst(
        runtimeLevelData.runtimeGridObjects, [&](const auto& each) { return each && each->x == x && each->y == y; });
    if (!object || object->typeId == CloudType) {
        return;
    }
    if (importantObjectIds.contains(object->id)) {
        // The object itself survives: it is given other coordinates, which frees this cell just as
        // a removal would.
        ReplaceWithNonImportantObject(runtimeLevelData, *object, importantObjectIds);
        return;
    }
    Lists::RemoveFirst(runtimeLevelData.runtimeGridObjects, object);
}

void DataMigratorBlock0_16_2to0_17_0::ReplaceWithNonImportantObject(RuntimeLevelData& runtimeLevelData,
                                                                    RuntimeGridObjectData& importantObject,
                                                                    const IdSet& importantObjectIds) {
    // The choice follows list order, not distance. Clouds are excluded by type and also by id, and
    // shop objects are spared although their ids may be missing from the set. The object being
    // moved cannot pick itself, since its own id is in the set.
    const Ref<RuntimeGridObjectData> candidate =
        Lists::FindFirst(runtimeLevelData.runtimeGridObjects, [&](const Ref<RuntimeGridObjectData>& each) {
            return each && !importantObjectIds.contains(each->id) && each->typeId != CloudType &&
                   each->id.find(CloudType) == std::string::npos && !MigrationUtils::IsShopObject(*each);
        });
    if (!candidate) {
        // Nothing may give up its place; the corner is the one cell a camp always keeps free.
        importantObject.x = 0;
        importantObject.y = 0;
        return;
    }
    // With an important chest at (1, 8) and the first ordinary object at (4, 3), the chest moves
    // to (4, 3), that object is removed and (1, 8) is free.
    importantObject.x = candidate->x;
    importantObject.y = candidate->y;
    Lists::RemoveFirst(runtimeLevelData.runtimeGridObjects, candidate);
}

Ref<RuntimeGridObjectData> DataMigratorBlock0_16_2to0_17_0::GetCrewFusionBuilding() {
    const auto building = MakeRef<RuntimeGridObjectData>();
    // These coordinates are the lowest of the two-by-two block, (1, 8) to (2, 9), that the
    // migration clears before placing the building.
    building->x = 1;
    building->y = 8;
    building->id = "crew_fusion_building_0";
    building->typeId = "crew_fusion";
    return building;
}

void DataMigratorBlock0_16_2to0_17_0::Execute() {
    if (const Ref<RuntimeProgressionData> progression = StoredProgressionData()) {
        const Ref<RuntimeLevelData> camp = runtimeLevelDataService->GetRuntimeLevelData(CampIsland);
        // Level data alone is not enough: the camp must also be on the visited list before its
        // objects are touched.
        if (camp && Lists::Contains(progression->visitedIslands, CampIsland)) {
            TidyCamp(*camp, *progression);
        }
    }
    MigrateCrewFusionBuilding();
}

void DataMigratorBlock0_16_2to0_17_0::TidyCamp(RuntimeLevelData& camp, const RuntimeProgressionData& progression) {
    auto& objects = camp.runtimeGridObjects;
    const std::vector<std::string> chests = {"unlocked_camp_chest", "locked_daily_chest"};
    // Every copy goes at this stage, not just the surplus ones, and the return keeps the tutorial
    // and the discovered item below for higher levels.
    if (progression.pirateLevel < TidyLevel) {
        for (const std::string id :
             {"camp_quest_building_0", "fisherman_skul_bone_building", "unlocked_camp_chest", "locked_daily_chest"}) {
            std::erase_if(objects, [&](const auto& object) { return object && object->id == id; });
        }
        return;
    }
    KeepFirstOf(objects, {"camp_quest_building_0"});
    KeepFirstOf(objects, {"fisherman_skul_bone_building"});
    // Both chest ids form one group, so a single chest remains between them. A list holding
    // locked_daily_chest, unlocked_camp_chest and locked_daily_chest keeps only the first of the
    // three.
    KeepFirstOf(objects, chests);
    tutorialService->ForceCompleteTutorial("tut_heal_dead_land", /*flush=*/false);
    // The parameter is const, so the item is added through the stored record, which the caller has
    // already found to be present.
    StoredProgressionData()->discoveredItems.push_back("land_healer_0");
}

void DataMigratorBlock0_16_2to0_17_0::MigrateCrewFusionBuilding() {
    const Ref<RuntimeProgressionData> progression = StoredProgressionData();
    if (!progression || progression->pirateLevel < CrewFusionLevel) {
        return;
    }
    const Ref<RuntimeLevelData> camp = runtimeLevelDataService->GetRuntimeLevelData(CampIsland);
    // While this cloud is still on the camp, its area has not been opened and no building is
    // placed there.
    if (!camp || ContainsGridObject(camp->runtimeGridObjects, "camp_cloud_5")) {
        return;
    }
    // The cells are cleared one after another, so an object may move twice. If one at (1, 8) takes
    // the place of an ordinary object at (2, 9), the last turn finds it there and moves it on.
    for (const auto& [x, y] : {std::pair{1, 8}, {1, 9}, {2, 8}, {2, 9}}) {
        EmptyCell(*camp, x, y, ImportantObjectIds());
    }
    const Ref<RuntimeGridObjectData> building = GetCrewFusionBuilding();
    // The building must go in after the clearing: its id is not in the set used here, so the turn
    // for (1, 8) would treat it as ordinary and remove it.
    camp->runtimeGridObjects.insert(camp->runtimeGridObjects.begin(), building);
    dataProviderSystem->Discover(building->id);
    runtimeLevelDataService->SaveRuntimeLevelData(CampIsland, camp, /*flush=*/false);
}

}  // namespace brinehold
