#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Glides entities to where they were sent.
// TODO(sea): everything.
class MoveToSystem : public virtual ISystem {};

}  // namespace brinehold
