#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Runs the clouds over the sea.
// TODO(sea): everything.
class ZoneCloudSystem : public virtual ISystem {};

}  // namespace brinehold
