#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Remembers which views of the interface are unlocked.
// TODO(island): everything.
class UIEnablerSystem : public virtual ISystem {};

}  // namespace brinehold
