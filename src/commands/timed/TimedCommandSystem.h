#pragma once

#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"

namespace brinehold {

class GameEntity;

/// Counts down the timers of entities and runs their commands.
// TODO(commands): everything.
class TimedCommandSystem : public virtual ISystem {
public:
    static void SetTimedCommandComponent(const Ref<GameEntity>& /*entity*/, float /*elapseTime*/) {}
};

}  // namespace brinehold
