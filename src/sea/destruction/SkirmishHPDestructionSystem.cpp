/*
 * Gathers the mission events of sunk ships in skirmishEvents and dispatches them once AliveCount
 * finds nobody left. The list exists only on a skirmish level; elsewhere HandleDestruction does
 * nothing, as it does not fall back on the base.
 */
#include "sea/destruction/SkirmishHPDestructionSystem.h"

#include "data/queries/DataProviderSystem.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/AllComponents.h"

namespace brinehold {

void SkirmishHPDestructionSystem::Initialize() {
    ObjectHPDestructionSystem::Initialize();
    isOver = false;
    const Ref<LevelDetailsData> level =
        dataProvider->GetLevelDetailsData(runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId);
    // Drops the list of an earlier battle, which would otherwise survive into a level that is no
    // skirmish.
    skirmishEvents.reset();
    if (level && level->isSkirmish) {
        skirmishEvents.emplace();
    }
}

void SkirmishHPDestructionSystem::HandleDestruction(const Ref<GameEntity>& entity) {
    if (!skirmishEvents || !entity->hasObjectData() || !entity->hasShipEquipment()) {
        return;
    }
    const MissionEvents events = GetMissionEvents(entity);
    skirmishEvents->insert(skirmishEvents->end(), events.begin(), events.end());
    // The ship just sunk already has its destroy flag, so it is not counted here.
    if (AliveCount() > 0) {
        return;
    }
    isOver = true;
    DispatchEvents(*skirmishEvents);
}

}  // namespace brinehold
