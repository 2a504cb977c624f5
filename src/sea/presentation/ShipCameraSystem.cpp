/*
 * Places the camera over a ship and remembers that ship, so that Execute can repeat the placing as
 * she sails. Nothing is followed until one of the Reposition methods has succeeded once.
 */
#include "sea/presentation/ShipCameraSystem.h"

#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "entities/GameEntity.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/AllComponents.h"
#include "island/grid/SceneSystem.h"

namespace brinehold {

void ShipCameraSystem::Awake() {
    gameConfig = dataProviderSystem->GetGameConfig();
}

void ShipCameraSystem::RepositionCameraToShip(const Ref<GameEntity>& ship) {
    if (!ship || !ship->IsAfloat()) {
        return;
    }
    // Covers a call that comes before Awake has filled gameConfig.
    const Ref<GameConfig> config = gameConfig ? gameConfig : dataProviderSystem->GetGameConfig();
    const Vector3 offset = config->cartCameraPosOffset;
    const Vector3 target = ship->position() + offset;
    // The circle moves before the camera, because the old circle could hold the camera back from
    // its new place.
    cameraService->SetBoundary(target, config->cameraBoundaryRadius);
    // The camera may now lie outside the new circle; setting it again brings it inside.
    cameraService->SetPosition(cameraService->position());
    cameraService->SetPosition(target);
    followZoneObject = ship;
}

void ShipCameraSystem::RepositionCameraToPlayerShip() {
    const Ref<GameEntity> ship = sceneSystem->GetPlayerShip();
    if (ship && !ship->isDestroyZoneEntity()) {
        RepositionCameraToShip(ship);
    }
}

void ShipCameraSystem::Execute() {
    // This stops only the following; a direct call to a Reposition method still moves the camera.
    if (disable) {
        return;
    }
    if (followZoneObject && followZoneObject->hasZoneObjectStats() && !followZoneObject->isDestroyZoneEntity()) {
        RepositionCameraToShip(followZoneObject);
    }
}

}  // namespace brinehold
