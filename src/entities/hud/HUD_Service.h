#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Keeps each HUD over the entity that it belongs to.
// TODO(entities): everything.
class HUD_Service : public virtual ISystem {};

}  // namespace brinehold
