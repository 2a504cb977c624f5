/*
 * Moves the clearing to the player's ship on each Execute, and closes it when there is no ship
 * with a view or the system is torn down, so none is left behind.
 */
#include "sea/presentation/FogClearingSystem.h"

#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "entities/GameEntity.h"
#include "island/grid/SceneSystem.h"
#include "platform/render/world/Clearing.h"

namespace brinehold {

void FogClearingSystem::Execute() {
    const Ref<GameEntity> ship = sceneSystem->GetPlayerShip();
    if (!ship || !ship->hasView()) {
        Clearing::Close();
        return;
    }
    Clearing::Open(ship->position(), static_cast<float>(dataProviderSystem->GetGameConfig()->fogSailCircleRadius));
}

void FogClearingSystem::TearDown() {
    Clearing::Close();
}

}  // namespace brinehold
