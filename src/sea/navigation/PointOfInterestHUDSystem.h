#pragma once

#include <vector>

#include "app/base/loop/AwakeStateSystem.h"
#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class EntityFactory;
class GameEntity;
class HUD_Service;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
class SceneSystem;

/// Pointers around the player's ship towards the ships and forts that are neither too near nor too far, so that the
/// player sees what lies beyond the screen. Only a captain of some experience gets them.
class PointOfInterestHUDSystem : public AwakeStateSystem, public IExecuteSystem, public ITearDownSystem {
public:
    void Initialize() override;
    void Execute() override;
    void TearDown() override;

    const std::vector<Ref<GameEntity>>& Pointers() const { return pointOfInterest; }

private:
    void Awake() override;
    void DestroyAll();
    void Remove(const Ref<GameEntity>& target);
    void CreateOrUpdate(const Ref<GameEntity>& target);
    static void DestroyPointer(const Ref<GameEntity>& pointer);

    Injected<SceneSystem> sceneSystem;
    Injected<EntityFactory> entityFactory;
    Injected<HUD_Service> hudService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;

    std::vector<Ref<GameEntity>> pointOfInterest;
    Ref<GameEntity> playerShip;
    bool enable = false;
    float maxDistance = 0;
    float minDistance = 0;
};

}  // namespace brinehold
