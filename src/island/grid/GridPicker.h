#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CameraService;
class GameEntity;
class GridService;
class HUD_Service;
class SceneSystem;

/// Finds what lies under a finger, as the active camera sees it.
class GridPicker {
public:
    Vector3 GroundAt(Vector3 screenPos) const;
    Ref<GameEntity> CellAt(Vector3 screenPos) const;
    /// Only what the finger's ray hits.
    Ref<GameEntity> HitAt(Vector3 screenPos) const;
    /// That, or else what stands on the cell there. `forceOnGrid` looks past whatever is no grid object.
    Ref<GameEntity> EntityAt(Vector3 screenPos, bool forceOnGrid = false) const;
    /// What a tap there is meant for: the object whose badge floats there, or else what `EntityAt` finds.
    Ref<GameEntity> TappedAt(Vector3 screenPos) const;
    /// The object whose badge floats there. The badge hides the ground and whatever stands on it from the finger, so
    /// a drop there is for that object or for nothing; `carried` does not count.
    Ref<GameEntity> BadgeOwnerAt(Vector3 screenPos, const Ref<GameEntity>& carried) const;
    /// Whether a button or a panel of the screen lies there, which hides the world from the finger; an object's badge
    /// does not.
    bool IsOnInterface(Vector3 screenPos) const;

private:
    Injected<CameraService> cameraService;
    Injected<GridService> gridService;
    Injected<HUD_Service> hudService;
    Injected<SceneSystem> sceneSystem;
};

}  // namespace brinehold
