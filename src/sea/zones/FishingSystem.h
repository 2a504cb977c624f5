#pragma once

#include "app/base/loop/AwakeStateSystem.h"
#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CommandSystem;
class DataProviderSystem;
class GameEntity;
class SceneSystem;

/// Fishing spots and sunken ships: the player's ship catches the first one it comes close to, one in each frame.
class FishingSystem : public AwakeStateSystem, public IExecuteSystem, public ITearDownSystem {
public:
    void Initialize() override;
    void Execute() override;
    void TearDown() override { playerShip = nullptr; }

private:
    void Awake() override;
    void Catch(const Ref<GameEntity>& spot);

    Injected<SceneSystem> sceneSystem;
    Injected<CommandSystem> commandSystem;
    Injected<DataProviderSystem> dataProviderSystem;
    Ref<GameEntity> playerShip;
    float minSqrDistance = 0;
};

}  // namespace brinehold
