#pragma once

#include "app/base/loop/AwakeStateSystem.h"
#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CameraService;
class DataProviderSystem;
class GameEntity;
class SceneSystem;
struct GameConfig;

/// Keeps the sea camera, and the circle that it may wander in, centred on the ship that it follows, which is the
/// player's ship unless a battle says otherwise.
class ShipCameraSystem : public AwakeStateSystem, public IExecuteSystem, public ITearDownSystem {
public:
    void Execute() override;
    void TearDown() override { followZoneObject = nullptr; }

    void RepositionCameraToPlayerShip();
    void RepositionCameraToShip(const Ref<GameEntity>& ship);

    /// While set, the tutorial holds the camera and it does not follow the ship.
    bool disable = false;

private:
    void Awake() override;

    Injected<CameraService> cameraService;
    Injected<SceneSystem> sceneSystem;
    Injected<DataProviderSystem> dataProviderSystem;
    Ref<GameEntity> followZoneObject;
    Ref<GameConfig> gameConfig;
};

}  // namespace brinehold
