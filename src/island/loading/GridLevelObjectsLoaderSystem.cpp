/*
 * Spawns a level's objects into a loaded grid, and edits the saved records of levels. Without a
 * record, a level is built from its map; with one, it is rebuilt object by object, with the
 * seconds since the save passed to the restore step. Both paths end in a command on a target cell:
 * a missing cell is reported and that object skipped, while the rest goes on. After a record come
 * the ship repair, the figurehead and the collected objects, in an order that matters because they
 * inspect what already stands on the grid. The methods for unloaded levels work on records and
 * maps and leave the grid alone.
 */
#include "island/loading/GridLevelObjectsLoaderSystem.h"

#include <algorithm>
#include <set>
#include <utility>

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "app/base/time/TimeService.h"
#include "app/session/GameBackgroundCalculator.h"
#include "commands/dispatch/CommandSystem.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/equipment/FigureheadData.h"
#include "data/records/island/CloudData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimeGridObjectData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "data/versions/DataPatcherMissingBuildings.h"
#include "entities/GameEntity.h"
#include "entities/factory/EntityFactory.h"
#include "island/grid/GridService.h"
#include "island/grid/SceneSystem.h"
#include "island/grid/SpawnRecords.h"
#include "island/maps/TILED_DataProvider.h"
#include "island/persistence/GridObjectRecords.h"
#include "island/persistence/LevelPersistentSystem.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/core/Lists.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/render/world/SpriteRenderer.h"

