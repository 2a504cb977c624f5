// The operations of `GridService` that bring a map's objects into the game.

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/WorldIds.h"
#include "commands/dispatch/CommandSystem.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/equipment/FigureheadData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/GridComponents.h"
#include "entities/components/ObjectComponents.h"
#include "entities/components/ObjectContainerComponent.h"
#include "island/grid/GridService.h"
#include "island/grid/SpawnRecords.h"
#include "island/maps/TILED_TilesetItemProperty.h"

namespace brinehold {

// Puts objects on the grid by command and then records what their arrival means for the player.
// Both overloads end in one command execution, whose callback hands the spawned entity to
// UpdateComponents. From there the entity passes through a chain of steps that each test whether
// it concerns them: chests are reported, equipment and figureheads enter the ship's data, and
// containers get their timed command switched. The level id is worked out once and shared by the
// steps that store it.
void GridService::SpawnOnGrid(const TILED_TilesetItemProperty& tiledItemProperty, IntVector2 position,
                              IntVector2 positionOffset) {
    SpawnOnGrid(SpawnRecords::NewObject(tiledItemProperty.objectId, tiledItemProperty.level), position, positionOffset);
}

// The cell is the sum of both vectors: position (4, 7) with offset (10, -2) looks up cell (14, 5).
// The bookkeeping waits for the callback, because the entity is known only from the command's
// result.
void GridService::SpawnOnGrid(const Ref<CommandData>& command, IntVector2 position, IntVector2 positionOffset) {
    const Ref<GameEntity> cell = GetCell(position.x + positionOffset.x, position.y + positionOffset.y);
    commandSystem->Execute([this](const CommandCallback& result) { UpdateComponents(result); }, command, cell, nullptr);
}

void GridService::UpdateComponents(const CommandCallback& callback) {
    const Ref<GameEntity>& spawned = callback.spawned;
    // An object's own commands may have used it up by now.
    if (!spawned || !spawned->isEnabled()) {
        return;
    }
    TryTrackChest(spawned);
    const std::string levelId = LevelIdOf(spawned);
    TryAddNewRuntimeEquipmentData(spawned, levelId);
    TryAddNewRuntimeFigureheadData(spawned, levelId);
    UpdateObjectContainersTimedCommand(spawned);
}

// Needs an entity whose pivot is set. The type of that cell decides: on a ship's cell the ship's
// level id is returned, elsewhere the id of the current level.
std::string GridService::LevelIdOf(const Ref<GameEntity>& placed) {
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    return GameUtils::IsOnShip(placed->grid().pivot->typeId()) ? player->currentShipLevelId : player->currentLevelId;
}

void GridService::TryTrackChest(const Ref<GameEntity>& spawned) {
    const std::string type = spawned->typeId();
    // This is a substring match, so a longer type id that contains either constant counts as well.
    if (type.find(Constants::GRID_OBJECT_CHEST_TYPE_ID) != std::string::npos ||
        type.find(Constants::OBJECT_TYPE_WORKER_CAGE) != std::string::npos) {
        const std::string& currentLevelId = runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId;
        AnalyticTracker::TrackChest("get", currentLevelId, spawned->objectId(), {});
    }
}

void GridService::TryAddNewRuntimeEquipmentData(const Ref<GameEntity>& spawned, const std::string& levelId) {
    // Having equipment data under its object id is what makes an object equipment here; others
    // leave the ship's data untouched.
    if (!dataProviderSystem->GetEquipmentData(spawned->objectId())) {
        return;
    }
    const std::string& currentLevelId = runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId;
    AnalyticTracker::TrackWeapon("get", currentLevelId, spawned->objectId(), 1, "island", {}, "");
    const Ref<RuntimeShipData> ship = runtimeShipDataService->GetRuntimeShipData();
    const int level = spawned->gridEquipment().Level;
    // Two separate records are made, so a later change to one does not show in the other. Their
    // level ids can differ: for a piece that lands on the deck, the first carries the ship's level
    // and the second the current one.
    ship->AvailableEquipments.push_back(CreateEquipmentData(spawned, level, levelId));
    ship->NewEquipments.push_back(CreateEquipmentData(spawned, level, currentLevelId));
}

void GridService::TryAddNewRuntimeFigureheadData(const Ref<GameEntity>& spawned, const std::string& levelId) {
    const Ref<FigureheadData> figurehead = dataProviderSystem->GetFigureheadData(spawned->objectId());
    if (!figurehead) {
        return;
    }
    const std::string& currentLevelId = runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId;
    const Ref<RuntimeShipData> ship = runtimeShipDataService->GetRuntimeShipData();
    // The level comes from the figurehead's data record, whereas equipment takes it from the
    // entity's own component.
    ship->AvailableFigureheads.push_back(CreateEquipmentData(spawned, figurehead->level, levelId));
    ship->NewFigureheads.push_back(CreateEquipmentData(spawned, figurehead->level, currentLevelId));
}

void GridService::UpdateObjectContainersTimedCommand(const Ref<GameEntity>& spawned) {
    if (spawned->hasTimedCommand() && spawned->hasObjectContainer()) {
        // The flag is set both ways: a full container has its timed command switched off, and one
        // with room has it switched on even if it was off before.
        spawned->timedCommand().enabled = !spawned->objectContainer().IsFull();
    }
}

Ref<RuntimeShipEquipmentData> GridService::CreateEquipmentData(const Ref<GameEntity>& spawned, int level,
                                                               const std::string& levelId) {
    return MakeRef<RuntimeShipEquipmentData>(spawned->objectId(), spawned->uniqueId(), level, levelId);
}

}  // namespace brinehold
