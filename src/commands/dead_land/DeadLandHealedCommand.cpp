/*
 * Finishes the healing of a patch of dead land: it detaches what the patch contains, runs the base
 * class's head step on the cell, and spawns the object that the level's map lists there. The spawn
 * goes through the command system, whose callback then registers the new entity with the grid
 * service.
 */
#include "commands/dead_land/DeadLandHealedCommand.h"

#include <string>

#include "analytics/errors/ErrorReporting.h"
#include "commands/dispatch/BaseCommand.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/GridComponents.h"
#include "entities/factory/FactorySteps.h"
#include "island/grid/GridService.h"
#include "island/grid/SpawnRecords.h"
#include "island/maps/TILED_DataProvider.h"
#include "island/maps/TILED_TilesetItemProperty.h"
#include "island/maps/TiledLevelData.h"
#include "sea/tribes/DeadLandSystem.h"

namespace brinehold {

void DeadLandHealedCommand::ExecuteBodyCommand(const CommandArguments& run) {
    if (!run.trigger) {
        ErrorReporting::RecordException("[HealDeadLandCommand] Command trigger is null",
                                        "The command trigger is null.");
        return;
    }
    if (run.trigger->hasDeadLand()) {
        deadLandSystem->DetachContainedObject(run.trigger);
    }
    const Ref<GameEntity> cell = run.trigger->grid().pivot;
    // This class overrides the head step to do nothing and calls the base one here instead, so
    // that it runs after the contained object is detached and acts on the cell.
    BaseCommand::ExecuteHeadCommand(run.On(cell));
    if (cell) {
        FactorySteps::SetViewState(*cell, "idle");
        SpawnObjectOfMap(cell);
    }
}

// A level without a map, a cell without an object and an object id without data each end here
// quietly, with the cell left empty of a new object.
void DeadLandHealedCommand::SpawnObjectOfMap(const Ref<GameEntity>& cell) {
    const Ref<TiledLevelData> map =
        tiledDataProvider->GetGridObjects(runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId);
    const TILED_TilesetItemProperty* object =
        map ? map->objectDictionary.TryGet({cell->row(), cell->column()}) : nullptr;
    if (object && dataProviderSystem->GetGridObjectData(object->objectId)) {
        commandSystem->Execute([this](const CommandCallback& report) { SpawnOnGridCommandCallback(report); },
                               SpawnRecords::NewObject(object->objectId, object->level), cell, nullptr);
    }
}

// The report may carry no entity, or one that is no longer enabled; neither is registered.
void DeadLandHealedCommand::SpawnOnGridCommandCallback(const CommandCallback& report) {
    if (!report.spawned || !report.spawned->isEnabled()) {
        return;
    }
    const std::string levelId = gridService->LevelIdOf(report.spawned);
    gridService->TryTrackChest(report.spawned);
    gridService->TryAddNewRuntimeEquipmentData(report.spawned, levelId);
    gridService->TryAddNewRuntimeFigureheadData(report.spawned, levelId);
}

}  // namespace brinehold
