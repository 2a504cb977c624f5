#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Runs the state machines of entities.
// TODO(island): everything.
class FSMSystem : public virtual ISystem {};

}  // namespace brinehold