namespace brinehold {

namespace {

/// A level with more than this many cells to spare beyond one for each object is taken to have room.
constexpr int SurelySpareCells = 7;

// `elapsed` is in seconds since the save. With a remainingTime of 120 and a maxTime of 600, an
// elapsed time of 120 has not run out yet, but 121 has. An order under completion is tested on its
// own, so an object whose timer is disabled can still count through its order.
bool HasRunOut(const RuntimeGridObjectData& object, float elapsed) {
    if (object.timedCommEnabled && (elapsed >= object.maxTime || elapsed > object.remainingTime)) {
        return true;
    }
    return object.currentOrderState == OrderListState::UnderCompletion && elapsed > object.completionTime;
}

// Reporting does not stop the load: both callers return after it and the next object gets its
// turn.
void ReportMissingCell(const std::string& objectId) {
    ErrorReporting::RecordException("CellNullException",
                                    "Unable to spawn runtime grid object: " + objectId + " cell is null");
}

}  // namespace

// The id must have level details, because the overload reads them at once.
void GridLevelObjectsLoaderSystem::SpawnGridObjects(const std::string& levelId, IntVector2 offset) {
    SpawnGridObjects(dataProvider->GetLevelDetailsData(levelId), offset);
}

void GridLevelObjectsLoaderSystem::SpawnGridObjects(const Ref<LevelDetailsData>& levelDetails, IntVector2 offset) {
    // Comes before the record is fetched, so that what is read below is the state after the patch.
    if (levelDetails->id == Constants::CAMP_LEVEL_ID) {
        dataPatcherMissingBuildings->TryToApplyPatch();
    }
    const Ref<RuntimeLevelData> level = runtimeLevelDataService->GetRuntimeLevelData(levelDetails->id);
    if (!level) {
        // A level built from its map ends here: the ship check, the figurehead and the collected
        // objects belong to levels with a record.
        SpawnFromMap(levelDetails->id, offset);
        return;
    }
    SpawnFromRecord(levelDetails->id, *level, offset);
    // Must follow the record's objects. The check looks for a ship on the grid, so if it ran
    // earlier it would spawn the map's ship and the record would then add another. The figurehead
    // in turn needs that ship to be standing.
    if (levelDetails->isShip) {
        PerformShipValidation(levelDetails, offset);
        ShowActiveFigurehead(*level);
    }
    // Goes last because it fills whatever ship cells the steps above have left free.
    SpawnCollectedObjects();
}

// The three layers are spawned in order of precedence, and a cell gets its object from the topmost
// one alone: a cloud hides dead land and object, and dead land hides an object. If a cell has all
// three, only the cloud's grid object is spawned here.
void GridLevelObjectsLoaderSystem::SpawnFromMap(const std::string& levelId, IntVector2 offset) {
    const Ref<TiledLevelData> map = tiledDataProvider->GetGridObjects(levelId);
    for (const auto& [cell, cloud] : map->cloudDictionary) {
        SpawnAt(SpawnRecords::LoadedObject(dataProvider->GetCloudData(cloud.objectId)->gridObjectId), cell, offset);
    }
    for (const auto& [cell, deadLand] : map->deadLandDictionary) {
        if (!map->cloudDictionary.contains(cell)) {
            // An object under dead land is not spawned by itself but handed over as the content of
            // the dead land. Without one, `contained` is null and the dead land is spawned empty.
            const TILED_TilesetItemProperty* object = map->objectDictionary.TryGet(cell);
            const Ref<GridObjectData> contained = object ? dataProvider->GetGridObjectData(object->objectId) : nullptr;
            SpawnAt(SpawnRecords::LoadedDeadLand(deadLand.objectId, deadLand.level, contained), cell, offset);
        }
    }
    for (const auto& [cell, object] : map->objectDictionary) {
        // Repeats both exclusions, since an object under dead land was already dealt with above
        // and would otherwise stand in its cell twice.
        if (!map->cloudDictionary.contains(cell) && !map->deadLandDictionary.contains(cell)) {
            SpawnAt(SpawnRecords::LoadedObject(object.objectId, object.level), cell, offset,
                    [this](const CommandCallback& result) { gridService->UpdateComponents(result); });
        }
    }
}

void GridLevelObjectsLoaderSystem::SpawnAt(const Ref<CommandData>& command, IntVector2 position, IntVector2 offset,
                                           const CommandAction& callback) {
    // Map positions are local to their own map. With an offset of (10, 0), the map's (3, 2) is
    // looked up as the grid's (13, 2).
    const Ref<GameEntity> cell = gridService->GetCell(position.x + offset.x, position.y + offset.y);
    if (!cell) {
        ReportMissingCell(command->output);
        return;
    }
    commandSystem->Execute(callback, command, cell->position(), cell, nullptr);
}

void GridLevelObjectsLoaderSystem::SpawnFromRecord(const std::string& levelId, const RuntimeLevelData& level,
                                                   IntVector2 offset) {
    const double elapsed = SecondsSinceSave(level);
    Action<const Ref<GameEntity>&> onSpawned;
    // For a level marked as built from its map, the restored objects are also compared with the
    // ship's record, which may not list them yet. Otherwise the callback stays empty.
    if (level.isBuiltFromMap) {
        onSpawned = [this](const Ref<GameEntity>& entity) { EnterInShipRecord(entity); };
    }
    std::set<std::pair<std::string, std::uint64_t>> equipment;
    // A copy, as an object's commands may save or add to this level.
    for (const Ref<RuntimeGridObjectData>& object : std::vector(level.runtimeGridObjects)) {
        // Only equipment is checked. `emplace` both tests and remembers the pair, so the first
        // record with a given id and unique id is spawned and later ones are reported and skipped.
        // Two pieces with the same id but unique ids 1 and 2 are both kept.
        if (dataProvider->GetEquipmentData(object->id) && !equipment.emplace(object->id, object->uniqueId).second) {
            ErrorReporting::RecordException("Duplicate equipment when loading level.",
                                            "Equipment on the grid, but not on available equipments. EquipmentId: " +
                                                object->id + ". LevelId: " + levelId + ".");
            continue;
        }
        SpawnRuntimeGridObject(object, gridService->GetCell(offset.x + object->x, offset.y + object->y), elapsed,
                               onSpawned);
    }
}

// Runs for a restored object of any type: nothing here tests whether it is equipment or a
// figurehead, and both add calls are made when neither list knows it. A match needs the id as well
// as the unique id, so running it again for a listed piece adds nothing.
void GridLevelObjectsLoaderSystem::EnterInShipRecord(const Ref<GameEntity>& entity) {
    const Ref<RuntimeShipData> ship = runtimeShipDataService->GetRuntimeShipData();
    const auto isThis = [&](const Ref<RuntimeShipEquipmentData>& piece) {
        return piece->UniqueId == entity->uniqueId() && piece->Id == entity->objectId();
    };
    if (!Lists::Any(ship->AvailableEquipments, isThis) && !Lists::Any(ship->AvailableFigureheads, isThis)) {
        const std::string levelId = gridService->LevelIdOf(entity);
        gridService->TryAddNewRuntimeEquipmentData(entity, levelId);
        gridService->TryAddNewRuntimeFigureheadData(entity, levelId);
    }
}

void GridLevelObjectsLoaderSystem::SpawnRuntimeGridObject(const Ref<RuntimeGridObjectData>& runtimeGridObject,
                                                          const Ref<GameEntity>& cell, double elapseTime,
                                                          Action<const Ref<GameEntity>&> callback) {
    const Ref<RuntimeGridObjectData> record = runtimeGridObject;
    if (!cell) {
        ReportMissingCell(record->id);
        return;
    }
    const int session = gameBackgroundCalculator->SessionIndex;
    // An object saved in session 3 comes back while the index is still 3 and is left out at 4. At
    // index 0 such objects are always left out. This is an expected outcome, so nothing is
    // reported and the callback is not called.
    if (record->isSessionVolatile && (session == 0 || session != record->sessionNumber)) {
        return;
    }
    // Dead land without content takes the plain path, like an ordinary object.
    const bool holdsObject =
        record->typeId == Constants::OBJECT_TYPE_DEAD_LAND && !record->deadLandContainedGridObject.empty();
    const Ref<CommandData> command =
        holdsObject ? SpawnRecords::LoadedDeadLand(record->id, record->level,
                                                   dataProvider->GetGridObjectData(record->deadLandContainedGridObject))
                    : SpawnRecords::LoadedObject(record->id, record->level);
    // Captures by value, so the record, the elapsed time and the callback are held by the action
    // itself and do not depend on this call's arguments.
    const auto restore = [this, record, elapseTime, callback](const CommandCallback& result) {
        if (!result.spawned) {
            ErrorReporting::RecordException("EntityNullException",
                                            "Unable to spawn runtime grid object: " + record->id + ".");
            return;
        }
        // Its level-load command may have used it up.
        if (result.spawned->isEnabled()) {
            // The saved state goes back first, so that the chest state and the callback work on
            // the restored entity. EnterInShipRecord relies on this when it compares unique ids.
            GridObjectRecords::Restore(*record, result.spawned, elapseTime);
            GameUtils::SetChestState(dataProvider->GetGridObjectData(record->id), result.spawned);
            Invoke(callback, result.spawned);
        }
    };
    commandSystem->Execute(restore, command, cell->position(), cell, nullptr);
}

// Looks for a ship by type, not by id, so any ship on the grid satisfies it. Otherwise the first
// ship among the map's objects is spawned at its map cell and the search ends; a map without one
// changes nothing.
void GridLevelObjectsLoaderSystem::PerformShipValidation(const Ref<LevelDetailsData>& levelDetails, IntVector2 offset) {
    if (sceneSystem->GetEntityWithTypeIdOnGrid(Constants::OBJECT_TYPE_SHIP)) {
        return;
    }
    const Ref<TiledLevelData> map = tiledDataProvider->GetGridObjects(levelDetails->id);
    for (const auto& [cell, object] : map->objectDictionary) {
        const Ref<GridObjectData> data = dataProvider->GetGridObjectData(object.objectId);
        if (data && data->typeId == Constants::OBJECT_TYPE_SHIP) {
            SpawnAt(SpawnRecords::LoadedObject(object.objectId, object.level), cell, offset);
            return;
        }
    }
}

// The figurehead is drawn on the ship's own pivot node. It appears only if the active piece is
// also among this level's records, matched by unique id, because the sprite name comes from that
// record's figurehead data. With no ship, pivot or active figurehead, the node is left as it is.
void GridLevelObjectsLoaderSystem::ShowActiveFigurehead(const RuntimeLevelData& level) {
    const Ref<GameEntity> ship = sceneSystem->GetEntityWithTypeIdOnGrid(Constants::OBJECT_TYPE_SHIP);
    const Ref<RuntimeShipEquipmentData> active = runtimeShipDataService->GetRuntimeShipData()->ActiveFigurehead;
    const Handle<Node> bow = ship ? ship->GetPivot(Constants::FIGUREHEAD_SHIP_TRANSFORM_MAP_ID) : nullptr;
    if (!bow || !active) {
        return;
    }
    for (const Ref<RuntimeGridObjectData>& object : level.runtimeGridObjects) {
        const Ref<FigureheadData> figurehead = dataProvider->GetFigureheadData(object->id);
        if (figurehead && object->uniqueId == active->UniqueId) {
            bow->SetActive(true);
            bow->GetScript<SpriteRenderer>()->sprite = atlasService->GetSprite(figurehead->shipSprite);
        }
    }
}

void GridLevelObjectsLoaderSystem::SpawnCollectedObjects() {
    std::vector<Ref<GameEntity>> freeCells = gridService->GetAllCellsWithTypeId(
        GridService::CellTypes{Constants::TILE_SHIP_ID, Constants::TILE_EXTENSION_ID});
    // Occupied cells are dropped before pairing, so the i-th collected object goes to the i-th
    // free cell. A grid without ship or extension cells leaves the list empty and the loop does
    // nothing.
    std::erase_if(freeCells, [&](const Ref<GameEntity>& cell) { return gridService->IsOccupied(cell); });
    const Ref<RuntimeShipData> ship = runtimeShipDataService->GetRuntimeShipData();
    // A copy, because the callback below removes entries from the ship's own list while the loop
    // is still indexing.
    const std::vector<std::string> collected = ship->CollectedObjectsFromZone;
    // With 2 free cells and 5 collected objects, the first two are placed and three stay in the
    // list for a later load.
    for (std::size_t i = 0; i < std::min(freeCells.size(), collected.size()); ++i) {
        const auto takeFromList = [ship, objectId = collected.at(i)](const CommandCallback& result) {
            if (result.spawned) {
                // Removed only once the object has been spawned, so a failed spawn does not lose
                // it. One entry goes per spawn: if the same id was collected twice, two spawns are
                // needed to use up both.
                Lists::RemoveFirst(ship->CollectedObjectsFromZone, objectId);
            }
        };
        const Ref<GameEntity>& cell = freeCells.at(i);
        commandSystem->Execute(takeFromList, SpawnRecords::LoadedObject(collected.at(i)), cell->position(), cell,
                               nullptr);
    }
}

Ref<RuntimeGridObjectData> GridLevelObjectsLoaderSystem::BuildRuntimeGridObjectData(const Ref<GameEntity>& occupant,
                                                                                    bool ignoreFortTimer) {
    return GridObjectRecords::Write(*occupant, ignoreFortTimer);
}

// Measured by server time against the record's date, so changing the device's clock does not enter
// into it.
double GridLevelObjectsLoaderSystem::SecondsSinceSave(const RuntimeLevelData& level) {
    return (timeService->GetServerTime() - level.date).TotalSeconds();
}

// Judges by the record alone and changes nothing in it. A level without a record has no timers to
// complete.
bool GridLevelObjectsLoaderSystem::DidAnyTimerCompleteForLevel(const std::string& levelId) {
    const Ref<RuntimeLevelData> level = runtimeLevelDataService->GetRuntimeLevelData(levelId);
    if (!level) {
        return false;
    }
    const auto elapsed = static_cast<float>(SecondsSinceSave(*level));
    return Lists::Any(level->runtimeGridObjects,
                      [&](const Ref<RuntimeGridObjectData>& object) { return HasRunOut(*object, elapsed); });
}

bool GridLevelObjectsLoaderSystem::AddObjectInIsland(const std::string& objectId, int objectLevel,
                                                     const std::string& levelId, const std::string& nearbyObject) {
    if (objectId.empty() || levelId.empty()) {
        return false;
    }
    const Ref<RuntimeLevelData> level = runtimeLevelDataService->GetRuntimeLevelData(*levelPersistent, levelId);
    if (!level) {
        return false;
    }
    // Chosen before the new record is added, so the object cannot be picked as its own neighbour.
    const IntVector2 cell = PickCell(*level, levelId, nearbyObject);
    // A temporary entity without a view serves as the template for the record, which gives the new
    // object the same fields as one saved from a loaded level. It is destroyed as soon as the
    // record is written, and its position is then replaced by the chosen cell.
    const Ref<GameEntity> blank = entityFactory->CreateGridObject(objectId, objectLevel, /*includeView=*/false);
    if (!blank) {
        ErrorReporting::RecordException(
            "EntityNullException",
            "Could not create game entity for object id " + objectId + " to be spawned on level " + levelId + ".");
        return false;
    }
    const Ref<RuntimeGridObjectData> record = BuildRuntimeGridObjectData(blank);
    blank->Destroy();
    record->x = cell.x;
    record->y = cell.y;
    level->runtimeGridObjects.push_back(record);
    runtimeLevelDataService->SaveRuntimeLevelData(levelId, level);
    return true;
}

// Returns the neighbour's own cell, not a free one next to it, so the new record starts with the
// same coordinates. An empty or unknown `nearbyObject` falls back to the random pick. A level
// without objects uses the first ground tile of its map, which must therefore have one.
IntVector2 GridLevelObjectsLoaderSystem::PickCell(const RuntimeLevelData& level, const std::string& levelId,
                                                  const std::string& nearbyObject) {
    const auto& objects = level.runtimeGridObjects;
    if (objects.empty()) {
        const auto ground = tiledDataProvider->GetLayerObjects(levelId, Constants::DB_KEY_LAYER_TILED_TILE);
        const Vector2 first = ground.Values().at(0).at(0).second;
        return {Numbers::RoundToInt(first.x), Numbers::RoundToInt(first.y)};
    }
    const Ref<RuntimeGridObjectData> random = objects.at(Random::Range(0, static_cast<int>(objects.size()) - 1));
    const Ref<RuntimeGridObjectData> named =
        Lists::FindFirst(objects, [&](const Ref<RuntimeGridObjectData>& object) { return object->id == nearbyObject; });
    const RuntimeGridObjectData& neighbour = named ? *named : *random;
    return {neighbour.x, neighbour.y};
}

// Tries the cheap answers first. With 40 tiles, 41 objects mean no and up to 32 mean yes; only
// from 33 to 40 are the covered cells added up. The level must have a record.
bool GridLevelObjectsLoaderSystem::HasIslandFreeSpace(const std::string& levelId) {
    const int tiles = tiledDataProvider->AvailableTiles(levelId);
    const Ref<RuntimeLevelData> level = runtimeLevelDataService->GetRuntimeLevelData(*levelPersistent, levelId);
    const int objects = static_cast<int>(level->runtimeGridObjects.size());
    if (objects > tiles) {
        return false;
    }
    if (objects < tiles - SurelySpareCells) {
        return true;
    }
    // The camp keeps one cell back. With 40 tiles and 39 covered, the camp is full (1 + 39 is not
    // below 40), while another island still has room.
    const int reserved = levelId == Constants::CAMP_LEVEL_ID ? 1 : 0;
    const int covered = Lists::Sum(level->runtimeGridObjects,
                                   [&](const Ref<RuntimeGridObjectData>& object) { return CellsCoveredBy(*object); });
    return reserved + covered < tiles;
}

// Footprint entries other than occupied and pivot are not counted: two columns of two entries,
// with one pivot, two occupied and one other, cover 3 cells. Unknown objects and those without a
// footprint count as 1.
int GridLevelObjectsLoaderSystem::CellsCoveredBy(const RuntimeGridObjectData& record) {
    const Ref<GridObjectData> data = dataProvider->GetGridObjectData(record.id);
    if (!data || data->footprintData.empty()) {
        return 1;
    }
    return Lists::Sum(data->footprintData, [](const std::vector<int>& column) {
        return Lists::Count(column,
                            [](int entry) { return entry == Footprint::Occupied || entry == Footprint::Pivot; });
    });
}

void GridLevelObjectsLoaderSystem::RemoveObjectOfType(const std::string& levelId,
                                                      const std::vector<std::string>& objectTypes, int amount) {
    const Ref<RuntimeLevelData> level = runtimeLevelDataService->GetRuntimeLevelData(*levelPersistent, levelId);
    auto& objects = level->runtimeGridObjects;
    // An amount of 0 or less becomes 1. The count is shared by the types: for an amount of 3, with
    // two objects of the first type and four of the second, both of the first go and then the last
    // one of the second.
    int remaining = std::max(amount, 1);
    for (const std::string& type : objectTypes) {
        // Runs backwards so that erasing an entry does not shift those still to be visited.
        for (std::ptrdiff_t i = std::ssize(objects) - 1; i >= 0 && remaining > 0; --i) {
            const Ref<GridObjectData> data = dataProvider->GetGridObjectData(objects.at(i)->id);
            if (data && data->typeId == type) {
                objects.erase(objects.begin() + i);
                --remaining;
            }
        }
    }
    runtimeLevelDataService->SaveRuntimeLevelData(levelId, level);
}

}  // namespace brinehold
