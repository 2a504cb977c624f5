#pragma once

#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class AudioService;
class DataProviderSystem;
class RuntimePlayerDataService;
class SceneSystem;

/// Plays the fight music while something attacks the player's ship in a zone, and the zone's own music once nothing
/// does any more.
class ZoneAmbientAudioSystem : public IExecuteSystem {
public:
    void Execute() override;

    bool IsUnderAttack() const { return isUnderAttack; }

private:
    Injected<SceneSystem> sceneSystem;
    Injected<AudioService> audioService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    bool isUnderAttack = false;
};

}  // namespace brinehold
