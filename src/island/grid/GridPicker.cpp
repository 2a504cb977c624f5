/*
 * Answers what a screen point refers to by passing it, with the active camera where the world is
 * concerned, to the ground, ray, grid and HUD lookups. The queries keep no state, so each answer
 * holds only for the camera and the scene at the time of the call.
 */
#include "island/grid/GridPicker.h"

#include "commands/utilities/GameUtils.h"
#include "entities/GameEntity.h"
#include "entities/cameras/CameraService.h"
#include "entities/hud/HUD_Service.h"
#include "island/grid/GridService.h"
#include "island/grid/SceneSystem.h"

namespace brinehold {

Vector3 GridPicker::GroundAt(Vector3 screenPos) const {
    return GameUtils::GetPlaneTouchPos(screenPos.XY(), cameraService->activeCamera());
}

Ref<GameEntity> GridPicker::CellAt(Vector3 screenPos) const {
    return gridService->GetCell(GroundAt(screenPos));
}

Ref<GameEntity> GridPicker::HitAt(Vector3 screenPos) const {
    return GameUtils::GetInputTarget(screenPos.XY(), *sceneSystem, cameraService->activeCamera());
}

Ref<GameEntity> GridPicker::EntityAt(Vector3 screenPos, bool forceOnGrid) const {
    const Handle<Camera> camera = cameraService->activeCamera();
    // Without an active camera there is no view to search, so the answer is null.
    if (!camera) {
        return nullptr;
    }
    return GameUtils::GetInputTargetOnGrid(screenPos.XY(), *sceneSystem, camera, *gridService, forceOnGrid);
}

Ref<GameEntity> GridPicker::TappedAt(Vector3 screenPos) const {
    // Badges are asked first because they are drawn over the world; the grid is searched only when
    // none is there.
    if (const Ref<GameEntity> owner = hudService->BadgeOwnerAt(screenPos.XY())) {
        return owner;
    }
    return EntityAt(screenPos);
}

Ref<GameEntity> GridPicker::BadgeOwnerAt(Vector3 screenPos, const Ref<GameEntity>& carried) const {
    const Ref<GameEntity> owner = hudService->BadgeOwnerAt(screenPos.XY());
    // A carried object's own badge gives null, the same answer as no badge at all.
    return owner == carried ? nullptr : owner;
}

bool GridPicker::IsOnInterface(Vector3 screenPos) const {
    return hudService->IsOnScreenInterface(screenPos.XY());
}

}  // namespace brinehold
