#pragma once

#include <string>

#include "app/base/events/IEventListener.h"
#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CommandSystem;
class GameEntity;

/// Destroys the entities whose timed life has run out. When the system set switches they all go at once, in silence.
class AutoDestroySystem : public IInitializeSystem,
                          public IExecuteSystem,
                          public ITearDownSystem,
                          public IEventListener<std::string> {
public:
    void Initialize() override;
    void Execute() override;
    void TearDown() override;
    void Receive(const std::string& eventId, const std::string& systemSetId) override;

private:
    void Expire(const Ref<GameEntity>& entity);

    Injected<CommandSystem> commandSystem;
};

}  // namespace brinehold
