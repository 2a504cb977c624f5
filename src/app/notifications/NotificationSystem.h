#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Schedules the notices that call the player back to the game.
// TODO(app): everything.
class NotificationSystem : public virtual ISystem {};

}  // namespace brinehold
