#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Destroys entities whose time has run out.
// TODO(entities): everything.
class AutoDestroySystem : public virtual ISystem {};

}  // namespace brinehold
