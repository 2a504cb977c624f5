/*
 * Answers lookups of grid objects, tiles, clouds, hints, HUD rows, item types, camp buildings and
 * off-grid parts. Four grid object tables are joined into one GridObjectIndex on first use, kept
 * in `gridObjects`, and searched by id, by type and level, or by the type of the contained object.
 * The remaining queries read their rows from `tables` directly. For off-grid parts, a live entity
 * in the game context can lead to its own row and from there to the row one level lower.
 */
#include "app/base/constants/DataKeys.h"
#include "data/queries/DataProviderSystem.h"
#include "data/queries/GridObjectIndex.h"
#include "data/queries/StaticTables.h"
#include "data/records/economy/ItemTypeData.h"
#include "data/records/island/CampBuildingsData.h"
#include "data/records/island/CloudData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/island/LockedGridObjectData.h"
#include "data/records/island/OffGridObjectData.h"
#include "data/records/island/TileObjectData.h"
#include "data/records/presentation/SceneObjectHUDData.h"
#include "data/records/progression/HintData.h"
#include "entities/Contexts.h"
#include "platform/core/Lists.h"

namespace brinehold {

const std::vector<Ref<GridObjectData>>& DataProviderSystem::GetAllShipGridObjectData() {
    return tables->Rows<GridObjectDataRoot>(Constants::DB_KEY_SHIP_GRID_OBJECT_DATA_ROOT);
}

// Builds the index on the first call and returns the same one afterwards. It holds the rows as
// they were at that moment, so after the tables are replaced `gridObjects` has to be emptied
// before new rows can show up here.
const GridObjectIndex& DataProviderSystem::GridObjects() {
    if (!gridObjects) {
        auto index = std::make_unique<GridObjectIndex>();
        // The order of these calls sets the precedence, since the index keeps the first row for an
        // id. An id found in both the resource and the ship table resolves to the resource row.
        index->Add(tables->Rows<GridObjectDataRoot>(Constants::DB_KEY_RESOURCE_GRID_OBJECT_DATA_ROOT));
        index->Add(tables->Rows<GridObjectDataRoot>(Constants::DB_KEY_CHEST_GRID_OBJECT_DATA_ROOT));
        index->Add(tables->Rows<GridObjectDataRoot>(Constants::DB_KEY_EQUIPMENT_GRID_OBJECT_DATA_ROOT));
        index->Add(tables->Rows<GridObjectDataRoot>(Constants::DB_KEY_SHIP_GRID_OBJECT_DATA_ROOT));
        // The index is stored only once it is complete. If reading a table throws, `gridObjects`
        // stays empty and the next call starts again instead of using a partial index.
        gridObjects = std::move(index);
    }
    return *gridObjects;
}

// Returns a copy of the list, so a caller may sort or filter it without disturbing the index, at
// the cost of copying every entry on each call.
std::vector<Ref<GridObjectData>> DataProviderSystem::CombinedGridObjectData() {
    return GridObjects().All();
}

Ref<GridObjectData> DataProviderSystem::GetGridObjectData(const std::string& objectId) {
    return GridObjects().WithId(objectId);
}

Ref<GridObjectData> DataProviderSystem::GetGridObjectDataWithTypeAndLevel(const std::string& typeId, int level) {
    return GridObjects().WithTypeAndLevel(typeId, level);
}

// Several rows may share a type and a level and differ only in what they contain. This is why the
// whole bucket is searched here, while the plain lookup by type and level looks at its first row
// alone.
Ref<GridObjectData> DataProviderSystem::GetGridObjectDataWithContainTypeId(const std::string& typeId,
                                                                           const std::string& containObjectTypeId,
                                                                           int level) {
    return Lists::FindFirst(GridObjects().AllWithTypeAndLevel(typeId, level), [&](const Ref<GridObjectData>& holder) {
        // `containObject` is an object id, but the caller asks for a type, so the contained
        // object's own row is fetched to compare its type. A holder with an empty or unknown
        // `containObject` yields null and is passed over.
        const Ref<GridObjectData> held = GetGridObjectData(holder->containObject);
        return held && held->typeId == containObjectTypeId;
    });
}

Ref<TileObjectData> DataProviderSystem::GetTileObjectData(const std::string& objectId) {
    return tables->Find<TileObjectDataRoot>(Constants::DB_KEY_TILE_OBJECT_DATA_ROOT, &TileObjectData::objectId,
                                            objectId);
}

Ref<TileObjectData> DataProviderSystem::GetTileObjectDataByFootprintId(int footprintId) {
    return tables->Scan<TileObjectDataRoot>(Constants::DB_KEY_TILE_OBJECT_DATA_ROOT, &TileObjectData::footprintId,
                                            footprintId);
}

Ref<LockedGridObjectData> DataProviderSystem::GetLockedGridObjectData(const std::string& objectId) {
    return tables->Find<LockedGridObjectsDataRoot>(Constants::DB_KEY_LOCKED_GRID_OBJECTS_DATA_ROOT,
                                                   &LockedGridObjectData::objectId, objectId);
}

// The key is the id of the grid object that the cloud row refers to, matched against
// `gridObjectId`.
Ref<CloudData> DataProviderSystem::GetCloudData(const std::string& objectId) {
    return tables->Find<CloudDataRoot>(Constants::DB_KEY_STAR_CLOUD_ROOT_DATA, &CloudData::gridObjectId, objectId);
}

Ref<HintData> DataProviderSystem::GetHintData(const std::string& itemId) {
    return tables->Find<HintsDataRoot>(Constants::DB_KEY_HINTS_DATA_ROOT, &HintData::ItemId, itemId);
}

Ref<SceneObjectHUDData> DataProviderSystem::GetSceneObjectHUDData(const std::string& objectId) {
    return tables->Find<SceneObjectHUDDataRoot>(Constants::DB_KEY_GAME_OBJECTS_HUD_DATA_ROOT,
                                                &SceneObjectHUDData::objectId, objectId);
}

const std::vector<Ref<SceneObjectHUDData>>& DataProviderSystem::GetAllSceneObjectHUDData() {
    return tables->Rows<SceneObjectHUDDataRoot>(Constants::DB_KEY_GAME_OBJECTS_HUD_DATA_ROOT);
}

const std::vector<Ref<ItemTypeData>>& DataProviderSystem::GetAllItemTypeData() {
    return tables->Rows<ItemTypeDataRoot>(Constants::DB_KEY_ITEM_TYPES_DATA_ROOT);
}

Ref<ItemTypeData> DataProviderSystem::GetItemTypeDataByItemType(const std::string& itemType) {
    return tables->Find<ItemTypeDataRoot>(Constants::DB_KEY_ITEM_TYPES_DATA_ROOT, &ItemTypeData::itemType, itemType);
}

bool DataProviderSystem::IsInventoryItemType(const std::string& itemType) {
    Ref<ItemTypeData> itemTypeData;
    return IsInventoryItemType(itemType, itemTypeData);
}

// `itemTypeData` is overwritten in every case. It is null for an unknown type, but it holds the
// row when the type exists and merely isn't stored in the inventory, so a false result doesn't
// imply a null row.
bool DataProviderSystem::IsInventoryItemType(const std::string& itemType, Ref<ItemTypeData>& itemTypeData) {
    itemTypeData = GetItemTypeDataByItemType(itemType);
    return itemTypeData && itemTypeData->isInventoryStored;
}

const std::vector<Ref<CampBuildingsData>>& DataProviderSystem::GetCampBuildingConfig() {
    return tables->Rows<CampBuildingsDataRoot>(Constants::DB_KEY_CAMP_BUILDINGS_CONFIG_ROOT);
}

Ref<OffGridObjectData> DataProviderSystem::GetOffGridObject(const std::string& objectId) {
    return tables->Find<OffGridObjectDataRoot>(Constants::DB_KEY_OFF_GRID_DATA_ROOT, &OffGridObjectData::objectId,
                                               objectId);
}

// Narrows the table to the type first and then takes a row with the level from what is left; null
// means that no row has both.
Ref<OffGridObjectData> DataProviderSystem::GetOffGridObject(const std::string& typeId, int level) {
    const auto& parts = tables->Rows<OffGridObjectDataRoot>(Constants::DB_KEY_OFF_GRID_DATA_ROOT);
    return Lists::FindFirst(Lists::Where(parts, Having(&OffGridObjectData::typeId, typeId)),
                            Having(&OffGridObjectData::level, level));
}

// The level plays no part here, so with several rows of a type the caller can't count on getting a
// particular one.
Ref<OffGridObjectData> DataProviderSystem::GetFirstFindOffGridType(const std::string& typeId) {
    return tables->Scan<OffGridObjectDataRoot>(Constants::DB_KEY_OFF_GRID_DATA_ROOT, &OffGridObjectData::typeId,
                                               typeId);
}

// Steps from a part to the row of the same type one level lower: a part of level 3 leads to level
// 2. For level 0 it looks for level -1, which gives null unless the table has such a row.
Ref<OffGridObjectData> DataProviderSystem::GetCompletedOrderOffGridObjectDataForId(const std::string& objectId) {
    const Ref<OffGridObjectData> part = GetOffGridObject(objectId);
    return part ? GetOffGridObject(part->typeId, part->level - 1) : nullptr;
}

Ref<OffGridObjectData> DataProviderSystem::CurrentActiveOffGridDataForType(const std::string& type) {
    for (const Ref<GameEntity>& part : Contexts::sharedInstance().game.GetEntities(offGridShipPartMatcher)) {
        if (part->typeId() == type) {
            // The first entity of the type decides. If its lower row doesn't exist, the result is
            // null and no further entity is tried.
            return GetCompletedOrderOffGridObjectDataForId(part->objectId());
        }
    }
    return nullptr;
}

}  // namespace brinehold
