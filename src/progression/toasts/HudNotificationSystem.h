#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Shows a toast when a quest moves on.
// TODO(progression): everything.
class HudNotificationSystem : public virtual ISystem {};

}  // namespace brinehold
