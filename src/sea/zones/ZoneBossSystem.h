#pragma once

#include <string>

#include "app/base/events/IEventListener.h"
#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class EntityFactory;
class GameEntity;

/// Wakes a zone boss when the player's ship first comes near it: the boss takes its full strength.
class ZoneBossSystem : public IInitializeSystem, public ITearDownSystem, public IEventListener<Ref<GameEntity>> {
public:
    void Initialize() override;
    void TearDown() override;
    void Receive(const std::string& eventId, const Ref<GameEntity>& entity) override;

private:
    Injected<EntityFactory> entityFactory;
    Injected<DataProviderSystem> dataProviderSystem;
};

}  // namespace brinehold
