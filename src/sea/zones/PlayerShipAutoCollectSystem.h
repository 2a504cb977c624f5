#pragma once

#include "app/base/loop/AwakeStateSystem.h"
#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CommandSystem;
class DataProviderSystem;
class GameEntity;
class RuntimeShipDataService;
class SceneSystem;
struct RuntimeShipData;

/// Takes aboard what floats near the player's ship, a moment after it comes in reach, while the hold has room.
class PlayerShipAutoCollectSystem : public AwakeStateSystem, public IExecuteSystem, public ITearDownSystem {
public:
    void Initialize() override;
    void Execute() override;
    void TearDown() override { Disarm(); }

    bool IsCountingDown() const { return startCountdow; }

private:
    void Awake() override;
    void Disarm();
    bool FindShip();

    Injected<SceneSystem> sceneSystem;
    Injected<CommandSystem> commandSystem;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<RuntimeShipDataService> runtimeShipDataService;

    bool startCountdow = false;
    bool collected = false;
    float countdown = 0;
    float autocollectSqrdDistance = 0;
    Ref<RuntimeShipData> shipData;
    Ref<GameEntity> playerShip;
};

}  // namespace brinehold
