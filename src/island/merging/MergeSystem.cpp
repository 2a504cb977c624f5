/*
 * Handles the drop that merges two objects. HandleDragEnd finds the cell and its combo, and Merge
 * has the base class replace both inputs with the output, then adds the effect, the task events
 * and perhaps a bonus. If the replacement fails, none of these follow.
 */
#include "island/merging/MergeSystem.h"

#include <string>

#include "app/base/constants/EventIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/enums/TaskType.h"
#include "data/records/island/MergeComboData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/TaskEvents.h"
#include "entities/GameEntity.h"
#include "entities/components/GridComponents.h"
#include "entities/factory/EntityFactory.h"
#include "platform/core/Random.h"

namespace brinehold {

bool MergeSystem::HandleDragEnd(Vector3 screenPos) {
    // Nothing merges with what lies hidden under a button or a badge.
    if (!IsCarrying() || picker.IsOnInterface(screenPos) || picker.BadgeOwnerAt(screenPos, dragged)) {
        return false;
    }
    const Ref<GameEntity> cell = picker.CellAt(screenPos);
    const Ref<MergeComboData> combo = ComboFor(cell);
    // The combo is tested first because it is null whenever the cell is, which makes reading the
    // cell's type possible. Nothing merges on a figurehead slot.
    if (!combo || cell->typeId() == Constants::TILE_FIGUREHEAD_ID) {
        return false;
    }
    Merge(dragged, cell->cell().occupant, combo, cell);
    return true;
}

void MergeSystem::Merge(Ref<GameEntity> entity1, Ref<GameEntity> entity2, Ref<MergeComboData> combo,
                        Ref<GameEntity> cell) {
    // Copied now, since Replace destroys `entity1` and the ids are announced afterwards.
    const std::string objectId = entity1->objectId();
    const std::string typeId = entity1->typeId();
    // Sent while `entity2` still stands on the grid, before Replace lifts it off.
    EventDispatcherService<Ref<GameEntity>>::Dispatch(Constants::EVENT_ENTITY_MERGE, entity2);
    const Place place{entity2->position(), cell};
    if (!Replace({entity1, entity2}, {.objectId = combo->output}, place, &MergeCommandCallback)) {
        return;
    }
    // A combo without an output only consumes its inputs. It skips effect, announcement and bonus,
    // but still reaches Finish.
    if (!combo->output.empty()) {
        entityFactory->CreateVFX(combo->vfx, place.position);
        AnnounceMerged(objectId, typeId);
        if (RollBonus()) {
            SpawnBonus(combo->output, 1, place);
        }
    }
    Finish(*combo, place);
}

void MergeSystem::MergeCommandCallback(const CommandCallback& callback) {
    // Spawn calls this only with a spawned object that has object data. The bonus copy has its own
    // callback and does not pass through here.
    const std::string objectId = callback.spawned->objectId();
    TaskEvents::Dispatch(TaskType::CreateType, callback.spawned->typeId());
    TaskEvents::Dispatch(TaskType::CreateObject, objectId);
}

bool MergeSystem::RollBonus() const {
    const Ref<GameConfig> config = dataProvider->GetGameConfig();
    // A chance of 0 ends the test at once, and a level equal to the minimum is enough. With a
    // chance of 0.05, a roll of 0.03 gives the bonus and 0.05 does not.
    return config->mergeBonusChance > 0 &&
           runtimeProgressionDataService->GetRuntimeProgressionData()->pirateLevel >= config->mergeBonusMinLevel &&
           Random::Value() < config->mergeBonusChance;
}

}  // namespace brinehold
