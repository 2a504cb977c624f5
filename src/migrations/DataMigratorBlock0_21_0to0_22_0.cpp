/*
 * Applies three map changes to the saved level records: old fort levels are gathered into one
 * letter and deleted, the ship deck is shifted as a whole, and up to three wonders are placed in
 * the camp. Ground for a wonder is cleared cell by cell, where the size table and the set of
 * important ids together decide whether an occupant is mailed or trades places with another
 * object. Records that are absent are passed over.
 */
#include "migrations/DataMigratorBlock0_21_0to0_22_0.h"

#include "data/records/save/RuntimeGridObjectData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/store/DatabaseService.h"
#include "island/maps/TILED_DataProvider.h"
#include "island/maps/TiledLevelData.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "migrations/DataMigratorBlock0_16_2to0_17_0.h"
#include "platform/core/Lists.h"

namespace brinehold {

namespace {

constexpr char FirstSeaZone[] = "zone_level_1_rev";
constexpr char CampIsland[] = "camp_island_level";

}  // namespace

// Covers the same seventeen numbers as GetFortLevelIds. These ids remove the forts from the sea
// zone and those delete their levels, so the two lists must change together.
DataMigratorBlock0_21_0to0_22_0::Ids DataMigratorBlock0_21_0to0_22_0::GetFortIds() {
    return {"island_rev_3",  "island_rev_5",  "island_rev_7",  "island_rev_12", "island_rev_16", "island_rev_17",
            "island_rev_18", "island_rev_21", "island_rev_22", "island_rev_23", "island_rev_24", "island_rev_26",
            "island_rev_27", "island_rev_28", "island_rev_29", "island_rev_32", "island_rev_34"};
}

DataMigratorBlock0_21_0to0_22_0::Ids DataMigratorBlock0_21_0to0_22_0::GetFortLevelIds() {
    return {"island_level_rev_3",  "island_level_rev_16", "island_level_rev_17", "island_level_rev_18",
            "island_level_rev_34", "island_level_rev_7",  "island_level_rev_26", "island_level_rev_27",
            "island_level_rev_28", "island_level_rev_29", "island_level_rev_32", "island_level_rev_5",
            "island_level_rev_12", "island_level_rev_21", "island_level_rev_22", "island_level_rev_23",
            "island_level_rev_24"};
}

DataMigratorBlock0_21_0to0_22_0::Ids DataMigratorBlock0_21_0to0_22_0::FortGridObjectBlacklistMailFilter() {
    return {"unlocked_fort_loot_chest_0", "locked_fort_loot_chest_0",   "unlocked_fort_loot_chest_1",
            "locked_fort_loot_chest_1",   "unlocked_fort_loot_chest_2", "locked_fort_loot_chest_2"};
}

DataMigratorBlock0_21_0to0_22_0::Sizes DataMigratorBlock0_21_0to0_22_0::GetNonSingleCellObjectSizes() {
    Sizes sizes;
    // The mail blacklist doubles as the list of 3x3 chests, so an id added there also gets a
    // footprint here.
    for (const std::string& chest : FortGridObjectBlacklistMailFilter()) {
        sizes[chest] = {3, 3};
    }
    sizes["salvage_building"] = {1, 2};
    sizes["trade_fleet_0"] = {1, 2};
    sizes["shop_0"] = {2, 1};
    for (const char* id :
         {"black_market_0", "crew_fusion_building_0", "fleet_building_0", "quest_building_3", "market_0"}) {
        sizes[id] = {2, 2};
    }
    // A 1x1 entry covers the same cell as no entry at all, but being in the table still counts:
    // such an object is never picked as a filler, and it is mailed rather than moved even if it is
    // important.
    for (const char* id : {"trade_rope", "trade_cloth", "trade_wood"}) {
        sizes[id] = {1, 1};
    }
    for (const std::string wonder : {"blast_wonder_", "impact_wonder_", "pierce_wonder_"}) {
        for (const std::string& tier : MigrationUtils::NumberedIds(wonder, 0, 3)) {
            sizes[tier] = {2, 2};
        }
    }
    return sizes;
}

DataMigratorBlock0_21_0to0_22_0::IdSet DataMigratorBlock0_21_0to0_22_0::GetImportantObjectsIds() {
    // The camp's important objects as the crew-fusion block knew them, and what the camp has gained since.
    const auto& earlier = DataMigratorBlock0_16_2to0_17_0::ImportantObjectIds();
    // Copied into a set of its own, so the additions below leave the earlier block's list
    // untouched and duplicates collapse.
    IdSet ids(earlier.begin(), earlier.end());
    ids.insert({PIERCE_WONDER_ID, IMPACT_WONDER_ID, BLAST_WONDER_ID, "mail_building_0"});
    const Ids traders = MigrationUtils::NumberedIds("dynamic_trader_", 0, 2);
    ids.insert(traders.begin(), traders.end());
    return ids;
}

void DataMigratorBlock0_21_0to0_22_0::Execute() {
    MigrateStrongholds();
    MigrateShipLevelData();
    SpawnWonders();
}

void DataMigratorBlock0_21_0to0_22_0::MigrateStrongholds() {
    const Ids fortIds = GetFortIds();
    const Ids fortLevelIds = GetFortLevelIds();
    const Ids blacklist = FortGridObjectBlacklistMailFilter();
    const Ref<RuntimePlayerData> player = StoredPlayerData();

    // The zone and the player are checked separately: without a zone record the fort levels below
    // are still emptied, and without a player the zone is still cleaned.
    if (const Ref<RuntimeLevelData> zone = runtimeLevelDataService->GetRuntimeLevelData(FirstSeaZone)) {
        if (player) {
            player->autoInvadeIslandsRemainingTimes.clear();
        }
        std::erase_if(zone->runtimeZoneObjects,
                      [&](const auto& object) { return object && Lists::Contains(fortIds, object->id); });
        runtimeLevelDataService->SaveRuntimeLevelData(FirstSeaZone, zone, /*flush=*/false);
    }

    // One letter gathers the contents of all the fort levels, so it is created before the loop and
    // sent after it. Within the loop a level must be read before it is deleted.
    MigrationUtils::MailPart mail = MigrationUtils::CreateObjectsMailMessage();
    for (const std::string& levelId : fortLevelIds) {
        if (const Ref<RuntimeLevelData> level = runtimeLevelDataService->GetRuntimeLevelData(levelId)) {
            for (const auto& object : level->runtimeGridObjects) {
                if (object && !Lists::Contains(blacklist, object->id)) {
                    MigrationUtils::AddObjectsToMailMessage(mail, object->id, 1);
                }
            }
        }
        // Also without a record: a copy may still wait in the cloud.
        runtimeLevelDataService->DeleteRuntimeLevelData(levelId);
    }
    MigrationUtils::SendObjectsToMail(mail, "migrator_Forts");

    if (player) {
        // Set whatever the old values were, so neither field can still name a fort level deleted
        // above.
        player->previousLevelId = CampIsland;
        player->previousIslandLevelId = CampIsland;
    }
}

// Moves every object on the deck by the same offset, which keeps the layout around the ship
// intact. Once the ship stands on the map's anchor, running this again gives an offset of zero.
void DataMigratorBlock0_21_0to0_22_0::MigrateShipLevelData() {
    const Ref<RuntimePlayerData> player = StoredPlayerData();
    if (!player || player->currentShipLevelId.empty()) {
        return;
    }
    const std::string shipLevelId = player->currentShipLevelId;
    const Ref<RuntimeLevelData> deck = runtimeLevelDataService->GetRuntimeLevelData(shipLevelId);
    if (!deck) {
        return;
    }
    IntVector2 savedAnchor;
    // The save marks the ship by its type, while the map marks it by an object id that starts with
    // SHIP_TYPE_PREFIX, hence the two different searches.
    if (const auto ship = Lists::FindFirst(deck->runtimeGridObjects,
                                           [](const auto& object) { return object && object->typeId == "ship"; })) {
        savedAnchor = {ship->x, ship->y};
    }
    // Without a map there is nowhere to move the deck to; shifting it would only pile it into a corner.
    const Ref<TiledLevelData> map = tiledDataProvider->GetGridObjects(shipLevelId);
    if (!map) {
        return;
    }
    IntVector2 mapAnchor;
    for (const auto& [cell, tile] : map->objectDictionary) {
        if (tile.objectId.starts_with(SHIP_TYPE_PREFIX)) {
            mapAnchor = cell;
            break;
        }
    }
    // With the ship saved at (4, 5) and drawn at (6, 4), the offset is (2, -1), and a crate at (3,
    // 5) goes to (5, 4).
    const int dx = mapAnchor.x - savedAnchor.x;
    const int dy = mapAnchor.y - savedAnchor.y;
    for (const auto& object : deck->runtimeGridObjects) {
        if (object) {
            object->x += dx;
            object->y += dy;
        }
    }
    runtimeLevelDataService->SaveRuntimeLevelData(shipLevelId, deck, /*flush=*/false);
}

void DataMigratorBlock0_21_0to0_22_0::SpawnWonders() {
    const Ref<RuntimeLevelData> camp = runtimeLevelDataService->GetRuntimeLevelData(CampIsland);
    if (!camp) {
        return;
    }
    const IdSet important = GetImportantObjectsIds();
    const Sizes sizes = GetNonSingleCellObjectSizes();
    const Ref<RuntimeProgressionData> progression = StoredProgressionData();
    if (progression) {
        // The level must be above the number given: the first wonder needs level 9, not 8. The
        // first cell of each row has the lowest x and y and becomes the wonder's position, from
        // which its 2x2 footprint covers the other three.
        const std::vector<Wonder> wonders = {
            {PIERCE_WONDER_ID, 8, "camp_cloud_2", {{1, 10}, {2, 10}, {1, 11}, {2, 11}}, "migrator_pierceWonderMail"},
            {IMPACT_WONDER_ID, 12, "camp_cloud_6", {{6, 7}, {7, 7}, {6, 8}, {7, 8}}, "migrator_impactWonderMail"},
            {BLAST_WONDER_ID, 14, "camp_cloud_8", {{9, 6}, {10, 6}, {9, 7}, {10, 7}}, "migrator_blastWonderMail"},
        };
        for (const Wonder& wonder : wonders) {
            SpawnWonder(*camp, progression->pirateLevel, wonder, important, sizes);
        }
    }
    runtimeLevelDataService->SaveRuntimeLevelData(CampIsland, camp, /*flush=*/false);
}

// Does nothing if the wonder already stands, so a repeated run neither places it twice nor clears
// its ground again.
void DataMigratorBlock0_21_0to0_22_0::SpawnWonder(RuntimeLevelData& camp, int pirateLevel, const Wonder& wonder,
                                                  const IdSet& important, const Sizes& sizes) {
    // A cloud still standing means the player has not reached that corner yet.
    if (pirateLevel <= wonder.pirateLevelAbove || MigrationUtils::DoesGridObjectExist(camp, wonder.cloudId) ||
        MigrationUtils::DoesGridObjectExist(camp, wonder.id)) {
        return;
    }
    MigrationUtils::MailPart mail = MigrationUtils::CreateObjectsMailMessage();
    // The cells are cleared before the wonder is created; otherwise the search for an occupant
    // could find the new wonder on its own first cell.
    for (const IntVector2 cell : wonder.cells) {
        EmptyCellBySendingObjectsToMailBox(camp, cell, important, sizes, mail);
    }
    MigrationUtils::CreateBasicRuntimeObject(camp, wonder.cells.front().x, wonder.cells.front().y, wonder.id, "wonder");
    MigrationUtils::SendObjectsToMail(mail, wonder.mailTemplate);
}

// The upper bounds are exclusive: a 2x2 object at (6, 7) covers x 6 to 7 and y 7 to 8. An object
// missing from the table fills just its own cell.
bool DataMigratorBlock0_21_0to0_22_0::IsInCell(const RuntimeGridObjectData& object, IntVector2 cell,
                                               const Sizes& sizes) {
    const auto size = sizes.find(object.id);
    if (size == sizes.end()) {
        return object.x == cell.x && object.y == cell.y;
    }
    return cell.x >= object.x && cell.x < object.x + size->second.x && cell.y >= object.y &&
           cell.y < object.y + size->second.y;
}

// Handles the first occupant found in the cell. An object that spans several cells is removed and
// mailed at the first one that meets it, so the later cells do not mail it a second time.
void DataMigratorBlock0_21_0to0_22_0::EmptyCellBySendingObjectsToMailBox(RuntimeLevelData& level, IntVector2 cell,
                                                                         const IdSet& important, const Sizes& sizes,
                                                                         MigrationUtils::MailPart& mail) {
    const Ref<RuntimeGridObjectData> occupant = Lists::FindFirst(
        level.runtimeGridObjects, [&](const auto& object) { return object && IsInCell(*object, cell, sizes); });
    if (!occupant) {
        return;
    }
    // Dead land itself is not mailed, only what it buries. This comes before the checks on id,
    // which would put the covering object in the letter instead.
    if (MigrationUtils::IsDeadLand(*occupant)) {
        Lists::RemoveFirst(level.runtimeGridObjects, occupant);
        if (!occupant->deadLandContainedGridObject.empty()) {
            MigrationUtils::AddObjectsToMailMessage(mail, occupant->deadLandContainedGridObject, 1);
        }
        return;
    }
    if (MigrationUtils::IsTypeCloud(occupant->typeId)) {
        return;
    }
    // The size table outweighs importance, because the swap below only deals in single cells: a
    // large important object would not fit where a small filler stood.
    if (sizes.contains(occupant->id) || !important.contains(occupant->id)) {
        Lists::RemoveFirst(level.runtimeGridObjects, occupant);
        MigrationUtils::AddObjectsToMailMessage(mail, occupant->id, 1);
        return;
    }
    ReplaceSingleCellGridObjectWithNonImportantObject(level, *occupant, important, sizes, mail);
}

// The important object takes the filler's cell and the filler goes into the letter. That cell may
// itself be due for clearing: an object moved from (1, 10) to (2, 10) is found again when (2, 10)
// is handled and moves once more.
void DataMigratorBlock0_21_0to0_22_0::ReplaceSingleCellGridObjectWithNonImportantObject(
    RuntimeLevelData& level, RuntimeGridObjectData& importantObject, const IdSet& important, const Sizes& sizes,
    MigrationUtils::MailPart& mail) {
    const Ref<RuntimeGridObjectData> filler = GetSingleCellNonImportantObjectId(level, important, sizes);
    if (!filler) {
        // Nowhere to put it: the corner of the island keeps it safe until the player moves it.
        importantObject.x = 0;
        importantObject.y = 0;
        return;
    }
    importantObject.x = filler->x;
    importantObject.y = filler->y;
    Lists::RemoveFirst(level.runtimeGridObjects, filler);
    MigrationUtils::AddObjectsToMailMessage(mail, filler->id, 1);
}

// Takes the first match in list order, wherever it stands on the level. Clouds are ruled out by
// type and by id, and important objects are ruled out so that one is never mailed to make room for
// another.
Ref<RuntimeGridObjectData> DataMigratorBlock0_21_0to0_22_0::GetSingleCellNonImportantObjectId(
    const RuntimeLevelData& level, const IdSet& important, const Sizes& sizes) {
    return Lists::FindFirst(level.runtimeGridObjects, [&](const Ref<RuntimeGridObjectData>& object) {
        return object && !important.contains(object->id) && !MigrationUtils::IsTypeCloud(object->typeId) &&
               object->id.find("cloud") == std::string::npos && !sizes.contains(object->id) &&
               !MigrationUtils::IsDeadLand(*object) && !MigrationUtils::IsShopObject(*object);
    });
}

}  // namespace brinehold
