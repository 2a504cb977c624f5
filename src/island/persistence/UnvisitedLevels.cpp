// The operations of `LevelPersistentSystem` that build a record from a map.

#include "analytics/errors/ErrorReporting.h"
#include "app/base/LogWrapper.h"
#include "app/base/constants/CommandTypes.h"
#include "app/base/constants/DataKeys.h"
#include "commands/rewards/RewardService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/economy/LootData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/sea/ZoneMapData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/LootHolderComponent.h"
#include "entities/components/ObjectComponents.h"
#include "entities/factory/EntityFactory.h"
#include "island/grid/GridLayout.h"
#include "island/loading/CrewObjectLoaderSystem.h"
#include "island/loading/GridLevelObjectsLoaderSystem.h"
#include "island/maps/TILED_DataProvider.h"
#include "island/persistence/LevelPersistentSystem.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/core/Numbers.h"
#include "sea/loading/ZoneLevelObjectsLoaderSystem.h"

namespace brinehold {

void LevelPersistentSystem::SaveLevel(const std::string& levelId, bool forceSave) {
    if (levelId == runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId) {
        SavePlayerCurrentLevel(forceSave);
        return;
    }
    // An existing record is never rebuilt, since that would undo what has happened on the level.
    // This way out also skips the flush, even with `forceSave`.
    if (!dataProvider->GetLevelDetailsData(levelId) || runtimeLevelDataService->GetRuntimeLevelData(levelId)) {
        return;
    }
    const Ref<RuntimeLevelData> level = RecordToRewrite(levelId);
    // Has to follow `RecordToRewrite`, which clears the flag. The helpers below read `levelId`
    // from the record, which that call has set too.
    level->isBuiltFromMap = true;
    if (tiledDataProvider->GetMapLayer(levelId, Constants::DB_KEY_LAYER_TILED_OBJECTS)) {
        AddGridObjectsOfMap(*level);
    }
    for (const auto& [cell, crewId] : tiledDataProvider->TILED_ReadCrew(levelId)) {
        level->runtimeCrewObjectData.push_back(crewObjectLoaderSystem->BuildCrewObjectData({cell, crewId}));
    }
    AddZoneObjectsOfMap(*level);
    runtimeLevelDataService->SaveRuntimeLevelData(levelId, level);
    if (forceSave) {
        FlushDatabase();
        LogWrapper::DebugLog("[{0}] complete force save for file: {1}", LogName, levelId);
    }
}

// Writes at most one record per cell, by what lies on top: a cloud hides dead land, and dead land
// hides an object. If a cell has all three, just the cloud is written; with dead land and an
// object, the dead land is written and carries the object's id.
void LevelPersistentSystem::AddGridObjectsOfMap(RuntimeLevelData& level) {
    const auto add = [&](IntVector2 cell, const TILED_TilesetItemProperty& tile, const std::string& contained) {
        const Ref<RuntimeGridObjectData> record = CreateRuntimeGridObjectData({cell, tile});
        // One tile that cannot be created is reported and left out; the rest of the map is still
        // recorded.
        if (!record) {
            ErrorReporting::RecordException(
                "RuntimeGridObjectDataNullException",
                "Could not create a runtime grid object for object id " + tile.objectId + ".");
            return;
        }
        record->deadLandContainedGridObject = contained;
        level.runtimeGridObjects.push_back(record);
    };
    const Ref<TiledLevelData> map = tiledDataProvider->GetGridObjects(level.levelId);
    for (const auto& [cell, cloud] : map->cloudDictionary) {
        add(cell, cloud, "");
    }
    for (const auto& [cell, deadLand] : map->deadLandDictionary) {
        if (!map->cloudDictionary.contains(cell)) {
            // `GetOr` gives a default entry for a cell without an object, so bare dead land needs
            // no case of its own.
            add(cell, deadLand, map->objectDictionary.GetOr(cell).objectId);
        }
    }
    for (const auto& [cell, object] : map->objectDictionary) {
        if (!map->cloudDictionary.contains(cell) && !map->deadLandDictionary.contains(cell)) {
            add(cell, object, "");
        }
    }
}

void LevelPersistentSystem::AddZoneObjectsOfMap(RuntimeLevelData& level) {
    const std::vector<Ref<ZoneMapData>> areas = dataProvider->GetZoneMapDataByZone(level.levelId);
    // A level without areas gets no zone objects at all, not even those of the boundary layer.
    if (areas.empty()) {
        return;
    }
    const auto addAll = [&](const TILED_DataProvider::LayerObjects& objects, const std::string& layerId) {
        for (const auto& [objectId, placements] : objects) {
            for (const auto& [tile, place] : placements) {
                // Map places are fractional and records go by cell, so a place at 4.9 lands on
                // cell 5.
                const IntVector2 cell(Numbers::RoundToInt(place.x), Numbers::RoundToInt(place.y));
                level.runtimeZoneObjects.push_back(
                    CreateRuntimeZoneObjectData({cell, objectId}, level.levelId, layerId));
            }
        }
    };
    const auto clouds = tiledDataProvider->GetLayerObjects(level.levelId, Constants::DB_KEY_LAYER_TILED_CLOUDS);
    const int pirateLevel = runtimeProgressionDataService->GetRuntimeProgressionData()->pirateLevel;
    for (const Ref<ZoneMapData>& area : areas) {
        // An area opens at its own level: with an area of level 5, a pirate of level 5 gets its
        // real objects, and one of level 4 gets its cloud.
        if (area->pirateLevel <= pirateLevel) {
            addAll(tiledDataProvider->GetLayerObjects(level.levelId, area->layerId), area->layerId);
        } else {
            // Takes just this area's cloud from the shared cloud layer but files it under the
            // area's layer id, as the objects would be. If the layer has no such cloud, nothing is
            // added.
            addAll({{area->areaCloudId, clouds.GetOr(area->areaCloudId)}}, area->layerId);
        }
    }
    const std::string boundary = Constants::DB_KEY_LAYER_TILED_BOUNDARY;
    // Added whatever the pirate's level is.
    addAll(tiledDataProvider->GetLayerObjects(level.levelId, boundary), boundary);
}

Ref<RuntimeGridObjectData> LevelPersistentSystem::CreateRuntimeGridObjectData(
    const std::pair<IntVector2, TILED_TilesetItemProperty>& objectData) {
    const auto& [cell, tile] = objectData;
    // A temporary entity without a view lets the record come from the same builder that live
    // objects use, so the two kinds of record do not drift apart.
    const Ref<GameEntity> blank = entityFactory->CreateGridObject(tile.objectId, tile.level, /*includeView=*/false);
    if (!blank) {
        return nullptr;
    }
    // Has to come before the record is built, so that the builder sees the entity with its loot.
    GenerateLootForBlankGridObject(blank);
    const Ref<RuntimeGridObjectData> record = gridLevelObjectsLoader->BuildRuntimeGridObjectData(blank);
    blank->Destroy();
    // The blank was never put on the grid, so its place comes from the map and is written after
    // the builder has run.
    record->x = cell.x;
    record->y = cell.y;
    return record;
}

void LevelPersistentSystem::GenerateLootForBlankGridObject(const Ref<GameEntity>& blankGridObject) {
    if (!blankGridObject->hasCommand()) {
        return;
    }
    const CommandComponent& commands = blankGridObject->command();
    // The spawn command is tried first. If it assigns loot, the level load command adds none,
    // because `AssignLootForBlankGridObject` passes over an entity that already holds some.
    for (const std::string& commandId : {commands.onSpawnCommand, commands.onLevelLoadCommand}) {
        if (!commandId.empty()) {
            AssignLootForBlankGridObject(blankGridObject, dataProvider->GetCommandData(commandId));
        }
    }
}

void LevelPersistentSystem::AssignLootForBlankGridObject(const Ref<GameEntity>& blankGridObject,
                                                         const Ref<CommandData>& commandData) {
    // Commands of other types are ignored here, not executed: the blank gets its loot and none of
    // their other effects.
    if (!commandData || commandData->type != Constants::COMMAND_ASSIGN_LOOT || blankGridObject->hasLootHolder()) {
        return;
    }
    // The command's `output` is the id of the loot table; with no such table the object stays
    // without a loot holder.
    if (const Ref<LootData> table = dataProvider->GetLootData(commandData->output)) {
        blankGridObject->AddLootHolder(
            {.triggerLootId = table->lootId, .remainingLoot = rewardService->BuildLootFromData(table, 1)});
        LogWrapper::DebugLog("[{0}] Add loot to entity: {1}", LogName, blankGridObject->objectId());
    }
}

Ref<RuntimeZoneObjectData> LevelPersistentSystem::CreateRuntimeZoneObjectData(
    const std::pair<IntVector2, std::string>& objectData, const std::string& zoneId, const std::string& zoneLayerId) {
    const auto& [cell, objectId] = objectData;
    const Vector2 place(static_cast<float>(cell.x), static_cast<float>(cell.y));
    // The map gives cart grid cells while zone objects live in world space, so the position is
    // worked out once and used for both the entity and the record.
    const Vector3 position =
        GridLayout::WorldPosition(dataProvider->GetGameConfig()->cartGridSettings, GridType::Cart, place);
    const Ref<GameEntity> blank =
        entityFactory->CreateZoneObject(objectId, zoneId, zoneLayerId, position, /*includeView=*/false);
    const Ref<RuntimeZoneObjectData> record = zoneLevelObjectsLoader->BuildRuntimeZoneObjectData(blank, zoneId);
    // Marks the record of a group spawner built from the map; `SaveZoneRuntimeData` does not set
    // this itself for live objects.
    if (blank->hasGroupSpawner()) {
        record->forceSpawnGroup = true;
    }
    // The blank must not stay in the game context, where a later zone save could pick it up as a
    // real object.
    blank->Destroy();
    record->worldPos = position;
    return record;
}

}  // namespace brinehold
