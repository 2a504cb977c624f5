#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Runs the fishing spots and the sunken ships.
// TODO(sea): everything.
class FishingSystem : public virtual ISystem {};

}  // namespace brinehold
