#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CameraService;
class DataProviderSystem;
class DatabaseService;
class EntityFactory;
class GameEntity;
class RuntimePlayerDataService;
struct GameConfig;
struct LevelDetailsData;
struct RuntimePlayerData;

/// Sails everything that moves at sea, the player's ship and computer-steered ships alike: speed and turn rate build
/// up while the object is driven and die away when it is not, the bow turns the shorter way towards the wanted
/// heading, and the physics body gets a smoothed velocity along the bow. In an open zone only what is near the camera
/// moves. A ship at ramming speed with a ready ram shows it.
class ZoneObjectMoverSystem : public IInitializeSystem, public IExecuteSystem {
public:
    void Initialize() override;
    void Execute() override;

    void MoveShip(const Ref<GameEntity>& entity);
    void RotateShip(const Ref<GameEntity>& entity);
    void ShowSpeedVFXs(const Ref<GameEntity>& entity);
    /// Stops every body where it is.
    static void ClearEntitiesVelocity();

private:
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<DataProviderSystem> dataProvider;
    Injected<DatabaseService> database;
    Injected<EntityFactory> entityFactory;
    Injected<CameraService> cameraService;
    Ref<RuntimePlayerData> playerData;
    Ref<GameConfig> gameConfig;
    Ref<LevelDetailsData> currentLevelDetails;
    Vector3 cameraPosOffset;
    std::string sailEventId;
    float minSqrDistanceUpdate = 0;
};

}  // namespace brinehold
