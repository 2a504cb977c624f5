/*
 * Places the objects of the new island layouts into saved levels and converts saved times to UTC.
 * The cell tables are written as short strings, which TableOf turns into MigratorTiledData;
 * walking such a table yields the unlocked cells per object and level. OnTheMap then drops cells
 * without ground, SpawnRuntimeObjects puts the object down, and the level is saved without a
 * flush. What has to go to the mailbox gathers in a mail part that each step sends once at its
 * end. Resource generators take one more step, since their level depends on the player's pirate
 * level.
 */
#include "migrations/DataMigratorBlock0_24_2to0_25_0.h"

#include <sstream>

#include "app/base/constants/DataKeys.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/save/RuntimeGridObjectData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimePlayerMessageData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/store/DatabaseService.h"
#include "island/maps/TILED_DataProvider.h"
#include "island/maps/TILED_Map.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/core/Lists.h"

namespace brinehold {

namespace {

// A store key is "runtime_" followed by the level id, so this prefix selects the levels whose id
// starts with "island".
constexpr char IslandKeyPrefix[] = "runtime_island";
// Shared by MigrateIslandClouds and MigrateIRGNodes, which each send their own mail part under it.
constexpr char IRGMailTemplate[] = "migrator_IRG";

/// One object on one level: its cells as "x y cloud" separated by commas, the cloud left out where none covers it.
struct Row {
    const char* objectId;
    const char* levelId;
    const char* cells;
};

// From "10 8 camp_cloud_8, 12 5 camp_cloud_9" the split at commas gives two cells, and reading
// with >> skips the blank after the comma. The first becomes x 10, y 8 under camp_cloud_8. For "5
// 1" the third read finds nothing, cloudId stays empty and the cell is added with an empty list of
// clouds.
MigratorTiledData TableOf(const std::vector<Row>& rows) {
    MigratorTiledData table;
    for (const Row& row : rows) {
        std::stringstream cells(row.cells);
        std::string cell;
        while (std::getline(cells, cell, ',')) {
            std::stringstream parts(cell);
            int x = 0;
            int y = 0;
            std::string cloudId;
            parts >> x >> y >> cloudId;
            table.AddObjectPosition(row.objectId, row.levelId, x, y,
                                    cloudId.empty() ? MigrationUtils::Ids{} : MigrationUtils::Ids{cloudId});
        }
    }
    return table;
}

// The converters of the new layouts.
const std::vector<Row> FurnaceRows = {
    {"T1_converter_2_broken", "camp_island_level",
     "10 8 camp_cloud_8, 12 5 camp_cloud_9, 7 12 camp_cloud_11, 12 10 camp_cloud_15, 11 15 camp_cloud_17, 14 8 "
     "camp_cloud_20, 19 5 camp_cloud_23, 24 4 camp_cloud_27, 16 14 camp_cloud_29, 19 11 camp_cloud_32, 2 19 "
     "camp_cloud_35, 22 7 camp_cloud_39, 20 13 camp_cloud_41, 7 17 camp_cloud_44, 11 18 camp_cloud_47, 6 24 "
     "camp_cloud_53, 12 24 camp_cloud_56, 17 16 camp_cloud_59, 24 17 camp_cloud_63"},
    {"T1_converter_2_broken", "island_level_rev_1", "6 7 camp_cloud_5, 7 9 camp_cloud_6, 14 2 camp_cloud_23"},
    {"T1_converter_2_broken", "island_level_rev_0",
     "4 6 camp_cloud_9, 4 11 camp_cloud_21, 11 8 camp_cloud_33, 12 11 camp_cloud_41"},
    {"T1_converter_2_broken", "island_level_rev_2",
     "4 5 camp_cloud_3, 9 2 camp_cloud_6, 6 8 camp_cloud_22, 9 12 camp_cloud_39"},
    {"T1_converter_2_broken", "island_level_rev_10", "2 7 camp_cloud_13"},
    {"T1_converter_2_lvl_0", "island_level_rev_10",
     "4 7 camp_cloud_22, 0 10 camp_cloud_34, 6 11 camp_cloud_42, 2 14 camp_cloud_49"},
    {"T1_converter_2_lvl_0", "island_level_rev_13", "9 0 camp_cloud_17, 9 8 camp_cloud_38, 12 14 camp_cloud_53"},
    {"T1_converter_2_lvl_0", "island_level_rev_14", "5 3 camp_cloud_18, 13 7 camp_cloud_39, 1 13 camp_cloud_54"},
};
// One cloud may cover cells of several tables: on island_level_rev_0, camp_cloud_9 lies over 3 6
// here and over 4 6 in FurnaceRows. A changed cloud id therefore has to be looked up in the other
// tables too.
const std::vector<Row> WorkshopRows = {
    {"T1_converter_1_broken", "camp_island_level",
     "7 13 camp_cloud_12, 13 12 camp_cloud_16, 15 4 camp_cloud_18, 17 3 camp_cloud_21, 19 2 camp_cloud_24, 15 10 "
     "camp_cloud_28, 17 13 camp_cloud_30, 1 15 camp_cloud_33, 5 15 camp_cloud_36, 23 9 camp_cloud_40, 21 14 "
     "camp_cloud_42, 9 18 camp_cloud_45, 11 16 camp_cloud_48, 4 24 camp_cloud_52, 8 23 camp_cloud_54, 16 16 "
     "camp_cloud_57, 20 20 camp_cloud_60, 24 19 camp_cloud_64, 16 23 camp_cloud_66"},
    {"T1_converter_1_broken", "island_level_rev_1",
     "1 5 camp_cloud_2, 3 6 camp_cloud_3, 3 7 camp_cloud_4, 1 12 camp_cloud_15, 11 7 camp_cloud_32, 8 13 "
     "camp_cloud_40"},
    {"T1_converter_1_broken", "island_level_rev_0",
     "7 4 camp_cloud_6, 3 6 camp_cloud_9, 3 7 camp_cloud_14, 2 11 camp_cloud_22, 14 8 camp_cloud_34, 8 13 "
     "camp_cloud_42"},
    {"T1_converter_1_broken", "island_level_rev_2", "3 7 camp_cloud_7, 2 11 camp_cloud_23, 2 14 camp_cloud_40"},
    {"T1_converter_1_broken", "island_level_rev_10", "3 6 camp_cloud_14"},
    {"T1_converter_1_lvl_0", "island_level_rev_10",
     "12 1 camp_cloud_23, 9 8 camp_cloud_35, 8 11 camp_cloud_43, 4 14 camp_cloud_50"},
    {"T1_converter_1_lvl_0", "island_level_rev_13", "2 5 camp_cloud_18, 6 9 camp_cloud_39, 13 12 camp_cloud_54"},
    {"T1_converter_1_lvl_0", "island_level_rev_14", "9 1 camp_cloud_17, 11 7 camp_cloud_38, 9 11 camp_cloud_53"},
};
// A level may appear under two object ids, as each row stands for one object on one level. On
// island_level_rev_0 the cell 6 14 gets the lvl_0 object, while the four cells of the other row
// get the broken one.
const std::vector<Row> BakeryRows = {
    {"T2_converter_4_broken", "camp_island_level",
     "11 8 camp_cloud_10, 9 10 camp_cloud_13, 13 15 camp_cloud_17, 12 0 camp_cloud_19, 17 5 camp_cloud_22, 21 1 "
     "camp_cloud_25, 15 14 camp_cloud_29, 18 13 camp_cloud_31, 1 17 camp_cloud_34, 5 16 camp_cloud_37, 24 12 "
     "camp_cloud_43, 9 20 camp_cloud_46, 1 20 camp_cloud_49, 9 23 camp_cloud_55, 15 19 camp_cloud_58, 22 16 "
     "camp_cloud_61, 14 23 camp_cloud_65, 17 24 camp_cloud_67"},
    {"T2_converter_4_broken", "island_level_rev_1",
     "4 8 camp_cloud_7, 5 10 camp_cloud_10, 9 2 camp_cloud_20, 8 11 camp_cloud_37"},
    {"T2_converter_4_broken", "island_level_rev_0",
     "6 8 camp_cloud_17, 3 9 camp_cloud_20, 12 4 camp_cloud_27, 12 9 camp_cloud_35"},
    {"T2_converter_4_broken", "island_level_rev_2",
     "3 2 camp_cloud_0, 1 7 camp_cloud_5, 9 5 camp_cloud_11, 10 9 camp_cloud_28"},
    {"T2_converter_4_broken", "island_level_rev_10", "0 4 camp_cloud_9"},
    {"T2_converter_4_lvl_0", "island_level_rev_0", "6 14 camp_cloud_43"},
    {"T2_converter_4_lvl_0", "island_level_rev_10",
     "2 8 camp_cloud_21, 6 8 camp_cloud_32, 10 10 camp_cloud_41, 13 12 camp_cloud_51"},
    {"T2_converter_4_lvl_0", "island_level_rev_13", "4 5 camp_cloud_19, 0 10 camp_cloud_40, 13 13 camp_cloud_55"},
    {"T2_converter_4_lvl_0", "island_level_rev_14", "5 4 camp_cloud_19, 8 8 camp_cloud_40, 2 12 camp_cloud_55"},
};

// The resource nodes: the cells the new layouts fix, then those our own island maps hold.
const std::vector<Row> WoodNodeRows = {
    {"wood_resource_node_0", "camp_island_level", "7 2 camp_cloud_4, 19 3 camp_cloud_24, 7 4 camp_cloud_5"},
    {"wood_resource_node_0", "island_level_rev_1", "5 1, 4 2"},
    {"wood_resource_node_0", "island_level_rev_2", "1 0, 3 1"},
    {"wood_resource_node_0", "island_level_rev_14", "7 2"},
    {"wood_resource_node_2", "camp_island_level", "22 24 camp_cloud_69"},
    {"wood_resource_node_2", "island_level_rev_4",
     "12 2 camp_cloud_20, 7 5 camp_cloud_8_UI, 8 9 camp_cloud_32, 14 12 camp_cloud_51, 6 13 camp_cloud_44"},
    {"wood_resource_node_2", "island_level_rev_6", "7 5 camp_cloud_22"},
    {"wood_resource_node_2", "island_level_rev_36", "8 4 camp_cloud_94"},
};
// The rows of iron_resource_node_0 name no cloud, so their cells carry an empty cloud list. Cloud
// ids are passed on exactly as written, including an ending such as _UI.
const std::vector<Row> IronNodeRows = {
    {"iron_resource_node_0", "island_level_rev_0", "1 0, 2 1"},
    {"iron_resource_node_0", "island_level_rev_9", "1 0"},
    {"iron_resource_node_0", "island_level_rev_13", "7 2"},
    {"iron_resource_node_2", "camp_island_level", "23 22 camp_cloud_70"},
    {"iron_resource_node_2", "island_level_rev_4",
     "5 5 camp_cloud_7_UI, 9 5 camp_cloud_19, 6 9 camp_cloud_31, 13 11 camp_cloud_50, 3 13 camp_cloud_43_UI"},
    {"iron_resource_node_2", "island_level_rev_36", "5 4 camp_cloud_92"},
};
const std::vector<Row> ClothNodeRows = {
    {"cloth_resource_node_0", "island_level_rev_1", "3 0, 3 1"},
    {"cloth_resource_node_0", "island_level_rev_10", "7 2"},
    {"cloth_resource_node_2", "camp_island_level", "19 24 camp_cloud_67"},
    {"cloth_resource_node_2", "island_level_rev_4",
     "13 3 camp_cloud_25_UI, 3 8 camp_cloud_13, 0 12 camp_cloud_37, 14 14 camp_cloud_52"},
    {"cloth_resource_node_2", "island_level_rev_36", "6 5 camp_cloud_93"},
};

// GetNodeIDFromLevel completes these ids. Each level id here also needs a column in
// GetIRGMigratorData, or the lookup gives 0 and no generator is placed at pirate levels 5 to 52.
// The clouds on rev_1 and rev_2 are the ones that MigrateIslandClouds lays again.
const std::vector<Row> GeneratorRows = {
    {"rope_island_resource_generator", "island_level_rev_0", "6 0 camp_cloud_1"},
    {"rope_island_resource_generator", "island_level_rev_10", "1 0"},
    {"wheat_island_resource_generator", "island_level_rev_1", "0 3 camp_cloud_2"},
    {"wheat_island_resource_generator", "island_level_rev_13", "0 0"},
    {"salt_island_resource_generator", "island_level_rev_2", "0 3 camp_cloud_3"},
    {"salt_island_resource_generator", "island_level_rev_14", "0 0"},
};

}  // namespace

// Both lists go unchanged into every SpawnRuntimeObjects call of this block, so an id added here
// affects converters, nodes, generators and clouds alike.
DataMigratorBlock0_24_2to0_25_0::DataMigratorBlock0_24_2to0_25_0()
    : itemsToIgnore{"mail_building_0",
                    "fleet_building_0",
                    "blast_wonder_0",
                    "blast_wonder_1",
                    "blast_wonder_2",
                    "blast_wonder_3",
                    "impact_wonder_0",
                    "impact_wonder_1",
                    "impact_wonder_2",
                    "impact_wonder_3",
                    "pierce_wonder_0",
                    "pierce_wonder_1",
                    "pierce_wonder_2",
                    "pierce_wonder_3",
                    "camp_quest_building_0",
                    "camp_quest_building_1",
                    "fisherman_skul_bone_building",
                    "unlocked_camp_chest"},
      itemsToReplace{"rock_obstacle_0",
                     "rock_obstacle_1",
                     "rock_obstacle_2",
                     "rock_obstacle_3",
                     "rock_obstacle_0_reward",
                     "rock_obstacle_1_reward",
                     "rock_obstacle_2_reward",
                     "rock_obstacle_3_reward",
                     "quick_travel_island_rock_0",
                     "rock_iron",
                     "grid_dig_loot_0"} {
    using MigrationUtils::NumberedIds;
    // The ids carry two numbers, so the outer call builds stems such as "T1_sink_0_lvl_" and the
    // inner one appends the second number, giving for example "T1_sink_0_lvl_0".
    for (const std::string tier : {"T1_sink_", "T2_sink_"}) {
        for (const std::string& sink : NumberedIds(tier, 0, 2, "_lvl_")) {
            Lists::AddRange(itemsToIgnore, NumberedIds(sink, 0, 2));
        }
    }
    Lists::AddRange(itemsToIgnore, NumberedIds("dynamic_trader_", 0, 2));
    Lists::AddRange(itemsToIgnore, {"black_market_0", "shop_0", "market_0", "trade_rope", "trade_cloth", "trade_wood"});
    Lists::AddRange(itemsToIgnore, NumberedIds("dock_", 0, 7));
    itemsToIgnore.push_back("salvage_building");
}

// Like the getters below, this parses its rows anew on each call and returns a table of its own,
// so a caller may change the result without touching the rows.
MigratorTiledData DataMigratorBlock0_24_2to0_25_0::GetMigratorFurnaceTiledData() {
    return TableOf(FurnaceRows);
}

MigratorTiledData DataMigratorBlock0_24_2to0_25_0::GetMigratorWorkshopTiledData() {
    return TableOf(WorkshopRows);
}

MigratorTiledData DataMigratorBlock0_24_2to0_25_0::GetMigratorBakeryTiledData() {
    return TableOf(BakeryRows);
}

MigratorTiledData DataMigratorBlock0_24_2to0_25_0::GetWoodResourceNodesMigratorTiledData() {
    return TableOf(WoodNodeRows);
}

MigratorTiledData DataMigratorBlock0_24_2to0_25_0::GetIronResourceNodesMigratorTiledData() {
    return TableOf(IronNodeRows);
}

MigratorTiledData DataMigratorBlock0_24_2to0_25_0::GetClothResourceNodesMigratorTiledData() {
    return TableOf(ClothNodeRows);
}

MigratorTiledData DataMigratorBlock0_24_2to0_25_0::GetMigratorResourceGeneratorTiledData() {
    return TableOf(GeneratorRows);
}

DataMigratorBlock0_24_2to0_25_0::IRGLevels DataMigratorBlock0_24_2to0_25_0::GetIRGMigratorData() {
    // Each row: the first and last pirate level it covers, then the levels on rev_0, rev_10, rev_1, rev_13 and
    // rev_14 alike, and rev_2. Level 13 shares level 12's row: a row of zeros there would withhold generators from
    // players who have already cleared their cells.
    struct Span {
        int from;
        int to;
        int rev0;
        int rev10;
        int rev1;
        int rev13and14;
        int rev2;
    };
    // The spans must join without gaps or overlaps: a missing pirate level would read as 0 in the
    // lookup, and of two overlapping spans the later would overwrite the earlier. They run from 5
    // to 52, the range that GetIRGLevelFromPirateLevel looks up. The row for 10 reads as level 3
    // on rev_0, 2 on rev_1, 1 on rev_2 and none on rev_10, rev_13 and rev_14.
    static constexpr Span spans[] = {
        {5, 6, 0, 0, 0, 0, 0},        {7, 7, 1, 0, 0, 0, 0},   {8, 8, 2, 0, 0, 0, 0},   {9, 9, 2, 0, 1, 0, 0},
        {10, 10, 3, 0, 2, 0, 1},      {11, 11, 3, 0, 3, 0, 2}, {12, 13, 3, 0, 3, 0, 3}, {14, 14, 4, 0, 4, 0, 4},
        {15, 16, 4, 4, 4, 0, 4},      {17, 17, 5, 4, 5, 0, 5}, {18, 18, 5, 5, 5, 1, 5}, {19, 21, 5, 5, 5, 5, 5},
        {22, 27, 6, 6, 6, 6, 6},      {28, 34, 7, 7, 7, 7, 7}, {35, 42, 8, 8, 8, 8, 8}, {43, 51, 9, 9, 9, 9, 9},
        {52, 52, 10, 10, 10, 10, 10},
    };
    IRGLevels levels;
    for (const Span& span : spans) {
        for (int pirateLevel = span.from; pirateLevel <= span.to; ++pirateLevel) {
            levels[pirateLevel] = {{"island_level_rev_0", span.rev0},        {"island_level_rev_10", span.rev10},
                                   {"island_level_rev_1", span.rev1},        {"island_level_rev_13", span.rev13and14},
                                   {"island_level_rev_14", span.rev13and14}, {"island_level_rev_2", span.rev2}};
        }
    }
    return levels;
}

// Answers 0 for "no generator", which MigrateIRGNodes relies on to skip the island. Pirate level
// 12 gives 3 for island_level_rev_2 but 0 for island_level_rev_13, and an island without a column
// also gives 0.
int DataMigratorBlock0_24_2to0_25_0::GetIRGLevelFromPirateLevel(int pirateLevel, const std::string& islandLevelId,
                                                                const IRGLevels& data) {
    if (pirateLevel < 5) {
        return 0;
    }
    // From here on the answer is 10 for whatever island id is passed, as the table is not
    // consulted. This bound and the last span belong together: rows added beyond 52 would have no
    // effect unless it moves as well.
    if (pirateLevel >= 53) {
        return 10;
    }
    const auto row = data.find(pirateLevel);
    if (row == data.end()) {
        return 0;
    }
    const auto level = row->second.find(islandLevelId);
    return level == row->second.end() ? 0 : level->second;
}

// Level 3 with "rope_island_resource_generator" gives "rope_island_resource_generator_3".
std::string DataMigratorBlock0_24_2to0_25_0::GetNodeIDFromLevel(int level, const std::string& baseId) {
    return baseId + "_" + std::to_string(level);
}

// Compares whole ids, so "camp_cloud_2" does not match "camp_cloud_20". Null entries in the grid
// are passed over.
bool DataMigratorBlock0_24_2to0_25_0::ContainsGridObject(const std::vector<Ref<RuntimeGridObjectData>>& gridObjects,
                                                         const std::string& objectId) {
    return Lists::Any(gridObjects, [&](const auto& object) { return object && object->id == objectId; });
}

// The times come first, so the loop over the player's messages meets just those that were there
// before this block sent any letter. The tables follow one after another on the same islands, and
// each call of MigrateResources sends its mail under its own template.
void DataMigratorBlock0_24_2to0_25_0::Execute() {
    MigrateDateTime();
    MigrateIslandClouds();
    MigrateResources(GetMigratorFurnaceTiledData(), "migrator_Furnace");
    MigrateResources(GetMigratorWorkshopTiledData(), "migrator_Workshop");
    MigrateResources(GetMigratorBakeryTiledData(), "migrator_Bakery");
    MigrateResources(GetWoodResourceNodesMigratorTiledData(), "migrator_Wood_Nodes");
    MigrateResources(GetIronResourceNodesMigratorTiledData(), "migrator_Iron_Nodes");
    MigrateResources(GetClothResourceNodesMigratorTiledData(), "migrator_Cloth_Nodes");
    MigrateIRGNodes();
}

void DataMigratorBlock0_24_2to0_25_0::MigrateDateTime() {
    // The keys first: storing a record while walking the store would change what is walked.
    std::vector<std::string> islandKeys;
    for (const auto& [key, entry] : databaseService->GetAllPersistData()) {
        if (key.starts_with(IslandKeyPrefix)) {
            islandKeys.push_back(key);
        }
    }
    for (const std::string& key : islandKeys) {
        // Cuts off "runtime_" and not the whole prefix, which would take "island" with it:
        // "runtime_island_level_rev_0" becomes "island_level_rev_0", the id the level service
        // expects.
        const std::string levelId = key.substr(std::string_view("runtime_").size());
        if (const Ref<RuntimeLevelData> level = runtimeLevelDataService->GetRuntimeLevelData(levelId)) {
            level->date = level->date.ToUniversalTime();
            runtimeLevelDataService->SaveRuntimeLevelData(levelId, level, /*flush=*/false);
        }
    }

    const Ref<RuntimePlayerData> player = StoredPlayerData();
    // Without a player record the island dates above are still converted; what is skipped is the
    // deck and the player's own times.
    if (!player) {
        return;
    }
    // The walk over the keys finds a level by the "island" at the start of its id, so a deck with
    // another kind of id has to be fetched through the player record.
    if (!player->currentShipLevelId.empty()) {
        if (const Ref<RuntimeLevelData> deck =
                runtimeLevelDataService->GetRuntimeLevelData(player->currentShipLevelId)) {
            deck->date = deck->date.ToUniversalTime();
        }
    }
    player->lastSessionDate = player->lastSessionDate.ToUniversalTime();
    player->pvpLastMatchTime = player->pvpLastMatchTime.ToUniversalTime();
    // The end time is optional: an unset one must not be dereferenced and stays unset.
    if (player->starterPackEndTime) {
        player->starterPackEndTime = player->starterPackEndTime->ToUniversalTime();
    }
    for (const auto& message : player->messages) {
        if (message) {
            message->timestamp = message->timestamp.ToUniversalTime();
        }
    }
}

void DataMigratorBlock0_24_2to0_25_0::MigrateIslandClouds() {
    // One mail part serves both islands, so whatever the clouds push out on either of them is sent
    // together.
    MigrationUtils::MailPart mail = MigrationUtils::CreateObjectsMailMessage();
    SpawnIslandClouds("island_level_rev_1", "camp_cloud_2", mail);
    SpawnIslandClouds("island_level_rev_2", "camp_cloud_3", mail);
    MigrationUtils::SendObjectsToMail(mail, IRGMailTemplate);
}

void DataMigratorBlock0_24_2to0_25_0::SpawnIslandClouds(const std::string& levelId, const std::string& cloudId,
                                                        MigrationUtils::MailPart& mail) {
    const Ref<RuntimeLevelData> level = runtimeLevelDataService->GetRuntimeLevelData(levelId);
    // Only where the player has not cleared that fog yet: the generator's corner goes back under it.
    if (!level || !ContainsGridObject(level->runtimeGridObjects, cloudId)) {
        return;
    }
    // The four cells form a square of x 0 to 1 and y 3 to 4. It includes 0 3, where GeneratorRows
    // puts the generator under this same cloud id, so the cloud ids passed in by
    // MigrateIslandClouds must agree with that table.
    MigrationUtils::SpawnRuntimeObjects(*dataProviderSystem, *level, cloudId, {{0, 3}, {1, 3}, {0, 4}, {1, 4}},
                                        itemsToIgnore, &mail, itemsToReplace);
    runtimeLevelDataService->SaveRuntimeLevelData(levelId, level, /*flush=*/false);
}

std::vector<IntVector2> DataMigratorBlock0_24_2to0_25_0::OnTheMap(const std::string& levelId,
                                                                  const std::vector<IntVector2>& cells) {
    // The tables were drawn for larger islands than some of ours: a cell without ground could hold nothing, and
    // loading the level would find an object with no cell to stand on.
    if (dataProviderSystem->GetDataPath(levelId).empty()) {
        return {};
    }
    const Ref<TILED_Layer> ground = tiledDataProvider->GetMapLayer(levelId, Constants::DB_KEY_LAYER_TILED_TILE);
    const IntVector2 size = tiledDataProvider->GetMapSize(levelId);
    if (!ground) {
        return {};
    }
    return Lists::Where(cells, [&](IntVector2 cell) {
        // The layer is stored row by row: on a map 16 cells wide, cell 3 2 has index 2 * 16 + 3 =
        // 35.
        const int index = cell.y * size.x + cell.x;
        // The index alone cannot tell whether a cell is on the map: with a width of 16, cell 16 0
        // would get index 16, which belongs to cell 0 1. Hence x and y are checked on their own,
        // and all bounds come before the read. In Tiled's layer data a 0 means that no tile is
        // set.
        return cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y && index < std::ssize(ground->data) &&
               ground->data.at(index) != 0;
    });
}

// The mail part is created outside the walk and sent after it, so objects displaced on several
// islands are gathered under one template. A level with two rows in a table, such as
// island_level_rev_10 in FurnaceRows, can be handled more than once, and each time it is saved
// with what was placed so far.
void DataMigratorBlock0_24_2to0_25_0::MigrateResources(const MigratorTiledData& table,
                                                       const std::string& mailTemplate) {
    MigrationUtils::MailPart mail = MigrationUtils::CreateObjectsMailMessage();
    table.IterateUnlockedObjectPositions(*runtimeLevelDataService, [&](const MigratorTiledItemData& item) {
        MigrationUtils::SpawnRuntimeObjects(*dataProviderSystem, *item.runtimeLevelData, item.objectId,
                                            OnTheMap(item.levelId, item.unlockedPositions), itemsToIgnore, &mail,
                                            itemsToReplace);
        runtimeLevelDataService->SaveRuntimeLevelData(item.levelId, item.runtimeLevelData, /*flush=*/false);
    });
    MigrationUtils::SendObjectsToMail(mail, mailTemplate);
}

void DataMigratorBlock0_24_2to0_25_0::MigrateIRGNodes() {
    const Ref<RuntimeProgressionData> progression = StoredProgressionData();
    // Without a progression record there is no pirate level to derive a generator level from, so
    // no generator is placed and no mail is sent.
    if (!progression) {
        return;
    }
    const int pirateLevel = progression->pirateLevel;
    const IRGLevels levels = GetIRGMigratorData();
    MigrationUtils::MailPart mail = MigrationUtils::CreateObjectsMailMessage();
    // The table is a temporary that lives until the end of this full statement, so it outlasts the
    // walk and every call of the lambda.
    GetMigratorResourceGeneratorTiledData().IterateUnlockedObjectPositions(
        *runtimeLevelDataService, [&](const MigratorTiledItemData& item) {
            const int generatorLevel = GetIRGLevelFromPirateLevel(pirateLevel, item.levelId, levels);
            // Leaves before spawning, as an id ending in "_0" would be built otherwise, and the
            // level is not saved. At pirate level 9 the island rev_0 can get
            // rope_island_resource_generator_2 and rev_1 wheat_island_resource_generator_1, while
            // the other four islands of the table end here.
            if (generatorLevel == 0) {
                return;
            }
            MigrationUtils::SpawnRuntimeObjects(
                *dataProviderSystem, *item.runtimeLevelData, GetNodeIDFromLevel(generatorLevel, item.objectId),
                OnTheMap(item.levelId, item.unlockedPositions), itemsToIgnore, &mail, itemsToReplace);
            runtimeLevelDataService->SaveRuntimeLevelData(item.levelId, item.runtimeLevelData, /*flush=*/false);
        });
    MigrationUtils::SendObjectsToMail(mail, IRGMailTemplate);
}

}  // namespace brinehold
