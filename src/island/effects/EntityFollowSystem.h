#pragma once

#include <string>

#include "app/base/events/EventDispatcherService.h"
#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"

namespace brinehold {

class GameEntity;

/// Keeps effects on the objects that they accompany, and lets them run out once the object is destroyed.
class EntityFollowSystem : public IInitializeSystem,
                           public IExecuteSystem,
                           public ITearDownSystem,
                           public IEventListener<Ref<GameEntity>> {
public:
    void Initialize() override;
    void Execute() override;
    void TearDown() override;
    void Receive(const std::string& eventId, const Ref<GameEntity>& value) override;
};

}  // namespace brinehold
