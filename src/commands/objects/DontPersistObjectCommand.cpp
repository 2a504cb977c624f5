/*
 * Clears the persist flags of the chosen entities and takes them out of their group spawner for
 * the current zone level. A non-empty output selects by object id and the trigger is then ignored.
 */
#include "commands/objects/DontPersistObjectCommand.h"

#include "data/records/commands/CommandData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "entities/GameEntity.h"
#include "entities/factory/EntityFactory.h"
#include "island/grid/SceneSystem.h"

namespace brinehold {

void DontPersistObjectCommand::ExecuteBodyCommand(const CommandArguments& run) {
    if (!run.commandData->output.empty()) {
        for (const Ref<GameEntity>& entity : sceneSystem->GetAllEntitiesWithObjectId(run.commandData->output)) {
            Forget(run, entity);
        }
    } else if (run.trigger) {
        Forget(run, run.trigger);
    }
}

void DontPersistObjectCommand::Forget(const CommandArguments& run, const Ref<GameEntity>& entity) {
    if (entity->isEnabled()) {
        entity->SetIsPersistZoneObject(false);
        entity->SetIsPersistLevelObject(false);
        entityFactory->TryRemoveFromGroupSpawner(entity,
                                                 runtimePlayerDataService->GetRuntimePlayerData()->currentZoneLevelId);
    }
    // Sent once for each entity, even a disabled one that was left untouched. If no entity has the
    // id, nothing is reported.
    run.Report(true, entity);
}

}  // namespace brinehold
