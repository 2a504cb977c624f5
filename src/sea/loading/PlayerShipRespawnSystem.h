#pragma once

#include <string>

#include "app/base/events/IEventListener.h"
#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class GUIService;
class GameEntity;
class RuntimePlayerDataService;

/// When the player's ship sinks in an open zone, counts the sinking and offers the ship-destroyed screen, from which
/// the player may sail again. The count covers one stay in the zone.
class PlayerShipRespawnSystem : public IInitializeSystem,
                                public ITearDownSystem,
                                public IEventListener<Ref<GameEntity>> {
public:
    void Initialize() override;
    void TearDown() override;
    void Receive(const std::string& eventId, const Ref<GameEntity>& entity) override;

private:
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<GUIService> guiService;
};

}  // namespace brinehold
