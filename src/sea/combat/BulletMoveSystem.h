#pragma once

#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CameraService;
class GameEntity;

/// Flies every shot along its arc from the muzzle to where it was aimed, turns its picture along its path and keeps
/// its shadow on the water, shrinking and fading as the shot climbs. Shots that land at once do not fly.
class BulletMoveSystem : public IExecuteSystem {
public:
    void Execute() override;

private:
    void Orient(GameEntity& shot);

    Injected<CameraService> cameraService;
};

}  // namespace brinehold
