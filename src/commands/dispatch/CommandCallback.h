#pragma once

#include "platform/core/Action.h"
#include "platform/core/Ref.h"

namespace brinehold {

class GameEntity;

/// What a handler reports to whoever started the command: once for each entity that it makes, or perhaps never.
struct CommandCallback {
    bool completed = false;
    Ref<GameEntity> spawned;
};

/// May be empty, so call it with `Invoke`.
using CommandAction = Action<const CommandCallback&>;

}  // namespace brinehold
