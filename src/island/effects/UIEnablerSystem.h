#pragma once

#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CommandSystem;
class RuntimePlayerDataService;

/// Shows, at the start of the game, the parts of the interface that the player has unlocked.
class UIEnablerSystem : public IInitializeSystem {
public:
    void Initialize() override;

private:
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<CommandSystem> commandSystem;
};

}  // namespace brinehold
