#pragma once

#include <vector>

#include "app/base/loop/AwakeStateSystem.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Layers.h"

namespace brinehold {

class DataProviderSystem;
class EntityFactory;
class FactoryGUI;
class GameEntity;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
class RuntimeShipDataService;
class SceneSystem;
class TILED_DataProvider;
struct GameConfig;

/// White clouds that drift across a sea zone from its west edge to its east. Sailing into one mends the player's ship
/// by a share of its hit points, once for each cloud until the ship has sailed well away from it. They appear once the
/// player has been to the zone that brings them.
class ZoneCloudSystem : public AwakeStateSystem, public IExecuteSystem, public ITearDownSystem {
public:
    void Initialize() override;
    void Execute() override;
    void TearDown() override;

    bool IsEnabled() const { return enable; }
    const std::vector<Vector3>& RespawnPositions() const { return respawnPositions; }
    const std::vector<Ref<GameEntity>>& IgnoredClouds() const { return ignoreCloudCollision; }

private:
    void Awake() override;
    void FillZoneWithClouds();
    void UpdateClouds();
    void MoveClouds();
    void CleanupCloudIgnoreList();
    void CheckCloudPositionAndCleanup();
    bool CanSpawnClouds();
    void CreateAndPositionCloud(Vector3 position);
    Ref<GameEntity> CreateZoneCloud();
    bool IsPlayerShipFullHP();
    bool DidPlayerShipEnterCloud();
    bool HasShip() const;

    Injected<SceneSystem> sceneSystem;
    Injected<EntityFactory> entityFactory;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<TILED_DataProvider> tiledDataProvider;
    Injected<FactoryGUI> factoryGUI;
    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;

    bool enable = false;
    Ref<GameEntity> playerShip;
    LayerMask layerMask;
    std::vector<Ref<GameEntity>> ignoreCloudCollision;
    std::vector<Vector3> respawnPositions;
    float worldGridSize = 0;
    float minCleanupSqrDistance = 0;
    Ref<GameConfig> gameConfig;
};

}  // namespace brinehold
